#pragma once

#include <optional>
#include <vector>

#include "model/Enumerations.h"
#include "platform/Exception.h"
#include "platform/values/Currency.h"
#include "platform/values/DateTime.h"

namespace pelmo {

/// A return file whose line ends inside, or before, a field that holds an amount, a date, a count or a title's number.
/// The whole file is refused: a payment read from it could be another.
class ELinhaCortada : public Exception {
public:
    using Exception::Exception;
};

/// One line of a return file, read by its columns, 1-based and inclusive. Text and codes past its end read as blank,
/// so that a line which only lost its trailing blanks reads as before; a quantity or a title's number that the end
/// cuts raises `ELinhaCortada`.
class Line {
public:
    /// `number` is the line's place in the file, from 1, which an error names.
    explicit Line(TextView line, int number = 0) : line_(line), number_(number) {}

    int Number() const { return number_; }
    char16_t at(int column) const;
    /// The columns as they stand; fewer when the line ends early.
    TextView text(int first, int last) const { return MidText(line_, first, last - first + 1); }
    TextView trimmed(int first, int last) const { return Trim(text(first, last)); }
    Text digits(int first, int last) const { return DigitsOnly(text(first, last)); }
    /// A code read as a number.
    int number(int first, int last, int fallback = 0) const { return TextToIntDef(text(first, last), fallback); }
    /// The columns of a nosso número, a document number or another of the title's numbers: they must all be there.
    TextView whole(int first, int last) const;
    /// A count, such as days or titles; 0 when the columns hold no number.
    int count(int first, int last) const;
    /// 0 when the columns hold no number.
    Currency cents(int first, int last) const;
    /// "ddmmyy" in six columns, "ddmmyyyy" in eight; no date for zeros, blanks or a day that does not exist.
    TDateTime date(int first, int last) const;
    /// Raises `ELinhaCortada` unless the line reaches column `last`.
    void require(int first, int last) const;
    /// A two-column reason code as it stands, blanks past the line's end included; "00" when blank.
    Text reason(int first) const;
    /// The digits of a CNPJ or, for `pFisica`, of a CPF: the last 11 of its field, which must be whole.
    Text document(int first, int last, TOrvoPessoa pessoa) const;

private:
    TextView line_;
    int number_;
};

/// A return file between its first line and its trailer. It points into the lines that it was made from.
class ReturnFile {
public:
    /// Ignores empty lines and an end-of-file mark at the end. Raises when the last record is no trailer: the file was
    /// cut short, and payments may be missing.
    ReturnFile(const Lines& lines, TOrvoLayoutRemessa layout);

    Line Header() const { return header_; }
    /// The first batch header of CNAB 240. A file without a batch, of a day without movement, is no damaged file: it
    /// gives a whole line of blanks, with no date in it.
    Line BatchHeader() const;
    /// Every line between the first and the last; CNAB 240's batch headers and trailers are among them.
    const std::vector<Line>& Body() const { return body_; }
    /// The first CNAB 400 line of that record type, if the file has one.
    std::optional<Line> FirstDetail(char16_t recordType = u'1') const;

private:
    Line header_;
    std::vector<Line> body_;
};

/// Whether two agency, account or document numbers are equal but for leading zeros. What is no number counts as 0.
bool SameNumber(TextView left, TextView right);

}  // namespace pelmo
