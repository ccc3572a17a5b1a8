#pragma once

#include <compare>
#include <cstdint>
#include <optional>

#include "platform/text/Text.h"

namespace pelmo {

/// An amount of money: a 64-bit integer with four decimals. What would overflow raises.
class Currency {
public:
    static constexpr std::int64_t kScale = 10'000;

    constexpr Currency() = default;
    static constexpr Currency FromScaled(std::int64_t scaled) { return Currency(scaled); }
    static Currency FromCents(std::int64_t cents);
    /// To the nearest ten-thousandth.
    static Currency FromDouble(double value);

    constexpr std::int64_t Scaled() const { return scaled_; }
    /// The amount as a whole number with `decimals` implied decimals. A tie goes to the even neighbour.
    std::int64_t WithDecimals(int decimals) const;
    std::int64_t Cents() const { return WithDecimals(2); }
    constexpr double ToDouble() const { return static_cast<double>(scaled_) / kScale; }

    constexpr bool IsZero() const { return scaled_ == 0; }
    constexpr bool IsPositive() const { return scaled_ > 0; }

    // That percentage of the amount, in whole cents.
    Currency PercentRounded(double percentage) const;
    Currency PercentTruncated(double percentage) const;

    Currency& operator+=(Currency other);
    Currency& operator-=(Currency other);
    friend Currency operator+(Currency left, Currency right) { return left += right; }
    friend Currency operator-(Currency left, Currency right) { return left -= right; }
    Currency operator*(std::int64_t factor) const;
    constexpr auto operator<=>(const Currency&) const = default;

private:
    explicit constexpr Currency(std::int64_t scaled) : scaled_(scaled) {}

    std::int64_t scaled_ = 0;
};

/// An exact amount in the code: `1234.56_brl`.
consteval Currency operator""_brl(const char* literal) {
    std::int64_t scaled = 0;
    std::int64_t unit = Currency::kScale;
    for (bool decimals = false; *literal != '\0'; ++literal) {
        if (*literal == '.') decimals = true;
        if (*literal < '0' || *literal > '9') continue;
        scaled = scaled * 10 + (*literal - '0');
        if (decimals) unit /= 10;
    }
    return Currency::FromScaled(scaled * unit);
}

/// Rounds to 0 to 4 decimals by ABNT NBR 5891: a tie goes to the even digit.
Currency RoundHalfToEven(Currency value, int decimals);
/// Cuts to 0 to 4 decimals, toward zero.
Currency TruncateDecimals(Currency value, int decimals);

/// The shortest form, with the user's decimal separator: "150,5".
Text CurrToStr(Currency value);
/// With the user's thousands separator and two decimals: "1.234,50".
Text FormatAmount(Currency value);
/// Reads a number with the user's decimal separator, or with the one given.
std::optional<Currency> TryTextToCurr(TextView text);
std::optional<Currency> TryTextToCurr(TextView text, char16_t decimalSeparator);

}  // namespace pelmo
