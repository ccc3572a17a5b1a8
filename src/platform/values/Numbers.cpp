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

TextView WriteFloatText(Currency amount, FloatTextRoom& room) {
    constexpr std::int64_t kExactBelow = 1'000'000'000'000'000;  // 15 digits of the scaled amount
    const std::int64_t scaled = amount.Scaled();
    if (scaled <= -kExactBelow || scaled >= kExactBelow) {
        const Text text = FloatToStr(amount.ToDouble());
        const std::size_t size = std::min(text.size(), room.size());  // 15 significant digits, sign and exponent fit
        std::copy_n(text.begin(), size, room.begin());
        return {room.data(), size};
    }
    // Written backwards into place.
    char16_t* first = room.data() + room.size();
    std::int64_t magnitude = scaled < 0 ? -scaled : scaled;
    int fraction = static_cast<int>(magnitude % 10'000);
    if (fraction != 0) {
        int places = 4;
        while (fraction % 10 == 0) {  // the shortest form has no trailing zeros
            fraction /= 10;
            --places;
        }
        for (; places > 0; --places, fraction /= 10) *--first = static_cast<char16_t>(u'0' + fraction % 10);
        *--first = Formats().DecimalSeparator;
    }
    magnitude /= 10'000;
    do {
        *--first = static_cast<char16_t>(u'0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    if (scaled < 0) *--first = u'-';
    return {first, static_cast<std::size_t>(room.data() + room.size() - first)};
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
