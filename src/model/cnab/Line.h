#pragma once

#include <optional>
#include <vector>

#include "model/Enumerations.h"
#include "platform/values/Currency.h"
#include "platform/values/DateTime.h"

namespace pelmo {

/// One line of a return file, read by its columns, 1-based and inclusive. Columns past its end read as blank.
class Line {
public:
    explicit Line(TextView line) : line_(line) {}

    char16_t at(int column) const;
    /// The columns as they stand; fewer when the line ends early.
    TextView text(int first, int last) const { return MidText(line_, first, last - first + 1); }
    TextView trimmed(int first, int last) const { return Trim(text(first, last)); }
    Text digits(int first, int last) const { return DigitsOnly(text(first, last)); }
    int number(int first, int last, int fallback = 0) const { return TextToIntDef(text(first, last), fallback); }
    /// 0 when the columns hold no number.
    Currency cents(int first, int last) const;
    /// "ddmmyy" in six columns, "ddmmyyyy" in eight; no date for zeros, blanks or a day that does not exist.
    TDateTime date(int first, int last) const;
    /// A two-column reason code as it stands; "00" when blank.
    TextView reason(int first) const;
    /// The digits of a CNPJ or, for `pFisica`, of a CPF: the last 11 of its field.
    Text document(int first, int last, TOrvoPessoa pessoa) const;

private:
    TextView line_;
};

/// A return file between its first line and its trailer. It points into the lines that it was made from.
class ReturnFile {
public:
    /// Ignores empty lines and an end-of-file mark at the end. Raises when the last record is no trailer: the file was
    /// cut short, and payments may be missing.
    ReturnFile(const Lines& lines, TOrvoLayoutRemessa layout);

    Line Header() const { return header_; }
    /// The first batch header of CNAB 240; a blank line for a file without a batch.
    Line BatchHeader() const { return body_.empty() ? Line(u"") : body_.front(); }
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
