#pragma once

#include "platform/text/Text.h"

namespace pelmo {

/// How the user writes dates and numbers. The defaults are Brazil's.
struct FormatSettings {
    Text ShortDateFormat = u"dd/mm/yyyy";  ///< A picture of `FormatDateTime`.
    Text LongTimeFormat = u"hh:nn:ss";
    char16_t DateSeparator = u'/';
    char16_t TimeSeparator = u':';
    char16_t DecimalSeparator = u',';
    char16_t ThousandSeparator = u'.';
};

/// The process's settings: the user's, read at the first call. A host or a test may change them.
FormatSettings& Formats();

}  // namespace pelmo
