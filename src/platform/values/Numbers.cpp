#include "platform/values/Numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "platform/values/FormatSettings.h"

namespace pelmo {

std::optional<std::int64_t> TryRoundToInteger(double value) {
    if (!(std::abs(value) < 9.2e18)) return std::nullopt;
    constexpr double kTolerance = 1e-7;
    const double below = std::floor(value);
    const auto whole = static_cast<std::int64_t>(below);
    const double pastHalf = value - below - 0.5;
    const bool up = std::abs(pastHalf) <= kTolerance ? whole % 2 != 0 : pastHalf > 0;
    return up ? whole + 1 : whole;
}

Text FloatToStr(double value) {
    char digits[32];
    char* end = std::to_chars(std::begin(digits), std::end(digits), value, std::chars_format::general, 15).ptr;
    Text text(digits, end);
    std::ranges::replace(text, u'.', Formats().DecimalSeparator);
    return text;
}

void AppendFloatText(Text& text, Currency amount) {
    constexpr std::int64_t kExactBelow = 1'000'000'000'000'000;  // 15 digits of the scaled amount
    const std::int64_t scaled = amount.Scaled();
    if (scaled <= -kExactBelow || scaled >= kExactBelow) {
        text += FloatToStr(amount.ToDouble());
        return;
    }
    if (scaled < 0) text += u'-';
    const std::int64_t magnitude = scaled < 0 ? -scaled : scaled;
    char digits[24];
    const char* end = std::to_chars(std::begin(digits), std::end(digits), magnitude / 10'000).ptr;
    text.append(static_cast<const char*>(digits), end);
    const auto fraction = static_cast<int>(magnitude % 10'000);
    if (fraction == 0) return;
    const char places[] = {static_cast<char>('0' + fraction / 1000), static_cast<char>('0' + fraction / 100 % 10),
                           static_cast<char>('0' + fraction / 10 % 10), static_cast<char>('0' + fraction % 10)};
    std::size_t kept = std::size(places);
    while (places[kept - 1] == '0') --kept;  // the shortest form has no trailing zeros
    text += Formats().DecimalSeparator;
    text.append(static_cast<const char*>(places), places + kept);
}

std::optional<double> TryTextToFloat(TextView text) {
    return TryTextToFloat(text, Formats().DecimalSeparator);
}

std::optional<double> TryTextToFloat(TextView text, char16_t decimalSeparator) {
    text = Trim(text);
    if (text.starts_with(u'+') && !text.starts_with(u"+-")) text.remove_prefix(1);
    std::string plain;
    for (const char16_t c : text) {
        if (c != decimalSeparator && TextView(u"0123456789+-eE").find(c) == TextView::npos) return std::nullopt;
        plain += c == decimalSeparator ? '.' : static_cast<char>(c);
    }
    double value = 0;
    const char* end = plain.data() + plain.size();
    const auto result = std::from_chars(plain.data(), end, value);
    if (result.ec != std::errc{} || result.ptr != end) return std::nullopt;
    return value;
}

}  // namespace pelmo
