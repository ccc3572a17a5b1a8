#include "model/cnab/Line.h"

#include <algorithm>

#include "model/validation/OrvoValidador.h"
#include "platform/Exception.h"
#include "platform/Sanitizer.h"

namespace pelmo {
namespace {

constexpr TextView kDanificado = u"Arquivo de retorno danificado: a linha ";

TextView Significant(TextView number) {
    number = Trim(number);
    return !number.empty() && std::ranges::all_of(number, IsDigit) ? StripLeadingZeros(number) : u"0";
}

/// Whether the last line closes what the first opened: the file's trailer. A CNAB 240 file that ends on a batch's
/// trailer lost the batches after it, unless it is one batch alone, as some correspondents send, without a file header.
bool EndsAFile(Line first, Line last, TOrvoLayoutRemessa layout) {
    if (layout == c400) return last.at(1) == u'9';
    return last.at(8) == u'9' || (first.at(8) == u'1' && last.at(8) == u'5');
}

Text Columns(int first, int last) {
    return IntToStr(first) + u"-" + IntToStr(last);
}

}  // namespace

char16_t Line::at(int column) const {
    const TextView character = text(column, column);
    return character.empty() ? u' ' : character.front();
}

void Line::RaiseCut(int first, int last) const {
    const auto end = std::ssize(line_);
    throw ERetornoDanificado(kDanificado + IntToStr(number_) + u" termina na coluna " + IntToStr(end) +
                             (end < first ? u", antes do campo das colunas " : u", dentro do campo das colunas ") +
                             Columns(first, last));
}

bool Line::Present(int first, int last) const {
    if (Reaches(last)) return true;
    if (cut_ == nullptr) RaiseCut(first, last);
    cut_->Note(first, last);
    return false;
}

void Line::require(int first, int last) const {
    if (!Reaches(last)) RaiseCut(first, last);
}

Line Line::Probing(CampoCortado& cut) const {
    Line probe = *this;
    probe.cut_ = &cut;
    return probe;
}

TextView Line::code(int first, int last) const {
    // A code wholly past the end is one that the line lost with its trailing blanks; one cut inside is damage.
    if (Reaches(first) && !Present(first, last)) return {};
    return text(first, last);
}

int Line::number(int first, int last, int fallback) const {
    return TextToIntDef(code(first, last), fallback);
}

TextView Line::whole(int first, int last) const {
    return Present(first, last) ? text(first, last) : TextView{};
}

std::int64_t Line::Digits(int first, int last, TextView what) const {
    // The field as `text` gives it, read in place: every amount and date of a title passes here.
    const auto size = std::ssize(line_);
    const std::ptrdiff_t from = std::min<std::ptrdiff_t>(std::max(first - 1, 0), size);
    const char16_t* c = line_.data() + from;
    const char16_t* const end = line_.data() + std::max(from, std::min<std::ptrdiff_t>(last, size));
    while (c < end && *c == u' ') ++c;  // numbers aligned to the right, as some banks write them
    std::int64_t value = 0;
    for (; c < end; ++c) {
        const unsigned digit = static_cast<unsigned>(*c) - u'0';
        if (digit > 9) RaiseNotA(first, last, what);
        value = value * 10 + digit;
    }
    return value;
}

void Line::RaiseNotA(int first, int last, TextView what) const {
    throw ERetornoDanificado(kDanificado + IntToStr(number_) + u" não tem " + what + u" nas colunas " +
                             Columns(first, last));
}

int Line::count(int first, int last) const {
    return Present(first, last) ? static_cast<int>(Digits(first, last, u"um número")) : 0;
}

Currency Line::cents(int first, int last) const {
    return Present(first, last) ? Currency::FromCents(Digits(first, last, u"um valor")) : Currency{};
}

TDateTime Line::Date(int first, int last, int day, int month, int year) const {
    if (const auto date = TryEncodeDate(year, month, day)) return *date;
    throw ERetornoDanificado(kDanificado + IntToStr(number_) + u" não tem uma data nas colunas " +
                             Columns(first, last));
}

bool Line::DatePresent(int first, int last) const {
    // Banks leave a date that a title lacks blank, so a line that lost its trailing blanks may end before one: that is
    // no date. A date that the end cuts inside is damage, and a cut CNAB 400 record still names every field it lacks.
    if (!Reaches(first) && cut_ == nullptr) return false;
    return Present(first, last);
}

TDateTime Line::date(int first, int last) const {
    if (!DatePresent(first, last)) return {};
    const std::int64_t value = Digits(first, last, u"uma data");
    if (value == 0) return {};
    const bool shortYear = last - first == 5;
    const int scale = shortYear ? 100 : 10'000;
    const int year = static_cast<int>(value % scale);
    return Date(first, last, static_cast<int>(value / scale / 100), static_cast<int>(value / scale % 100),
                shortYear ? CompleteYear(year) : year);
}

TDateTime Line::dateYearFirst(int first) const {
    const int last = first + 7;
    if (!DatePresent(first, last)) return {};
    const std::int64_t value = Digits(first, last, u"uma data");
    if (value == 0) return {};
    return Date(first, last, static_cast<int>(value % 100), static_cast<int>(value / 100 % 100),
                static_cast<int>(value / 10'000));
}

int Line::numericCode(int first, int last) const {
    return Trim(code(first, last)).empty() ? 0 : static_cast<int>(Digits(first, last, u"um código"));
}

Text Line::reason(int first) const {
    const TextView codigo = code(first, first + 1);
    return Trim(codigo).empty() ? Text(u"00") : PadRightText(codigo, 2);
}

Text Line::document(int first, int last, TOrvoPessoa pessoa) const {
    if (!Present(first, last)) return {};
    // A company's CNPJ may be of letters and digits: these are the only columns where letters are no damage.
    if (pessoa != pFisica) {
        const Text documento = LimparCNPJCPF(text(first, last));
        if (const TextView cnpj = StripLeadingZeros(documento, 14); IsCNPJForm(cnpj)) return Text(cnpj);
    }
    return Text(RightText(digits(first, last), pessoa == pFisica ? 11 : 14));
}

std::size_t ReturnFile::Width(const FileLines::Cursor& at) const {
    return layout_ == c240 && at[7] != u'3' ? 240 : 0;
}

Line ReturnFile::Hold(const FileLines::Cursor& at, int number, std::size_t width) const {
    return Line(at.Read(held_.emplace_back(), width), number);
}

ReturnFile::ReturnFile(const FileLines& lines, TOrvoLayoutRemessa layout)
    : layout_(layout), body_(lines.First()), header_(Hold(body_, 1, layout == c400 ? 400 : 240)) {
    body_.Next();
    // One pass over the lines finds the trailer, the last line that is not blank, and the first line before it that is
    // damaged; a file cut short is refused as such first, whatever else it lost.
    FileLines::Cursor trailer;
    FileLines::Cursor damaged;
    FileLines::Cursor shortRecord;
    int trailerNumber = 0;
    int damagedNumber = 0;
    int shortNumber = 0;
    int number = 2;
    for (FileLines::Cursor at = body_; !at.AtEnd(); at.Next(), ++number) {
        const bool blank = at.Blank();
        if (!blank) {
            trailer = at;
            trailerNumber = number;
        }
        // A CNAB 240 record needs its type, and a detail its segment's letter, to be read at all; every CNAB 400
        // record ends with its sequence number, and the walk refuses a shorter one.
        const bool cut = layout == c240 && (at.Size() < 8 || (at[7] == u'3' && at.Size() < 14));
        if (damagedNumber == 0 && (blank || cut)) {
            damaged = at;
            damagedNumber = number;
        }
        if (shortNumber == 0 && layout == c400 && !blank && at.Size() < 400) {
            shortRecord = at;
            shortNumber = number;
        }
    }
    Text last;
    if (trailerNumber == 0 || !EndsAFile(header_, Line(trailer.Read(last)), layout)) {
        throw Exception(u"Arquivo de retorno incompleto: termina sem o registro trailer");
    }
    if (damagedNumber != 0 && damagedNumber < trailerNumber) {
        if (damaged.Blank()) {
            // In place of a detail or a segment: a title, or what was paid on it, would be missing.
            throw ERetornoDanificado(kDanificado + IntToStr(damagedNumber) + u" está vazia");
        }
        Text text;
        const Line line(damaged.Read(text), damagedNumber);
        line.require(8, 8);
        line.require(14, 14);
    }
    size_ = trailerNumber - 2;
    if (size_ > 0) front_ = Hold(body_, 2, Width(body_));
    if (shortNumber != 0 && shortNumber < trailerNumber) shortRecord_ = Hold(shortRecord, shortNumber, 0);
}

Line ReturnFile::BatchHeader() const {
    static const Text kBlank(240, u' ');
    return front_.value_or(Line(kBlank));
}

std::optional<Line> ReturnFile::FirstDetail(char16_t recordType) const {
    for (const auto& [type, line] : firstDetails_) {
        if (type == recordType) return line;
    }
    std::optional<Line> found;
    FileLines::Cursor at = body_;
    for (int i = 0; i < size_; ++i, at.Next()) {
        if (at[0] == recordType) {  // a line of the body is never empty
            found = Hold(at, i + 2, Width(at));
            break;
        }
    }
    return firstDetails_.emplace_back(recordType, found).second;
}

ReturnFile::Walk::Iterator ReturnFile::Walk::begin() {
    at_ = file_.body_;
    left_ = file_.size_;
    Read();
    return Iterator(*this);
}

void ReturnFile::Walk::Read() {
    if (left_ == 0) return;
#ifdef PELMO_ADDRESS_SANITIZER
    // Each line in a buffer of its own, on the heap however short the line, and the last one's freed.
    Text fresh;
    fresh.reserve(fresh.capacity() + 1);
    buffer_.swap(fresh);
#endif
    line_ = Line(at_.Read(buffer_, file_.Width(at_)), file_.size_ - left_ + 2);
}

void ReturnFile::Walk::Step() {
    --left_;
    at_.Next();
    Read();
}

bool SameNumber(TextView left, TextView right) {
    return Significant(left) == Significant(right);
}

bool SameDocument(TextView left, TextView right) {
    return StripLeadingZeros(Trim(left)) == StripLeadingZeros(Trim(right));
}

}  // namespace pelmo
