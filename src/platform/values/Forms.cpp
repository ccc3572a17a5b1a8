#include "platform/values/Forms.h"

#include "platform/Exception.h"
#include "platform/values/FormatSettings.h"
#include "platform/values/Numbers.h"

namespace pelmo {
namespace {

/// A number is typed with digits and the decimal separator; `TryTextToFloat` also takes the exponent of a program's
/// output, which no one types for an amount.
bool HasExponent(TextView text) {
    return text.find_first_of(u"eE") != TextView::npos;
}

Text Decimal(TextView whole, TextView decimals) {
    return whole + Text(1, Formats().DecimalSeparator) + decimals;
}

constexpr std::size_t kQuotedLength = 100;

}  // namespace

Text Abridged(TextView value) {
    if (value.size() <= kQuotedLength) return Text(value);
    return value.substr(0, kQuotedLength) + u"…";
}

Text Quoted(TextView value) {
    return u"\"" + Abridged(value) + u"\"";
}

TDateTime DateOfForm(TextView text) {
    if (const auto date = TryStrToDate(text)) return *date;
    throw Exception(u"não é uma data válida como " + DateToStr(EncodeDate(2027, 12, 31)));
}

double NumberOfForm(TextView text) {
    const auto number = HasExponent(text) ? std::nullopt : TryTextToFloat(text);
    if (!number) throw Exception(u"não é um número como " + Decimal(u"2", u"5"));
    return *number;
}

Currency AmountOfForm(TextView text) {
    const auto amount = HasExponent(text) ? std::nullopt : TryTextToCurr(text);
    if (!amount) throw Exception(u"não é um valor como " + Decimal(u"1234", u"56"));
    return *amount;
}

bool BooleanOfForm(TextView text) {
    if (const auto number = TryTextToFloat(text)) return *number != 0;
    if (SameText(text, u"True")) return true;
    if (SameText(text, u"False")) return false;
    throw Exception(u"não é True, False nem um número");
}

Currency NonNegative(Currency amount) {
    if (amount < Currency()) throw Exception(u"não pode ser negativo");
    return amount;
}

double NonNegative(double amount) {
    if (amount < 0) throw Exception(u"não pode ser negativo");
    return amount;
}

}  // namespace pelmo
