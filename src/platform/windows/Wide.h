#pragma once

#include <string>

#include "platform/text/Text.h"

/// Windows' wide text is UTF-16 too, under another type.
namespace pelmo::os {

inline std::wstring ToWide(TextView text) {
    return {text.begin(), text.end()};
}

inline Text FromWide(std::wstring_view text) {
    return {text.begin(), text.end()};
}

}  // namespace pelmo::os
