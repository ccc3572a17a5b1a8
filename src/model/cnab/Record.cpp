/*
 * Fills the fixed columns of bank records, turning values into padded fields and refusing amounts,
 * counts and identifiers that would lose meaning if cut. The `Fit` and `Append` functions make
 * pieces for composed fields, while the `Record` writers place values straight into columns. Each
 * `Record` writer gets its columns through `Record::Field`, which checks the bounds. Quantities
 * then go through `WriteWhole`, whose result decides whether an `EFieldError` is raised, and texts
 * through `Printable`. Writers that take a field name raise on significant excess; those without
 * one cut it.
 */
#include "model/cnab/Record.h"

#include <algorithm>
#include <cmath>

#include "model/validation/OrvoValidador.h"
#include "platform/values/Forms.h"
#include "platform/values/Numbers.h"

namespace pelmo {
namespace {

using Columns = std::span<char16_t>;

// One character always gives one character, so a line break inside a name becomes two spaces and
// the columns after it keep their places.
char16_t Printable(char16_t c) {
    return c < u' ' || (c >= 0x7F && c <= 0x9F) ? u' ' : c;
}

// The value is cut to the field first, or the padding's size would wrap below zero. The cut keeps
// the first characters: "123" in five columns with u'0' gives "00123", but "1234567" gives
// "12345". Callers with an identifier must therefore shorten it from the left beforehand.
void WriteRight(Columns field, TextView value, char16_t fill) {
    value = value.substr(0, field.size());
    const Columns padding = field.first(field.size() - value.size());
    std::ranges::fill(padding, fill);
    std::ranges::transform(value, field.subspan(padding.size()).begin(), Printable);
}

/// Writes the value zero-filled, and tells whether all of it fitted.
bool WriteWhole(Columns field, std::int64_t value) {
    // A negative value is refused before the field is touched. One that is too long is refused
    // only after its low digits are written: 1234 in three columns leaves "234" and 1 over.
    if (value < 0) return false;
    std::ranges::fill(field, u'0');
    for (auto column = field.rbegin(); column != field.rend() && value != 0; ++column, value /= 10) {
        *column = static_cast<char16_t>(u'0' + value % 10);
    }
    return value == 0;
}

[[noreturn]] void RaiseDoesNotFit(TextView name, TextView value, std::ptrdiff_t width) {
    throw EFieldError(u"O campo " + name + u" (" + IntToStr(width) + u" dígitos) não comporta o valor " +
                      Abridged(value));
}

[[noreturn]] void RaiseDoesNotFit(TextView name, TextView value, Columns field) {
    RaiseDoesNotFit(name, value, std::ssize(field));
}

/// No size would hold a value below zero: say so, rather than send the user to look for a longer field.
[[noreturn]] void RaiseNegative(TextView name, TextView value) {
    throw EFieldError(u"O campo " + name + u" não pode ser negativo: " + Abridged(value));
}

// The error's text is built only after `WriteWhole` has refused the value, so the usual case
// formats nothing. As that refusal covers both a negative and a long value, the sign is what picks
// the message.
void WriteCents(Columns field, Currency value, TextView name) {
    if (WriteWhole(field, value.Cents())) return;
    if (value < Currency()) RaiseNegative(name, FormatAmount(value));
    RaiseDoesNotFit(name, FormatAmount(value), field);
}

void WriteCount(Columns field, std::int64_t value, TextView name) {
    if (WriteWhole(field, value)) return;
    if (value < 0) RaiseNegative(name, IntToStr(value));
    RaiseDoesNotFit(name, IntToStr(value), field);
}

/// What a person most likely meant, for the identifiers that have a digit of their own.
TextView Dica(TextView field) {
    // The match is on the exact name that the caller passes as `field`; renaming it there silently
    // loses the hint.
    if (field == u"Agencia") return u"; o dígito vai em AgenciaDigito";
    if (field == u"Conta") return u"; o dígito vai em ContaDigito";
    if (field == u"NossoNumero") return u"; o dígito é calculado, não se informa";
    return {};
}

}  // namespace

// Returns a view into the caller's own text, which must outlive it. A blank value passes as an
// empty view, since no character of it fails the test; a caller that needs a value must check for
// that.
TextView DigitosDe(TextView value, TextView field) {
    const TextView trimmed = Trim(value);
    if (!std::ranges::all_of(trimmed, IsDigit)) {
        throw EFieldError(Text(field) + u": " + Quoted(value) + u" deve ter só dígitos" + Dica(field));
    }
    return trimmed;
}

TextView DigitoDe(TextView value, TextView field, int casas, TextView letras) {
    const TextView trimmed = Trim(value);
    // Only the typed character is upper-cased, so `letras` must hold capitals. With u"X" both "x"
    // and "X" pass, and the result keeps the case that was typed.
    const auto isDigit = [&](char16_t c) { return IsDigit(c) || letras.find(UpperAscii(c)) != TextView::npos; };
    if (std::ssize(trimmed) > casas || !std::ranges::all_of(trimmed, isDigit)) {
        Text size = casas == 1 ? Text(u"um só dígito") : IntToStr(casas) + u" dígitos no máximo";
        if (!letras.empty()) {
            size += (casas == 1 ? u" ou a letra " : u", ou a letra ") + Text(letras) + u" que o banco usa";
        } else if (std::ranges::any_of(trimmed, [](char16_t c) { return IsAlphanumeric(c) && !IsDigit(c); })) {
            size += u"; este banco não usa letras";
        }
        throw EFieldError(Text(field) + u": " + Quoted(value) + u" deve ser " + size);
    }
    return trimmed;
}

void RaiseSemCodigo(TextView setting) {
    throw EFieldError(u"O layout deste banco não tem código para o valor informado em " + setting);
}

Text FitCents(Currency value, int width, TextView field) {
    Text text;
    AppendCents(text, value, width, field);
    return text;
}

// The new columns are appended as spaces and only they are handed to `WriteCents`, so pieces
// already in `campo` stay as they are. 12.34 at width 10 adds "0000001234".
void AppendCents(Text& campo, Currency value, int width, TextView field) {
    campo.append(static_cast<std::size_t>(width), u' ');
    WriteCents(Columns(campo).last(static_cast<std::size_t>(width)), value, field);
}

Text FitCount(std::int64_t value, int width, TextView field) {
    Text text = SpaceString(width);
    WriteCount(text, value, field);
    return text;
}

Text FitDigits(TextView value, int width, TextView field) {
    Text text;
    text.reserve(static_cast<std::size_t>(std::max(width, 0)));
    AppendDigits(text, value, width, field);
    return text;
}

void AppendDigits(Text& campo, TextView value, int width, TextView field) {
    // Keeps the last `width` characters, so what is dropped is on the left: "000123" at width 4
    // adds "0123", while "12345" raises. The check comes before the append, so a refusal leaves
    // `campo` unchanged.
    const TextView kept = RightText(value, width);
    // Only a value longer than the field can have more than leading zeros to lose.
    if (width < 0 || (kept.size() < value.size() && std::ssize(StripLeadingZeros(value)) > width)) {
        RaiseDoesNotFit(field, value, width);
    }
    campo.append(static_cast<std::size_t>(width) - kept.size(), u'0').append(kept);
}

void AppendDigitsOf(Text& campo, TextView value, int width, TextView field) {
    if (IsAllDigits(value)) return AppendDigits(campo, value, width, field);
    AppendDigits(campo, DigitsOnly(value), width, field);
}

// Blanks and zeros are taken off only when the value is too long: at width 5, " 0012345 " becomes
// "12345", but "00123" keeps its zeros. The error quotes the value as it came.
Text FitIdentifier(TextView value, int width, TextView field) {
    if (std::ssize(value) <= width) return Text(value);
    const TextView significant = StripLeadingZeros(Trim(value));
    if (std::ssize(significant) > width) RaiseDoesNotFit(field, value, width);
    return Text(significant);
}

// Turns 1-based inclusive columns into a half-open span: 395 to 400 starts at offset 394 and holds
// six characters. Columns outside the record are a mistake in a layout, not in a title's data,
// hence `std::logic_error` rather than `EFieldError`.
Columns Record::Field(int first, int last) {
    if (first < 1 || last < first || last > std::ssize(columns_)) throw std::logic_error("columns outside the record");
    return {columns_.data() + first - 1, columns_.data() + last};
}

void Record::blank(int first, int last) {
    std::ranges::fill(Field(first, last), u' ');
}

void Record::zeros(int first, int last) {
    std::ranges::fill(Field(first, last), u'0');
}

void Record::text(int first, int last, TextView value) {
    const Columns field = Field(first, last);
    const auto end = std::ranges::transform(value.substr(0, field.size()), field.begin(), Printable).out;
    // The rest of the field is blanked even when the value is short or empty, or the tail of an
    // earlier, longer value would show.
    std::fill(end, field.end(), u' ');
}

void Record::rightAligned(int first, int last, TextView value) {
    WriteRight(Field(first, last), value, u' ');
}

void Record::zeroFilled(int first, int last, TextView value) {
    WriteRight(Field(first, last), value, u'0');
}

void Record::digits(int first, int last, TextView value) {
    // Digits alone go straight on without a copy. An empty value takes this path too and fills the
    // field with zeros.
    if (std::ranges::all_of(value, IsDigit)) return zeroFilled(first, last, value);
    zeroFilled(first, last, DigitsOnly(value));
}

void Record::document(int first, int last, TextView value) {
    zeroFilled(first, last, DocumentCharacters(value));
}

void Record::digits(int first, int last, TextView value, TextView field) {
    const Columns columns = Field(first, last);
    const Text digits = DigitsOnly(value);
    // The length is judged without leading zeros, and `RightText` then drops only those.
    // "000123-4" in five columns has the digits "0001234" and is written "01234"; `WriteRight`
    // alone would have kept "00012".
    if (std::ssize(StripLeadingZeros(digits)) > std::ssize(columns)) RaiseDoesNotFit(field, value, columns);
    WriteRight(columns, RightText(digits, static_cast<int>(columns.size())), u'0');
}

void Record::zeroFilled(int first, int last, TextView value, TextView field) {
    zeroFilled(first, last, FitIdentifier(value, last - first + 1, field));
}

void Record::text(int first, int last, TextView value, TextView field) {
    text(first, last, FitIdentifier(value, last - first + 1, field));
}

void Record::number(int first, int last, std::int64_t value) {
    // Unlike `count`, this raises nothing for a long value: it is rewritten as text, which keeps
    // its first digits, so 12345 in four columns gives "1234".
    if (!WriteWhole(Field(first, last), value)) zeroFilled(first, last, IntToStr(value));
}

void Record::number(int first, int last, TextView value) {
    number(first, last, TryTextToInt64(Trim(value)).value_or(0));
}

void Record::cents(int first, int last, Currency value, TextView field) {
    WriteCents(Field(first, last), value, field);
}

void Record::percent(int first, int last, double value, TextView field, int decimals) {
    const Columns columns = Field(first, last);
    // The decimal point is implied by the layout: 2.5 with two decimals is scaled to 250 and
    // stands as "00250" in five columns. A negative rate gets the same message as one that is too
    // long.
    const auto scaled = TryRoundToInteger(value * std::pow(10.0, decimals));
    if (!scaled || !WriteWhole(columns, *scaled)) RaiseDoesNotFit(field, FloatToStr(value), columns);
}

void Record::count(int first, int last, std::int64_t value, TextView field) {
    WriteCount(Field(first, last), value, field);
}

void Record::date(int first, int last, TDateTime value) {
    const int width = last - first + 1;
    if (width != 6 && width != 8) throw std::logic_error("a date takes six or eight columns");
    if (!value.IsSet()) return zeros(first, last);
    const CalendarDate date = DecodeDate(value);
    // Day and month are written as one number of four columns: 5 March gives 503, zero-filled to
    // "0503". The year takes the columns left, "24" or "2024" for 2024.
    number(first, first + 3, date.Day * 100 + date.Month);
    number(first + 4, last, width == 6 ? date.Year % 100 : date.Year);
}

void Record::time(int first, int last, TDateTime value) {
    text(first, last, FormatDateTime(u"hhnnss", value));
}

void Record::upperCase() {
    // As `UpperLatin`, in two passes: the letters whose capital is 32 below them, in a loop without branches that
    // takes a whole record at once, and the four others of the code page only in a record that has one.
    char16_t highest = 0;
    for (char16_t& c : columns_) {
        // The cast back to `char16_t` makes anything below the first letter wrap to a large
        // number, so one comparison tests both ends of the range. The division sign lies among the
        // accented letters and is left out by name.
        const bool letter = static_cast<char16_t>(c - u'a') < 26;
        const bool accented = static_cast<char16_t>(c - u'à') <= u'þ' - u'à' && c != u'÷';
        c = static_cast<char16_t>(c - ((letter | accented) ? 32 : 0));
        // Measured after the change, so the letters already capitalised cannot trigger the second
        // pass.
        highest = std::max(highest, c);
    }
    if (highest >= u'ÿ') std::ranges::transform(columns_, columns_.begin(), UpperLatin);
}

void AppendRecord(Text& records, const Record& record) {
    // The break goes before each record but the first, so the text never ends in one.
    if (!records.empty()) records += kLineBreak;
    records += record.str();
}

void AppendNumbered(Lines& remessa, Record400 record) {
    // The number is the record's place in the file, so records must be appended in their final
    // order, the first as 000001. The 1,000,000th would not fit six columns and raises before
    // anything is appended.
    record.count(395, 400, std::ssize(remessa) + 1, u"sequencial do registro");
    remessa.push_back(std::move(record).str());
}

}  // namespace pelmo
