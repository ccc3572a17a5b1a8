// A return file is read a line at a time: its body is decoded as a walk reaches each line, and the lines that it gives
// for longer, its header, its first batch header or detail, live as long as the file.

#include "model/cnab/Line.h"

#include <algorithm>
#include <concepts>
#include <ranges>
#include <string>
#include <vector>

#include "platform/Sanitizer.h"
#include "support/Support.h"

namespace pelmo {
namespace {

// A walk is a single pass that neither copies nor moves; an algorithm handed a walk that dies with the statement gives
// no line that would be gone.
static_assert(std::ranges::input_range<ReturnFile::Walk>);
static_assert(!std::ranges::forward_range<ReturnFile::Walk>);
static_assert(!std::movable<ReturnFile::Walk>);
static_assert(
    std::same_as<decltype(std::ranges::find_if(std::declval<const ReturnFile&>().Body(), [](Line) { return true; })),
                 std::ranges::dangling>);

std::string Joined(const std::vector<std::string>& lines) {
    std::string bytes;
    for (const std::string& line : lines) bytes += line + "\r\n";
    return bytes;
}

/// A line as a reader sees it: its place in the file and its characters.
using Seen = std::pair<int, Text>;

Seen SeenOf(Line line) {
    return {line.Number(), Text(line.text(1, 1000))};
}

std::vector<Seen> Walked(const ReturnFile& file) {
    std::vector<Seen> walked;
    for (const Line line : file.Body()) walked.push_back(SeenOf(line));
    return walked;
}

Text Filled(TextView line, int width) {
    return Text(line) + Text(static_cast<std::size_t>(width) - line.size(), u' ');
}

/// The file's bytes in the code page, and again under a UTF-8 mark, and as lines decoded already: each is read the
/// same.
template <typename Check>
void InEveryForm(const std::vector<std::string>& lines, Check check) {
    const std::string bytes = Joined(lines);
    check(FileLines(bytes));
    const std::string marked = "\xEF\xBB\xBF" + bytes;
    check(FileLines(marked));
    Lines decoded;
    for (const std::string& line : lines) decoded.push_back(FromAnsi(line));
    const std::vector<TextView> views(decoded.begin(), decoded.end());
    check(FileLines(std::span(views)));
}

// The body runs from the second line to the trailer, each line numbered by its place in the file; CNAB 240's batch
// headers and trailers, and the header, come blank-filled to the layout's width, its segments as they stand.
TEST(ReturnFile, GivesItsBodyLineByLineNumberedAsInTheFile) {
    const std::vector<std::string> lines = {
        "23700000HEADER", "23700011T", "2370001300001T 06", "2370001300002U 06", "23700015", "23799999", "", "\x1A"};
    InEveryForm(lines, [](const FileLines& source) {
        const ReturnFile file(source, c240);
        EXPECT_EQ(SeenOf(file.Header()), Seen(1, Filled(u"23700000HEADER", 240)));
        const std::vector<Seen> body = {{2, Filled(u"23700011T", 240)},
                                        {3, u"2370001300001T 06"},
                                        {4, u"2370001300002U 06"},
                                        {5, Filled(u"23700015", 240)}};
        EXPECT_EQ(Walked(file), body);
        EXPECT_EQ(Walked(file), body);  // a walk starts again from the first line
        EXPECT_EQ(file.Body().size(), 4U);
        EXPECT_EQ(SeenOf(file.Body().front()), body.front());
        EXPECT_EQ(SeenOf(file.BatchHeader()), body.front());
    });
    // A day without movement: no body, and a batch header of blanks.
    InEveryForm({"23700000", "23799999"}, [](const FileLines& source) {
        const ReturnFile file(source, c240);
        EXPECT_TRUE(file.Body().empty());
        EXPECT_EQ(Walked(file), std::vector<Seen>{});
        EXPECT_EQ(SeenOf(file.BatchHeader()), Seen(0, Text(240, u' ')));
    });
}

// What the file gives outside a walk, taken before it or in the middle of it, still reads the same after it.
TEST(ReturnFile, KeepsTheLinesThatItGivesOutsideAWalk) {
    InEveryForm({"02RETORNO", "7 OF TYPE 7", "1 FIRST DETAIL", "1 SECOND DETAIL", "9"}, [](const FileLines& source) {
        const ReturnFile file(source, c400, {.Tipos400 = u"17"});
        const Line header = file.Header();
        const Line front = file.Body().front();
        const std::optional<Line> detail = file.FirstDetail();
        std::optional<Line> duringTheWalk;
        std::vector<Seen> walked;
        for (const Line line : file.Body()) {
            if (!duringTheWalk) duringTheWalk = file.FirstDetail(u'7');
            walked.push_back(SeenOf(line));
        }
        EXPECT_EQ(walked, (std::vector<Seen>{{2, u"7 OF TYPE 7"}, {3, u"1 FIRST DETAIL"}, {4, u"1 SECOND DETAIL"}}));
        EXPECT_EQ(SeenOf(header), Seen(1, Filled(u"02RETORNO", 400)));
        EXPECT_EQ(SeenOf(front), Seen(2, u"7 OF TYPE 7"));
        ASSERT_TRUE(detail && duringTheWalk);
        EXPECT_EQ(SeenOf(*detail), Seen(3, u"1 FIRST DETAIL"));
        EXPECT_EQ(SeenOf(*duringTheWalk), Seen(2, u"7 OF TYPE 7"));
        EXPECT_EQ(SeenOf(file.FirstDetail().value()), SeenOf(*detail));
        EXPECT_FALSE(file.FirstDetail(u'5'));
    });
}

// A two-digit year lies within 50 years of the day that the file is read: the clock is asked as the reading starts,
// and a moment later, of another year, does not move the file's dates while it is read.
TEST(ReturnFile, ReadsTwoDigitYearsByTheClockWhenTheFileIsRead) {
    const std::string bytes = Joined({"0 010174", "1 311273 010179", "9"});
    const FileLines lines(bytes);
    const auto dates = [](const ReturnFile& file) {
        std::vector<TDateTime> read = {file.Header().date(3, 8), file.FirstDetail()->date(3, 8)};
        for (const Line line : file.Body()) read.push_back(line.date(10, 15));
        return read;
    };
    std::optional<StoppedClock> clock(std::in_place, EncodeDate(2024, 3, 15));  // 1974 to 2073
    const ReturnFile in2024(lines, c400);
    clock.emplace(EncodeDate(2030, 6, 1));  // 1980 to 2079
    EXPECT_EQ(dates(in2024), (std::vector{EncodeDate(1974, 1, 1), EncodeDate(2073, 12, 31), EncodeDate(1979, 1, 1)}));
    EXPECT_EQ(dates(ReturnFile(lines, c400)),
              (std::vector{EncodeDate(2074, 1, 1), EncodeDate(2073, 12, 31), EncodeDate(2079, 1, 1)}));
    // A line of no file reads them by the clock as it reads each date.
    const Line alone(u"010174");
    EXPECT_EQ(alone.date(1, 6), EncodeDate(2074, 1, 1));
    clock.emplace(EncodeDate(2024, 3, 15));
    EXPECT_EQ(alone.date(1, 6), EncodeDate(1974, 1, 1));
}

// A file cut short is refused as such before any line of it is named as damaged; after that, the first damaged line
// before the trailer is, whatever follows it.
TEST(ReturnFile, RefusesACutFileFirstAndThenItsFirstDamagedLine) {
    constexpr TextView kIncompleto = u"Arquivo de retorno incompleto: termina sem o registro trailer";
    const struct {
        TOrvoLayoutRemessa Layout;
        std::vector<std::string> Lines;
        TextView Error;
    } cases[] = {
        {c400, {}, kIncompleto},
        {c400, {"02RETORNO"}, kIncompleto},
        {c400, {"02RETORNO", "", "1 DETAIL"}, kIncompleto},
        {c400, {"02RETORNO", "1 A", "", "1 B", "9"}, u"Arquivo de retorno danificado: a linha 3 está vazia"},
        {c400, {"02RETORNO", "1 A", "9", "", "   ", "\x1A"}, u"(no error)"},
        {c240,
         {"23700000", "23700011", "2370001300001", "", "23799999"},
         u"Arquivo de retorno danificado: a linha 3 termina na coluna 13, antes do campo das colunas 14-14"},
        {c240, {"23700000", "", "2370001", "23799999"}, u"Arquivo de retorno danificado: a linha 2 está vazia"},
        {c240,
         {"23700000", "2370001", "", "23799999"},
         u"Arquivo de retorno danificado: a linha 2 termina na coluna 7, antes do campo das colunas 8-8"},
        {c240, {"23700000", "2370001", "2379"}, kIncompleto},  // a trailer cut before its type is none
        {c240, {"23700000", "23700011", "2370001300001T", "2370001300002U", "23799999"}, u"(no error)"},
    };
    for (const auto& [layout, lines, error] : cases) {
        InEveryForm(lines, [&](const FileLines& source) {
            EXPECT_EQ(ErrorOf([&] { const ReturnFile file(source, layout); }), error)
                << ToUtf8(FromAnsi(Joined(lines)));
        });
    }
}

/// A CNAB 400 file of `records` records, made as its bytes are asked for and never held, and how far it was asked.
/// Record n (from 1) is the header for 1, the trailer for the last, a detail otherwise, with `sequence(n)` in 395-400.
class MadeFile final : public ByteWindow {
public:
    MadeFile(std::uint64_t records, std::string (*sequence)(std::uint64_t), std::size_t detailLength = 400)
        : records_(records), sequence_(sequence), detailLength_(detailLength) {}

    std::uint64_t Size() const override { return 2 * kRecord + (records_ - 2) * (detailLength_ + 2); }
    std::string_view At(std::uint64_t offset, std::size_t count) override {
        count = static_cast<std::size_t>(std::min<std::uint64_t>(count, Size() - std::min(offset, Size())));
        furthest_ = std::max(furthest_, offset + count);
        if (made_ != 0 && offset >= madeStart_ && offset + count <= madeStart_ + line_.size()) {
            return std::string_view(line_).substr(static_cast<std::size_t>(offset - madeStart_), count);
        }
        bytes_.clear();
        while (bytes_.size() < count) {
            const auto [record, start] = Locate(offset + bytes_.size());
            const std::uint64_t at = offset + bytes_.size() - start;
            if (record == 2 && detailLength_ > 400) {  // a record that runs on, made byte by byte
                bytes_ += Byte(record, at);
                continue;
            }
            if (record != made_) {
                made_ = record;
                madeStart_ = start;
                line_.assign(400, ' ');
                const std::string_view type = record == 1 ? "02RETORNO" : record == records_ ? "9" : "1";
                line_.replace(0, type.size(), type);
                line_.replace(394, 6, sequence_(record));
                line_ += "\r\n";
            }
            bytes_.append(line_, static_cast<std::size_t>(at), count - bytes_.size());
        }
        return bytes_;
    }
    std::uint64_t Furthest() const { return furthest_; }

private:
    static constexpr std::uint64_t kRecord = 402;

    /// The record, from 1, of the byte at `offset`, and where that record starts.
    std::pair<std::uint64_t, std::uint64_t> Locate(std::uint64_t offset) const {
        if (offset < kRecord) return {1, 0};
        const std::uint64_t detail = std::min((offset - kRecord) / (detailLength_ + 2), records_ - 2);
        return {detail + 2, kRecord + detail * (detailLength_ + 2)};
    }
    /// The byte at `at` of record `n`, its line break included.
    char Byte(std::uint64_t n, std::uint64_t at) const {
        const std::uint64_t length = n == 1 || n == records_ ? 400 : detailLength_;
        if (at >= length) return at == length ? '\r' : '\n';
        const std::string_view start = n == 1 ? "02RETORNO" : n == records_ ? "9" : "1";
        if (at < start.size()) return start[at];
        if (length == 400 && at >= 394) return sequence_(n)[at - 394];
        return ' ';
    }

    std::uint64_t records_;
    std::string (*sequence_)(std::uint64_t);
    std::size_t detailLength_;
    std::string bytes_;
    std::uint64_t furthest_ = 0;
    std::uint64_t made_ = 0;  // the record in `line_`, and where it starts
    std::uint64_t madeStart_ = 0;
    std::string line_;
};

std::string Sequence(std::uint64_t n) {
    return ToAnsi(ZeroPadInt(static_cast<int>(n % 1'000'000), 6));
}

// A file of more than 999,999 records numbers them on from 000000, and is read.
TEST(ReturnFile, NumbersTheRecordsOfALargeFileOnFromZeros) {
    MadeFile numbered(1'000'002, Sequence);
    const FileLines lines(numbered);
    EXPECT_EQ(ReturnFile(lines, c400).Body().size(), 1'000'000U);
}

// A record that runs on is refused by its first characters: the rest of the file is never asked for.
TEST(ReturnFile, RefusesALineLongerThanAnyRecordByItsStart) {
    MadeFile runsOn(3, Sequence, 1'000'000'000);
    const FileLines lines(runsOn);
    EXPECT_EQ(ErrorOf([&] { const ReturnFile file(lines, c400); }),
              u"Arquivo de retorno danificado: a linha 2 tem mais de 512 caracteres: não é um registro de retorno");
    EXPECT_LT(runsOn.Furthest(), 64'000U);
}

// An amount is read from any mix of digits, whatever place each stands in, and a character other than a digit
// refuses it wherever it stands: in front of the digits, among them, or last.
TEST(ReturnLine, ReadsAnAmountDigitByDigitAndRefusesAnythingElseAnywhere) {
    for (const char* amount : {"0000000000000", "0000000000001", "1000000000000", "9999999999999", "0000123456789",
                               "0012300456007", "  00000098765", "         1234", "4567890123456"}) {
        const Text field = FromAnsi(amount);
        std::int64_t cents = 0;  // the digits as arithmetic reads them, blanks in front passed
        for (const char c : std::string_view(amount)) cents = c == ' ' ? cents : cents * 10 + (c - '0');
        const Text line = u"1" + field + u"9";
        EXPECT_EQ(Line(line, 2).cents(2, 14), Currency::FromCents(cents)) << amount;

        for (std::size_t at = 0; at < field.size(); ++at) {
            for (const char16_t damage : {u'X', u'/', u':', u'\0', u'\u0660', u'\u1035', u'\uFF10'}) {
                Text damaged = line;
                damaged[at + 1] = damage;
                EXPECT_EQ(ErrorOf([&] { Line(damaged, 2).cents(2, 14); }),
                          u"Arquivo de retorno danificado: a linha 2 não tem um valor nas colunas 2-14")
                    << amount << " at " << at;
            }
        }
    }
}

#ifdef PELMO_ADDRESS_SANITIZER
// A line that a reader keeps after the walk moved on is a fault of the reader, which the sanitizer names.
TEST(ReturnFileDeathTest, ALineKeptPastItsStepIsNamedWhereItIsRead) {
    const std::string bytes = Joined({"02RETORNO", "1 A", "1 B", "9"});
    const FileLines lines(bytes);
    const ReturnFile file(lines, c400);
    EXPECT_DEATH(
        {
            std::optional<Line> kept;
            for (const Line line : file.Body()) {
                if (kept) {
                    EXPECT_EQ(kept->at(1), u'1');
                }
                kept = line;
            }
        },
        "heap-use-after-free");
}
#endif

}  // namespace
}  // namespace pelmo
