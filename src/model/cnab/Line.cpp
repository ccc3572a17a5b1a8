#include "model/cnab/Line.h"

#include <algorithm>

#include "platform/Exception.h"

namespace pelmo {
namespace {

TextView Significant(TextView number) {
    number = Trim(number);
    return !number.empty() && std::ranges::all_of(number, IsDigit) ? StripLeadingZeros(number) : u"0";
}

bool EndsAFile(Line line, TOrvoLayoutRemessa layout) {
    if (layout == c400) return line.at(1) == u'9';
    return line.at(8) == u'9' || line.at(8) == u'5';  // the file's trailer, or at least a batch's
}

}  // namespace

char16_t Line::at(int column) const {
    const TextView character = text(column, column);
    return character.empty() ? u' ' : character.front();
}

void Line::require(int first, int last) const {
    const auto end = std::ssize(line_);
    if (last <= end) return;
    throw ELinhaCortada(u"Arquivo de retorno danificado: a linha " + IntToStr(number_) + u" termina na coluna " +
                        IntToStr(end) +
                        (end < first ? u", antes do campo das colunas " : u", dentro do campo das colunas ") +
                        IntToStr(first) + u"-" + IntToStr(last));
}

TextView Line::whole(int first, int last) const {
    require(first, last);
    return text(first, last);
}

int Line::count(int first, int last) const {
    require(first, last);
    return number(first, last);
}

Currency Line::cents(int first, int last) const {
    require(first, last);
    return Currency::FromCents(TryTextToInt64(trimmed(first, last)).value_or(0));
}

TDateTime Line::date(int first, int last) const {
    require(first, last);
    const int day = number(first, first + 1);
    const int year = number(first + 4, last, -1);
    if (day <= 0 || year < 0) return {};
    return TryEncodeDate(last - first == 5 ? CompleteYear(year) : year, number(first + 2, first + 3), day)
        .value_or(TDateTime{});
}

Text Line::reason(int first) const {
    return trimmed(first, first + 1).empty() ? Text(u"00") : PadRightText(text(first, first + 1), 2);
}

Text Line::document(int first, int last, TOrvoPessoa pessoa) const {
    require(first, last);
    return Text(RightText(digits(first, last), pessoa == pFisica ? 11 : 14));
}

ReturnFile::ReturnFile(const Lines& lines, TOrvoLayoutRemessa layout)
    : header_(lines.empty() ? TextView{} : lines.front(), 1) {
    std::size_t count = lines.size();
    while (count > 1 && Trim(lines[count - 1]).empty()) --count;  // the end-of-file mark is a control character
    if (count <= 1) return;
    if (!EndsAFile(Line(lines[count - 1]), layout)) {
        throw Exception(u"Arquivo de retorno incompleto: termina sem o registro trailer");
    }
    body_.reserve(count - 2);
    for (std::size_t i = 1; i < count - 1; ++i) {
        const Line line(lines[i], static_cast<int>(i + 1));
        if (!Trim(lines[i]).empty()) {
            if (layout == c400) {
                line.require(395, 400);  // every CNAB 400 record ends with its sequence number: a shorter one was cut
            } else {
                line.require(8, 8);  // the record's type; a detail also needs its segment's letter
                if (line.at(8) == u'3') line.require(14, 14);
            }
        }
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

}  // namespace pelmo
