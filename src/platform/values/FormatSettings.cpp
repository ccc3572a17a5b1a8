#include "platform/values/FormatSettings.h"

#include "platform/System.h"

namespace pelmo {

FormatSettings& Formats() {
    static FormatSettings settings = os::UserFormatSettings();
    return settings;
}

}  // namespace pelmo
