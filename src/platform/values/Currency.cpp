#include "platform/values/Currency.h"

#include <cmath>

#include "platform/Exception.h"
#include "platform/values/FormatSettings.h"
#include "platform/values/Numbers.h"

namespace pelmo {
namespace {

[[noreturn]] void RaiseOverflow() {
    throw Exception(u"Valor monetário fora do intervalo permitido");
}

std::int64_t Multiply(std::int64_t left, std::int64_t right) {
    std::int64_t product = 0;
    if (__builtin_mul_overflow(left, right, &product)) RaiseOverflow();
    return product;
}

std::int64_t PowerOfTen(int exponent) {
    std::int64_t power = 1;
    for (int i = 0; i < exponent; ++i) power = Multiply(power, 10);
    return power;
}

/// Integer arithmetic on millionths of a percent, in two halves so that the product stays within 64 bits. An inexact
/// result is made odd in its fourth decimal, so that rounding it to cents cannot take it for a tie.
Currency Percent(Currency amount, double percentage) {
    constexpr std::int64_t kWhole = 100'000'000;
    const auto rate = TryRoundToInteger(percentage * 1e6);
    if (!rate) RaiseOverflow();
    const std::int64_t low = Multiply(amount.Scaled() % kWhole, *rate);
    const Currency cut =
        Currency::FromScaled(Multiply(amount.Scaled() / kWhole, *rate)) + Currency::FromScaled(low / kWhole);
    if (low % kWhole == 0 || cut.Scaled() % 2 != 0) return cut;
    return cut + Currency::FromScaled(low > 0 ? 1 : -1);
}

}  // namespace

Currency Currency::FromCents(std::int64_t cents) {
    return Currency(Multiply(cents, 100));
}

Currency Currency::FromDouble(double value) {
    const auto scaled = TryRoundToInteger(value * kScale);
    if (!scaled) RaiseOverflow();
    return Currency(*scaled);
}

std::int64_t Currency::WithDecimals(int decimals) const {
    if (decimals >= 4) return Multiply(scaled_, PowerOfTen(decimals - 4));
    const std::int64_t unit = PowerOfTen(4 - decimals);
    const std::int64_t whole = scaled_ / unit;
    const std::int64_t twiceRest = 2 * std::abs(scaled_ % unit);
    const bool away = twiceRest > unit || (twiceRest == unit && whole % 2 != 0);
    return away ? whole + (scaled_ < 0 ? -1 : 1) : whole;
}

Currency Currency::PercentRounded(double percentage) const {
    return RoundHalfToEven(Percent(*this, percentage), 2);
}

Currency Currency::PercentTruncated(double percentage) const {
    return TruncateDecimals(Percent(*this, percentage), 2);
}

Currency& Currency::operator+=(Currency other) {
    std::int64_t sum = 0;
    if (__builtin_add_overflow(scaled_, other.scaled_, &sum)) RaiseOverflow();
    scaled_ = sum;
    return *this;
}

Currency& Currency::operator-=(Currency other) {
    return *this += other * -1;
}

Currency Currency::operator*(std::int64_t factor) const {
    return Currency(Multiply(scaled_, factor));
}

Currency RoundHalfToEven(Currency value, int decimals) {
    return Currency::FromScaled(Multiply(value.WithDecimals(decimals), PowerOfTen(4 - decimals)));
}

Currency TruncateDecimals(Currency value, int decimals) {
    return Currency::FromScaled(value.Scaled() - value.Scaled() % PowerOfTen(4 - decimals));
}

Text CurrToStr(Currency value) {
    return FloatToStr(value.ToDouble());
}

Text FormatAmount(Currency value) {
    const std::int64_t cents = value.Cents();
    Text text = IntToStr(std::abs(cents) / 100);
    for (std::size_t end = text.size(); end > 3; end -= 3) text.insert(end - 3, 1, Formats().ThousandSeparator);
    if (cents < 0) text.insert(0, 1, u'-');
    return text + Formats().DecimalSeparator + ZeroPadInt(std::abs(cents) % 100, 2);
}

std::optional<Currency> TryTextToCurr(TextView text) {
    return TryTextToCurr(text, Formats().DecimalSeparator);
}

std::optional<Currency> TryTextToCurr(TextView text, char16_t decimalSeparator) {
    const auto number = TryTextToFloat(text, decimalSeparator);
    if (!number) return std::nullopt;

    // A plain decimal is read digit by digit; only an exponent or a fifth decimal goes by way of the double.
    text = Trim(text);
    const std::size_t point = std::min(text.find(decimalSeparator), text.size());
    const TextView decimals = text.substr(std::min(point + 1, text.size()));
    auto scaled =
        decimals.size() <= 4 ? TryTextToInt64(text.substr(0, point) + PadRightText(decimals, 4, u'0')) : std::nullopt;
    if (!scaled) scaled = TryRoundToInteger(*number * Currency::kScale);
    if (!scaled) return std::nullopt;
    return Currency::FromScaled(*scaled);
}

}  // namespace pelmo
