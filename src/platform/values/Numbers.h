#pragma once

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
/// Appends `FloatToStr(amount.ToDouble())`: from the amount's own digits while they are no more than 15, which the
/// double keeps exactly; past them through the double, which rounds them as FloatToStr does.
void AppendFloatText(Text& text, Currency amount);
/// Reads a finite number with the user's decimal separator, or with the one given. Blanks may surround it.
std::optional<double> TryTextToFloat(TextView text);
std::optional<double> TryTextToFloat(TextView text, char16_t decimalSeparator);

}  // namespace pelmo
