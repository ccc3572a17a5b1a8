#pragma once

#include <cstdint>
#include <span>

#include "platform/Exception.h"
#include "platform/values/Currency.h"
#include "platform/values/DateTime.h"

namespace pelmo {

/// A value that a record or a barcode cannot carry. The bank facade puts the title's name before the message.
class EFieldError : public Exception {
public:
    using Exception::Exception;
};

/// An identifier that a layout writes as digits, as a person types it: without the blanks around it. Any other
/// character that is not a digit (a hyphen, a dot, a letter, a blank inside) raises an `EFieldError` that names
/// `field` and the value: "5829-4" is no account of five digits, and dropping its hyphen would make it another one.
TextView DigitosDe(TextView value, TextView field);
/// A check digit, such as `ContaDigito`, without the blanks around it: at most `casas` characters, digits or the
/// `letras` that the bank uses (X, P), in either case. Anything else raises an `EFieldError` that names `field`.
TextView DigitoDe(TextView value, TextView field, int casas = 1, TextView letras = {});

/// Raises the error for a setting that the bank's layout has no code for.
[[noreturn]] void RaiseSemCodigo(TextView setting);

// An amount or a count zero-filled to `width`, for a field built from pieces. One that does not fit raises.
Text FitCents(Currency value, int width, TextView field);
Text FitCount(std::int64_t value, int width, TextView field);
/// The same for a number held as text, such as a nosso número: only its leading zeros may be dropped.
Text FitDigits(TextView value, int width, TextView field);
// The same at the end of a field being built, so that a barcode's pieces need no text of their own.
void AppendCents(Text& campo, Currency value, int width, TextView field);
void AppendDigits(Text& campo, TextView value, int width, TextView field);
/// `AppendDigits` of the value's digits alone, as an agency's or an account's are taken: one of digits alone, as the
/// beneficiary nearly always keeps them, goes as it stands.
void AppendDigitsOf(Text& campo, TextView value, int width, TextView field);
/// An identifier as it stands, for a field of `width` characters: one that is longer may lose only its leading zeros,
/// and any other excess raises. One that fits is left as it is.
Text FitIdentifier(TextView value, int width, TextView field);

/// One record of a remittance file: a fixed row of spaces whose fields are written by their columns, 1-based and
/// inclusive as in the banks' manuals. Every writer fills its whole field, so a later one replaces an earlier one.
/// Control characters become spaces: no value can split a record or add one.
class Record {
public:
    explicit Record(int length) : columns_(static_cast<std::size_t>(length), u' ') {}

    void blank(int first, int last);
    void zeros(int first, int last);

    // Texts. A longer one keeps its first characters; an identifier is written by the overloads that name its field.
    void text(int first, int last, TextView value);          ///< Left-aligned.
    void rightAligned(int first, int last, TextView value);  ///< Spaces on the left.
    void zeroFilled(int first, int last, TextView value);    ///< As it stands, zeros on the left.
    void digits(int first, int last, TextView value);        ///< Its digits only, zeros on the left.
    /// A CPF or CNPJ, zeros on the left: a CNPJ of letters and digits as it stands, any other document its digits.
    void document(int first, int last, TextView value);
    /// An identifier: an agency, an account, a beneficiary's code or agreement, a nosso número. Its digits only, zeros
    /// on the left; only leading zeros may be dropped, and any other excess raises an `EFieldError` that names `field`.
    void digits(int first, int last, TextView value, TextView field);
    /// An identifier as it stands, zeros on the left, or left-aligned; a longer one may lose only its leading zeros.
    void zeroFilled(int first, int last, TextView value, TextView field);
    void text(int first, int last, TextView value, TextView field);
    void number(int first, int last, std::int64_t value);  ///< Zeros on the left.
    void number(int first, int last, TextView value);      ///< The text's value; 0 when it is no number.

    // Quantities, zero-filled. One that is negative or too long raises an `EFieldError` that names `field`.
    void cents(int first, int last, Currency value, TextView field);
    void percent(int first, int last, double value, TextView field, int decimals = 2);
    void count(int first, int last, std::int64_t value, TextView field);  ///< Days, records, titles.

    /// "ddmmyy" in six columns, "ddmmyyyy" in eight; zeros for no date.
    void date(int first, int last, TDateTime value);
    /// "hhmmss".
    void time(int first, int last, TDateTime value);

    /// Upper-cases all that has been written so far: "a" to "z" and the accented letters ("JOSÉ DA CONCEIÇÃO"). The
    /// accents stay; the file drops them only when the run asks for it.
    void upperCase();

    const Text& str() const& { return columns_; }
    Text str() && { return std::move(columns_); }

private:
    std::span<char16_t> Field(int first, int last);

    Text columns_;
};

struct Record240 : Record {
    Record240() : Record(240) {}
};

struct Record400 : Record {
    Record400() : Record(400) {}
};

/// Adds a record to a text of several, with CR LF between them.
void AppendRecord(Text& records, const Record& record);

template <typename... Records>
Text JoinRecords(const Records&... records) {
    Text text;
    text.reserve(((records.str().size() + kLineBreak.size()) + ...));
    (AppendRecord(text, records), ...);
    return text;
}

/// Numbers a CNAB 400 record in its last six columns and appends it to the file.
void AppendNumbered(Lines& remessa, Record400 record);

}  // namespace pelmo
