#pragma once

#include <algorithm>
#include <cstdint>
#include <deque>
#include <iterator>
#include <optional>
#include <utility>
#include <vector>

#include "model/Enumerations.h"
#include "platform/Exception.h"
#include "platform/text/Encoding.h"
#include "platform/values/Currency.h"
#include "platform/values/DateTime.h"

namespace pelmo {

/// A return file that is damaged: a line ends inside, or before, a field that holds an amount, a date, a count, a code
/// or a title's number; such a field holds something else than digits, or a day that does not exist; or a line is
/// empty. The whole file is refused: a payment read from it could be another.
class ERetornoDanificado : public Exception {
public:
    using Exception::Exception;
};

/// The first of the fields that a reader took past the end of a line cut short: the field that its refusal names.
class CampoCortado {
public:
    void Note(int first, int last) {
        if (first_ == 0 || first < first_) {
            first_ = first;
            last_ = last;
        }
    }
    int First() const { return first_; }
    int Last() const { return last_; }

private:
    int first_ = 0;
    int last_ = 0;
};

/// One line of a return file, read by its columns, 1-based and inclusive. Text, codes and dates wholly past its end
/// read as blank, so that a line which only lost its trailing blanks reads as before; a field that the end cuts
/// inside, and an amount, a count or a title's number that it cuts off, raise `ERetornoDanificado`. Banks zero-fill
/// their amounts, so a line never loses one with its blanks.
class Line {
public:
    /// `number` is the line's place in the file, from 1, which an error names. Its dates of two-digit years are read
    /// within `years`; without them, within those of the clock as each date is read (`CompleteYear`).
    explicit Line(TextView line, int number = 0, std::optional<TwoDigitYears> years = std::nullopt)
        : line_(line), number_(number), years_(years) {}

    int Number() const { return number_; }
    /// Whether the line reaches column `last`.
    bool Reaches(int last) const { return last <= std::ssize(line_); }
    char16_t at(int column) const;
    /// The columns as they stand; fewer when the line ends early.
    TextView text(int first, int last) const {
        const auto from = static_cast<std::size_t>(std::clamp<std::ptrdiff_t>(first - 1, 0, std::ssize(line_)));
        return line_.substr(from, static_cast<std::size_t>(std::max(last - first + 1, 0)));
    }
    TextView trimmed(int first, int last) const { return Trim(text(first, last)); }
    Text digits(int first, int last) const { return DigitsOnly(text(first, last)); }
    /// A code as it stands; blank when wholly past the line's end. One that the end cuts inside raises.
    TextView code(int first, int last) const;
    /// A code read as a number; `fallback` when it is no number.
    int number(int first, int last, int fallback = 0) const;
    /// A code that must be a number, such as a reason that the bank's table is looked up by: 0 when blank, as `code`
    /// reads it; anything else but digits raises.
    int numericCode(int first, int last) const;
    /// The columns of a nosso número, a document number or another of the title's numbers: they must all be there.
    TextView whole(int first, int last) const;
    // Quantities must be whole and hold digits, with blanks in front of them at most; anything else raises.

    /// A count, such as days or titles; 0 when the columns are blank.
    int count(int first, int last) const;
    /// An amount in cents; 0 when the columns are blank.
    Currency cents(int first, int last) const;
    /// "ddmmyy" in six columns, "ddmmyyyy" in eight; no date for zeros or blanks, or wholly past the line's end. A day
    /// that does not exist, or a date that the end cuts inside, raises.
    TDateTime date(int first, int last) const;
    /// "yyyymmdd", in eight columns, as `date`.
    TDateTime dateYearFirst(int first) const;
    /// Raises `ERetornoDanificado` unless the line reaches column `last`.
    void require(int first, int last) const;
    /// A two-column reason code as `code` reads it, filled with blanks; "00" when blank.
    Text reason(int first) const;
    /// The digits of a CNPJ or, for `pFisica`, of a CPF: the last 11 of its field, which must be whole. A CNPJ of
    /// letters and digits keeps its letters.
    Text document(int first, int last, TOrvoPessoa pessoa) const;

    /// The same line, whose reads note in `cut` the fields past its end, rather than raise, and read them as blank.
    Line Probing(CampoCortado& cut) const;
    /// Names the line's end and the field `first`-`last`, which it cuts.
    [[noreturn]] void RaiseCut(int first, int last) const;

private:
    /// Whether the field is there to be read: raises when the end cuts it, or notes it when probing.
    bool Present(int first, int last) const;
    /// As `Present`, but a date wholly past the line's end is no date rather than a cut.
    bool DatePresent(int first, int last) const;
    /// The digits of a number field, blanks in front read as zeros; raises unless the rest are digits, naming `what`
    /// the field should hold. That name is measured only when it is raised.
    std::int64_t Digits(int first, int last, const char16_t* what) const;
    [[noreturn]] void RaiseNotA(int first, int last, const char16_t* what) const;
    TDateTime Date(int first, int last, int day, int month, int year) const;

    TextView line_;
    int number_;
    std::optional<TwoDigitYears> years_;
    CampoCortado* cut_ = nullptr;
};

/// The records that a layout's return files hold, as its bank's manual defines them: what the one pass over a return
/// checks every record against, before a reader takes a column of it.
struct RegistrosDoRetorno {
    /// The CNAB 400 record types (column 1) that may stand between the header, "0", and the trailer, "9": those that a
    /// reader reads and those that it skips.
    TextView Tipos400 = u"1";
    /// The CNAB 240 detail segments (column 14): a title's T, its U, and those that may follow them. Every segment but
    /// T belongs to the title of the T before it.
    TextView Segmentos240 = u"TUY";
    /// Whether a title's segments may all carry its T's record number (columns 9-13), and not only one more each.
    bool SegmentosNumeradosJuntos = false;
    /// The bank as a refusal names it.
    TextView Banco;
};

/// No line of a return is longer, however many blanks or carriage returns a transfer added to a record of 400 or 240
/// characters: a longer one is refused by its first characters, and the rest of it is never read.
constexpr std::size_t kLinhaMaisLongaRetorno = 512;

/// A return file between its first line and its trailer, read from the lines of a bank's file, which must outlive it.
/// It holds a few of them only: the body's lines are decoded one at a time, as a walk over them reaches each. Lines
/// that carry no title's money, the first, CNAB 240's batch headers and trailers, it gives blank-filled to the layout's
/// width, as they are before they lose their trailing blanks.
class ReturnFile {
public:
    class Walk;

    /// Ignores blank lines and an end-of-file mark after the trailer. Raises when a line is longer than a record can
    /// be; when the last record is no trailer (the file was cut short, and payments may be missing); then when a line
    /// before it is empty, or a CNAB 240 line ends before its record's type or a detail before its segment's letter;
    /// then when a record is none of `registros`, or out of the place that the file's own counts give it (see
    /// `RegistrosDoRetorno` and the return rules in banks.md): a title would be lost, doubled or given another's
    /// payment.
    ReturnFile(const FileLines& lines, TOrvoLayoutRemessa layout, const RegistrosDoRetorno& registros = {});
    ReturnFile(const ReturnFile&) = delete;
    ReturnFile& operator=(const ReturnFile&) = delete;

    // The lines that these give live as long as the file.

    Line Header() const { return header_; }
    /// The first batch header of CNAB 240. A file without a batch, of a day without movement, is no damaged file: it
    /// gives a whole line of blanks, with no date in it.
    Line BatchHeader() const;
    /// The first CNAB 400 line of that record type, if the file has one.
    std::optional<Line> FirstDetail(char16_t recordType = u'1') const;
    /// The first CNAB 400 line of the body that ends before column 400, as no whole record does.
    std::optional<Line> FirstShortRecord() const { return shortRecord_; }

    /// Every line between the first and the last; CNAB 240's batch headers and trailers are among them. Each line that
    /// the walk gives lives only until it moves on.
    Walk Body() const;

private:
    /// The width that the body gives the line at `at`: CNAB 240's lines other than details are blank-filled.
    std::size_t Width(const FileLines::Cursor& at) const;
    /// The line at `at`, decoded into a text that lives as long as the file.
    Line Hold(const FileLines::Cursor& at, int number, std::size_t width) const;

    TOrvoLayoutRemessa layout_;
    TwoDigitYears years_;                 // of the dates of the whole file, by the clock as it is read
    FileLines::Cursor body_;              // at the body's first line
    int size_ = 0;                        // the body's lines
    std::vector<std::uint16_t> strides_;  // of the body's lines, as the check found them, for the walk
    mutable std::deque<Text> held_;       // where lines never move
    Line header_;
    std::optional<Line> front_;  // the body's first line
    std::optional<Line> shortRecord_;
    mutable std::vector<std::pair<char16_t, std::optional<Line>>> firstDetails_;  // by record type
};

/// A walk over a return's body, a single pass: each line is decoded as the walk reaches it, into a buffer that the
/// next one reuses. A line that it gives, and every view of its columns, lives until the walk moves on; what a reader
/// needs for longer it keeps as text, or asks the file for (`FirstDetail`). A walk neither copies nor moves, and an
/// algorithm given `Body()` itself, rather than a walk held in a variable, answers `std::ranges::dangling` in place of
/// a line that would be gone. Under the address sanitizer each line is decoded into a buffer of its own, freed when the
/// walk moves on, so that a line kept too long is named where it is read.
class ReturnFile::Walk {
public:
    struct End {};

    class Iterator {
    public:
        using value_type = Line;
        using difference_type = std::ptrdiff_t;
        using iterator_concept = std::input_iterator_tag;

        Iterator(Iterator&&) = default;
        Iterator& operator=(Iterator&&) = default;

        const Line& operator*() const { return walk_->line_; }
        const Line* operator->() const { return &walk_->line_; }
        Iterator& operator++() {
            walk_->Step();
            return *this;
        }
        void operator++(int) { walk_->Step(); }
        bool operator==(End) const { return walk_->left_ == 0; }

    private:
        friend Walk;
        explicit Iterator(Walk& walk) : walk_(&walk) {}

        Walk* walk_;
    };

    explicit Walk(const ReturnFile& file) : file_(file) {}
    Walk(const Walk&) = delete;
    Walk& operator=(const Walk&) = delete;

    std::size_t size() const { return static_cast<std::size_t>(file_.size_); }
    bool empty() const { return file_.size_ == 0; }
    /// The first line, which lives as long as the file. The body must not be empty.
    Line front() const { return file_.front_.value(); }

    /// Starts the walk, or starts it over, at the first line.
    Iterator begin();
    End end() const { return {}; }

private:
    /// Decodes the line that the walk is at.
    void Read();
    void Step();

    const ReturnFile& file_;
    FileLines::Cursor at_;
    int left_ = 0;
    Text buffer_;
    Line line_{TextView{}};
};

inline ReturnFile::Walk ReturnFile::Body() const {
    return Walk(*this);
}

/// Whether two CPFs or CNPJs, as `Line::document` and `DocumentCharacters` give them, are equal but for leading zeros.
/// A CNPJ of letters compares by its characters.
bool SameDocument(TextView left, TextView right);
/// Whether two agency, account or document numbers are equal but for leading zeros. What is no number counts as 0.
bool SameNumber(TextView left, TextView right);

}  // namespace pelmo
