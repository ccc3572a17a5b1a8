#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "platform/text/Text.h"
#include "platform/values/Currency.h"

namespace pelmo {

/// The nearest integer; a tie goes to the even one, also a decimal tie that a double only comes close to
/// (2.345 x 100). Nothing for a value beyond 64 bits.
std::optional<std::int64_t> TryRoundToInteger(double value);

/// The shortest form with up to 15 significant digits and the user's decimal separator.
Text FloatToStr(double value);
/// Room for the longest text of an amount that `WriteFloatText` writes, "-9.22337203685478E+14" and the like.
using FloatTextRoom = std::array<char16_t, 32>;
/// Writes `FloatToStr(amount.ToDouble())` into `room` and returns it: from the amount's own digits while they are no
/// more than 15, which the double keeps exactly; past them through the double, which rounds them as FloatToStr does.
TextView WriteFloatText(Currency amount, FloatTextRoom& room);
/// Reads a finite number with the user's decimal separator, or with the one given. Blanks may surround it.
std::optional<double> TryTextToFloat(TextView text);
std::optional<double> TryTextToFloat(TextView text, char16_t decimalSeparator);

}  // namespace pelmo
