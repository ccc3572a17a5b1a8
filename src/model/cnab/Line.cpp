#include "model/cnab/Line.h"

#include <algorithm>

#include "model/validation/OrvoValidador.h"
#include "platform/Exception.h"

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

Line ReturnFile::Filled(TextView line, int number, int width) {
    if (std::ssize(line) >= width) return Line(line, number);
    return Line(filled_.emplace_back(PadRightText(line, width)), number);
}

ReturnFile::ReturnFile(std::span<const TextView> lines, TOrvoLayoutRemessa layout)
    : header_(Filled(lines.empty() ? TextView{} : lines.front(), 1, layout == c400 ? 400 : 240)) {
    std::size_t count = lines.size();
    while (count > 1 && Trim(lines[count - 1]).empty()) --count;  // the end-of-file mark is a control character
    if (count <= 1 || !EndsAFile(header_, Line(lines[count - 1]), layout)) {
        throw Exception(u"Arquivo de retorno incompleto: termina sem o registro trailer");
    }
    body_.reserve(count - 2);
    for (std::size_t i = 1; i < count - 1; ++i) {
        const Line line(lines[i], static_cast<int>(i + 1));
        if (Trim(lines[i]).empty()) {
            // In place of a detail or a segment: a title, or what was paid on it, would be missing.
            throw ERetornoDanificado(kDanificado + IntToStr(line.Number()) + u" está vazia");
        }
        if (layout == c400) {
            body_.push_back(line);  // every record ends with its sequence number: the walk refuses a shorter one
            continue;
        }
        line.require(8, 8);  // the record's type; a detail also needs its segment's letter
        if (line.at(8) != u'3') {
            body_.push_back(Filled(lines[i], line.Number(), 240));
            continue;
        }
        line.require(14, 14);
        body_.push_back(line);
    }
}

Line ReturnFile::BatchHeader() const {
    static const Text kBlank(240, u' ');
    return body_.empty() ? Line(kBlank) : body_.front();
}

std::optional<Line> ReturnFile::FirstDetail(char16_t recordType) const {
    const auto found = std::ranges::find(body_, recordType, [](Line line) { return line.at(1); });
    return found != body_.end() ? std::optional(*found) : std::nullopt;
}

bool SameNumber(TextView left, TextView right) {
    return Significant(left) == Significant(right);
}

bool SameDocument(TextView left, TextView right) {
    return StripLeadingZeros(Trim(left)) == StripLeadingZeros(Trim(right));
}

}  // namespace pelmo
