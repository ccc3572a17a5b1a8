#pragma once

#include <stdexcept>

#include "platform/text/Encoding.h"
#include "platform/text/Text.h"

namespace pelmo {

/// Every failure that the system raises. The message is meant for the user; `what()` gives it in UTF-8.
class Exception : public std::runtime_error {
public:
    explicit Exception(TextView message) : std::runtime_error(ToUtf8(message)) {}

    Text Message() const { return FromUtf8(what()); }
};

}  // namespace pelmo
