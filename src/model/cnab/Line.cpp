#include "model/cnab/Line.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "model/validation/OrvoValidador.h"
#include "platform/Exception.h"
#include "platform/Sanitizer.h"
#include "platform/values/Forms.h"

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

/// What `Number` gives for columns of blanks alone, and for columns that hold anything but digits and blanks in front.
constexpr int kBlank = -1;
constexpr int kNotANumber = -2;

/// The few columns of a record that its check reads, decoded in one piece: every record of a return passes here.
class Slice {
public:
    /// Columns `first` to `last` of the line at `at`.
    Slice(const FileLines::Cursor& at, int first, int last) : first_(first) {
        at.Peek(static_cast<std::size_t>(first - 1), static_cast<std::size_t>(last - first + 1), characters_.data());
    }

    char16_t operator[](int column) const { return characters_[static_cast<std::size_t>(column - first_)]; }
    TextView Text(int first, int last) const {
        return {characters_.data() + (first - first_), static_cast<std::size_t>(last - first + 1)};
    }
    /// The number in the columns, blanks in front allowed.
    int Number(int first, int last) const {
        int value = 0;
        bool digits = false;
        for (int column = first; column <= last; ++column) {
            const char16_t c = (*this)[column];
            if (c == u' ' && !digits) continue;
            if (c < u'0' || c > u'9') return kNotANumber;
            digits = true;
            value = value * 10 + (c - u'0');
        }
        return digits ? value : kBlank;
    }

private:
    int first_;
    std::array<char16_t, 16> characters_;  // filled by `Peek`
};

/// The records of a return, one after the other as the pass over the file meets them, against the layout's and against
/// the file's own counts: a record lost, doubled, retyped or out of place is a title lost, doubled, or paid with
/// another's money. Only the first fault is kept; the file is refused by it after its trailer is found.
class RecordCheck {
public:
    RecordCheck(TOrvoLayoutRemessa layout, const RegistrosDoRetorno& registros)
        : layout_(layout), registros_(registros) {}

    /// Takes the next line that is not blank, `number` from 1 for the header.
    void Take(const FileLines::Cursor& at, int number) {
        if (fault_) return;
        if (trailer_ != 0) {
            return Fault(u"Linha " + IntToStr(number) + u": registro depois do trailer da linha " + IntToStr(trailer_));
        }
        layout_ == c400 ? Take400(at, number) : Take240(at, number);
    }

    /// Raises for the first fault, once every record is taken.
    void Finish() {
        if (layout_ == c240 && !fault_) CloseTitle();
        // In a file that numbers its records, a record without a number is one put in another's place.
        if (numbered_ && unnumbered_) Fault(*unnumbered_);
        if (fault_) throw ERetornoDanificado(*fault_);
    }

private:
    using Lote = std::array<char16_t, 4>;  // columns 4-7

    struct Title {
        int Line = 0;  // of its T
        Lote Batch{};
        int Number = 0;  // of its last segment, columns 9-13
        bool HasU = false;
    };

    void Fault(Text message) {
        if (!fault_) fault_ = std::move(message);
    }

    bool numbered_ = false;           // a record after the header carried its number
    std::optional<Text> unnumbered_;  // the first that carried none, and where

    static Text Where(int number, int first, int last) {
        return u"Linha " + IntToStr(number) +
               (first == last ? u", coluna " + IntToStr(first)
                              : u", colunas " + IntToStr(first) + u"-" + IntToStr(last));
    }

    Text Of() const { return registros_.Banco.empty() ? Text() : u"do " + Text(registros_.Banco) + u" "; }

    // ---- CNAB 400

    void Take400(const FileLines::Cursor& at, int number) {
        const Slice start(at, 1, number == 1 ? 11 : 1);  // the header's service too
        const char16_t type = start[1];
        if (number > 1 && type == u'0') {
            return Fault(Where(number, 1, 1) + u": header do arquivo depois da primeira linha");
        }
        if (type == u'9') trailer_ = number;
        // A collection return: service "01" in 10-11 of the header, where a bank fills it.
        if (number == 1) {
            if (const TextView servico = start.Text(10, 11); servico != u"  " && servico != u"01") {
                return Fault(Where(number, 10, 11) + u": serviço " + Trim(servico) + u" não é de cobrança");
            }
        }
        if (number > 1 && type != u'9' && registros_.Tipos400.find(type) == TextView::npos) {
            return Fault(Where(number, 1, 1) + u": registro do tipo " + Quoted(start.Text(1, 1)) +
                         u", que o layout CNAB 400 " + Of() + u"não tem");
        }
        // The sequence number of 395-400: a record shorter than that was cut, which the reader refuses by its field.
        // A file whose records carry zeros or blanks there is not checked, nor a header or a trailer without its
        // number; in a file that numbers its details, a detail without a number is refused.
        if (at.Size() < 400) return;
        const Slice end(at, 395, 400);
        const int sequence = end.Number(395, 400);
        const int due = number % 1'000'000;  // a file of more than 999,999 records goes on from 000000
        const auto message = [&] {
            return Where(number, 395, 400) + u": número sequencial " + Quoted(end.Text(395, 400)) + u" em lugar de " +
                   Quoted(ZeroPadInt(due, 6));
        };
        if (sequence == due) {
            if (number > 1) numbered_ = true;
            return;
        }
        if (sequence == 0 || sequence == kBlank) {
            if (number > 1 && type != u'9' && !unnumbered_) unnumbered_ = message();
            return;
        }
        Fault(message());
    }

    // ---- CNAB 240

    void Take240(const FileLines::Cursor& at, int number) {
        ++records_;
        const Slice head(at, 1, 14);
        switch (head[8]) {
            case u'0':
                if (number > 1) Fault(Where(number, 8, 8) + u": header do arquivo depois da primeira linha");
                return;
            case u'1': return OpenBatch(head, number);
            case u'3': return Detail(head, number);
            case u'5': return CloseBatch(Slice(at, 18, 29), number);
            case u'9': trailer_ = number; return FileTrailer(Slice(at, 18, 29), number);
            default:
                Fault(Where(number, 8, 8) + u": registro do tipo " + Quoted(head.Text(8, 8)) +
                      u", que o layout CNAB 240 não tem");
        }
    }

    void OpenBatch(const Slice& head, int number) {
        CloseTitle();
        if (batch_ != 0) {
            return Fault(Where(number, 8, 8) + u": header de lote antes do trailer do lote da linha " +
                         IntToStr(batch_));
        }
        batch_ = number;
        batchRecords_ = 1;
        ++batches_;
        // A collection return: "T" in column 9 and service "01" in 10-11, where a bank fills them.
        const Text lote = u"Linha " + IntToStr(number) + u", lote " + IntToStr(std::max(head.Number(4, 7), 0));
        if (const char16_t operacao = head[9]; operacao != u' ' && operacao != u'T') {
            return Fault(lote + u": operação " + Text(1, operacao) + u" na coluna 9 não é de retorno de cobrança");
        }
        if (const TextView servico = head.Text(10, 11); servico != u"  " && servico != u"01") {
            Fault(lote + u": serviço " + Trim(servico) + u" nas colunas 10-11 não é de cobrança");
        }
    }

    void CloseBatch(const Slice& counts, int number) {
        CloseTitle();
        if (batch_ == 0) return Fault(Where(number, 8, 8) + u": trailer de lote sem o header do lote");
        Count(counts, number, 18, 23, u"quantidade de registros do lote", u"o lote", batchRecords_ + 1);
        batch_ = 0;
    }

    void FileTrailer(const Slice& counts, int number) {
        CloseTitle();
        Count(counts, number, 18, 23, u"quantidade de lotes", u"o arquivo", batches_);
        Count(counts, number, 24, 29, u"quantidade de registros", u"o arquivo", records_);
    }

    /// A count of the trailer's against what was read; zeros or blanks are none.
    void Count(const Slice& counts, int number, int first, int last, TextView what, TextView whole, int read) {
        const TextView field = counts.Text(first, last);
        const int count = counts.Number(first, last);
        if (count == 0 || count == kBlank) return;
        if (count == kNotANumber) {
            return Fault(Where(number, first, last) + u": " + Text(what) + u" " + Quoted(field) + u" não é um número");
        }
        if (count != read) {
            Fault(Where(number, first, last) + u": " + Text(what) + u" " + Quoted(field) + u", e " + Text(whole) +
                  u" tem " + IntToStr(read));
        }
    }

    void Detail(const Slice& head, int number) {
        if (batch_ != 0) ++batchRecords_;
        const char16_t letter = head[14];
        if (registros_.Segmentos240.find(letter) == TextView::npos) {
            return Fault(Where(number, 14, 14) + u": segmento " + Quoted(head.Text(14, 14)) +
                         u", que o layout CNAB 240 " + Of() + u"não tem");
        }
        const int record = head.Number(9, 13);
        if (record < 0 || head[9] == u' ') {
            return Fault(Where(number, 9, 13) + u": número do registro " + Quoted(head.Text(9, 13)) +
                         u" não é um número");
        }
        const Lote batch{head[4], head[5], head[6], head[7]};
        if (letter == u'T') {
            CloseTitle();
            title_ = Title{.Line = number, .Batch = batch, .Number = record};
            return;
        }
        if (!title_) {
            return Fault(Where(number, 14, 14) + u": segmento " + Text(1, letter) + u" sem o segmento T antes dele");
        }
        if (letter == u'U' && title_->HasU) {
            return Fault(Where(number, 14, 14) + u": segmento U depois de outro segmento U");
        }
        if (batch != title_->Batch) {
            return Fault(Where(number, 4, 7) + u": segmento " + Text(1, letter) + u" do lote " +
                         Quoted(head.Text(4, 7)) + u", e o seu segmento T, da linha " + IntToStr(title_->Line) +
                         u", do lote " + Quoted(TextView(title_->Batch.data(), title_->Batch.size())));
        }
        const bool together = registros_.SegmentosNumeradosJuntos && record == title_->Number;
        if (record != title_->Number + 1 && !together) {
            return Fault(Where(number, 9, 13) + u": segmento " + Text(1, letter) + u" de número " +
                         Quoted(head.Text(9, 13)) + u" em lugar de " + Quoted(ZeroPadInt(title_->Number + 1, 5)) +
                         u": não é do título do segmento T da linha " + IntToStr(title_->Line));
        }
        title_->Number = record;
        if (letter == u'U') title_->HasU = true;
    }

    /// A title ends where another begins, or its batch: it must have had its U.
    void CloseTitle() {
        if (title_ && !title_->HasU) Fault(Where(title_->Line, 14, 14) + u": segmento T sem o seu segmento U");
        title_.reset();
    }

    const TOrvoLayoutRemessa layout_;
    const RegistrosDoRetorno& registros_;
    std::optional<Text> fault_;
    int trailer_ = 0;  // the line of the file's trailer, once met
    // CNAB 240
    int records_ = 0;
    int batches_ = 0;
    int batch_ = 0;  // the line of the open batch's header
    int batchRecords_ = 0;
    std::optional<Title> title_;
};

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

std::int64_t Line::Digits(int first, int last, const char16_t* what) const {
    // The field as `text` gives it, read in place: every amount and date of a title passes here, mostly whole.
    const auto size = std::ssize(line_);
    const std::ptrdiff_t from = std::min<std::ptrdiff_t>(std::max(first - 1, 0), size);
    const char16_t* c = line_.data() + from;
    const char16_t* const end =
        Reaches(last) ? line_.data() + last : line_.data() + std::max<std::ptrdiff_t>(from, size);
    while (c < end && *c == u' ') ++c;  // numbers aligned to the right, as some banks write them
    // Banks zero-fill their amounts, and most of a title's are zeros: leading zeros are passed four at a time.
    constexpr std::uint64_t kFourZeros = 0x0030'0030'0030'0030;
    for (std::uint64_t four = 0; end - c >= 4 && (std::memcpy(&four, c, sizeof four), four == kFourZeros);) c += 4;
    std::int64_t value = 0;
    for (; c < end; ++c) {
        const unsigned digit = static_cast<unsigned>(*c) - u'0';
        if (digit > 9) RaiseNotA(first, last, what);
        value = value * 10 + digit;
    }
    return value;
}

void Line::RaiseNotA(int first, int last, const char16_t* what) const {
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
    // Split by constant divisors, which compile to multiplications; a scale chosen at run time would take a division
    // instruction each, the slowest there is.
    const auto digits = static_cast<std::uint64_t>(value);
    if (last - first != 5) {
        return Date(first, last, static_cast<int>(digits / 1'000'000), static_cast<int>(digits / 10'000 % 100),
                    static_cast<int>(digits % 10'000));
    }
    const auto year = static_cast<int>(digits % 100);
    return Date(first, last, static_cast<int>(digits / 10'000), static_cast<int>(digits / 100 % 100),
                years_ ? years_->Complete(year) : CompleteYear(year));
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
    if (Trim(codigo).empty()) return u"00";
    return codigo.size() == 2 ? Text(codigo) : PadRightText(codigo, 2);  // mostly whole, with nothing to fill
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
    return Line(at.Read(held_.emplace_back(), width), number, years_);
}

ReturnFile::ReturnFile(const FileLines& lines, TOrvoLayoutRemessa layout, const RegistrosDoRetorno& registros)
    : layout_(layout),
      years_(TwoDigitYears::Now()),
      body_(lines.First(kLinhaMaisLongaRetorno)),
      header_(Hold(body_, 1, layout == c400 ? 400 : 240)) {
    if (body_.Size() > kLinhaMaisLongaRetorno) {
        throw ERetornoDanificado(kDanificado + u"1 tem mais de " + IntToStr(static_cast<int>(kLinhaMaisLongaRetorno)) +
                                 u" caracteres: não é um registro de retorno");
    }
    RecordCheck records(layout, registros);
    records.Take(body_, 1);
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
        if (at.Size() > kLinhaMaisLongaRetorno) {
            throw ERetornoDanificado(kDanificado + IntToStr(number) + u" tem mais de " +
                                     IntToStr(static_cast<int>(kLinhaMaisLongaRetorno)) +
                                     u" caracteres: não é um registro de retorno");
        }
        static_assert(kLinhaMaisLongaRetorno < FileLines::Cursor::kLongestStride);
        strides_.push_back(at.Stride());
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
        if (!blank && damagedNumber == 0) records.Take(at, number);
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
    records.Finish();
    size_ = trailerNumber - 2;
    if (size_ > 0) front_ = Hold(body_, 2, Width(body_));
    if (shortNumber != 0 && shortNumber < trailerNumber) shortRecord_ = Hold(shortRecord, shortNumber, 0);
}

Line ReturnFile::BatchHeader() const {
    static const Text kBlank(240, u' ');
    return front_.value_or(Line(kBlank, 0, years_));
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
    line_ = Line(at_.Read(buffer_, file_.Width(at_)), file_.size_ - left_ + 2, file_.years_);
}

void ReturnFile::Walk::Step() {
    if (--left_ == 0) return;
    at_.Follow(file_.strides_[static_cast<std::size_t>(file_.size_ - left_)]);  // where the check found the line
    Read();
}

bool SameNumber(TextView left, TextView right) {
    return Significant(left) == Significant(right);
}

bool SameDocument(TextView left, TextView right) {
    return StripLeadingZeros(Trim(left)) == StripLeadingZeros(Trim(right));
}

}  // namespace pelmo
