#include "platform/text/Text.h"

#include <algorithm>
#include <array>

#include "platform/text/Encoding.h"
#include "support/Support.h"

namespace pelmo {
namespace {

TEST(Text, FillRoutinesKeepTheStartOfALongerText) {
    EXPECT_EQ(PadLeftText(u"ab", 4, u'0'), u"00ab");
    EXPECT_EQ(PadLeftText(u"12345", 3), u"123");
    EXPECT_EQ(PadRightText(u"ab", 4), u"ab  ");
    EXPECT_EQ(PadRightText(u"12345", 3), u"123");
    EXPECT_EQ(ZeroPadText(u" 12 ", 4), u"0012");
    EXPECT_EQ(ZeroPadInt(12345, 4), u"1234");
    EXPECT_EQ(ZeroPadInt(-5, 4), u"00-5");
    EXPECT_EQ(ZeroPadInt(0, 3), u"000");
    // Nothing is cut here, and the sign goes before the zeros.
    EXPECT_EQ(ZeroPadAtLeast(42, 5), u"00042");
    EXPECT_EQ(ZeroPadAtLeast(1234567, 3), u"1234567");
    EXPECT_EQ(ZeroPadAtLeast(-42, 4), u"-0042");
    EXPECT_EQ(ZeroPadAtLeast(0, 0), u"0");
    EXPECT_EQ(ZeroPadAtLeast(INT64_MIN, 1), u"-9223372036854775808");
}

TEST(Text, OnlyTheTenDigitsAreDigits) {
    // The characters either side of "0" and "9", other scripts' digits, and a bad one at each place of a barcode, where
    // the check takes several characters at a time.
    for (const TextView text : {u"", u"/", u":", u"0/", u"9:", u"٣", u"１", u"1 ", u"12a"}) {
        EXPECT_FALSE(IsAllDigits(text)) << ToUtf8(text);
    }
    const Text barcode = u"23793175100000100371234090000000000200678900";
    EXPECT_TRUE(IsAllDigits(barcode));
    for (std::size_t at = 0; at < barcode.size(); ++at) {
        Text damaged = barcode;
        damaged[at] = at % 2 == 0 ? u'/' : u'\0';
        EXPECT_FALSE(IsAllDigits(damaged)) << at;
    }
    EXPECT_EQ(Concat({u"09", u"/", u"", Text(u"00000000002"), u"-P"}), u"09/00000000002-P");
    EXPECT_EQ(Concat({}), u"");
}

TEST(Text, AccentsAndCase) {
    EXPECT_EQ(RemoveAccents(u"Conceição ÁÜñ º€\t\r\n"), u"Conceicao AUn    \r\n");
    EXPECT_EQ(UpperCase(u"ação z"), u"AçãO Z");
}

TEST(Text, LinesEndAtAnyKindOfBreak) {
    EXPECT_EQ(SplitLines(u"a\r\nb\nc\r\rd\r\n"), (Lines{u"a", u"b", u"c", u"", u"d"}));
    EXPECT_TRUE(SplitLines(u"").empty());
}

TEST(Text, IntegersAreReadStrictly) {
    EXPECT_EQ(TryTextToInt(u" -0012"), -12);
    EXPECT_EQ(TryTextToInt64(u"9223372036854775807"), INT64_MAX);
    EXPECT_FALSE(TryTextToInt64(u"9223372036854775808"));
    for (const TextView text : {u"", u"-", u"12 ", u"1-2", u"2147483648"}) EXPECT_FALSE(TryTextToInt(text));
    EXPECT_EQ(ErrorOf([] { StrToInt(u"A1"); }), u"\"A1\" não é um número inteiro");
}

TEST(Encoding, TheCodePageGivesOneBytePerCharacter) {
    EXPECT_EQ(ToAnsi(u"ç€–Ω😀"), "\xE7\x80\x96???");
    EXPECT_EQ(FromAnsi("\xE7\x80\x96"), u"ç€–");
}

// A host's text is widened up to its end, its first byte with the high bit set or the end of the room, wherever
// they stand; what it widened reads as the code page reads it.
TEST(Encoding, ASCIIIsWidenedUpToTheFirstOtherByteOrTheEndOfTheRoom) {
    const struct {
        const char* text;
        std::size_t room;
        std::size_t widened;
    } cases[] = {
        {"", 8, 0},
        {"SP", 8, 2},
        {"15/03/2027", 16, 10},
        {"Maria da Concei\xE7\xE3o", 32, 15},
        {"\xE7", 8, 0},
        {"S\xE3o Paulo", 16, 1},
        {"15/03/2027", 10, 10},
        {"15/03/2027", 4, 4},
        {"Av. Paulista\x80", 16, 12},
    };
    for (const auto& [text, room, widened] : cases) {
        std::array<char16_t, 32> characters{};
        ASSERT_EQ(WidenAscii(text, std::span(characters).first(room)), widened) << text;
        EXPECT_EQ(TextView(characters.data(), widened), FromAnsi(std::string_view(text).substr(0, widened))) << text;
        EXPECT_EQ(characters[widened], u'\0') << text;  // nothing written past them
    }
}

TEST(Encoding, Utf8SurvivesAndMalformedInputIsReplaced) {
    EXPECT_EQ(ToUtf8(u"aç€😀"), "a\xC3\xA7\xE2\x82\xAC\xF0\x9F\x98\x80");
    EXPECT_EQ(FromUtf8("a\xC3\xA7\xE2\x82\xAC\xF0\x9F\x98\x80"), u"aç€😀");
    EXPECT_EQ(FromUtf8("\xE7o\xE0\x80\xAF\xC3"), u"\uFFFDo\uFFFD\uFFFD");
    EXPECT_EQ(ToUtf8(Text{0xD83D, u'a'}), "\xEF\xBF\xBD\x61");
}

TEST(Encoding, AFileFollowsItsByteOrderMark) {
    using namespace std::string_view_literals;
    for (const auto bytes : {"\xE7o"sv, "\xEF\xBB\xBF\xC3\xA7o"sv, "\xFF\xFE\xE7\0o\0"sv, "\xFE\xFF\0\xE7\0o"sv}) {
        EXPECT_EQ(DecodeFileText(bytes), u"ço");
    }
}

// Without a mark, a file is UTF-8 only when every byte of it is: one byte of the code page makes it all code page.
TEST(Encoding, AFileWithoutAMarkIsUtf8OnlyWhenItIsValidUtf8) {
    using namespace std::string_view_literals;
    EXPECT_EQ(DecodeFileText("Pre\xC3\xA7o \xE2\x82\xAC \xF0\x9F\x98\x80 \xEF\xBF\xBD"sv), u"Preço € 😀 \uFFFD");
    EXPECT_EQ(DecodeFileText("Pre\xC3\xA7o \xE7"sv), u"PreÃ§o ç");
    EXPECT_EQ(DecodeFileText("\xC3"sv), u"Ã");
    EXPECT_EQ(DecodeFileText("\xE0\x80\xAF \xED\xA0\x80"sv), u"à€¯ í\u00A0€");  // overlong; a surrogate
    EXPECT_EQ(DecodeFileLines("Pre\xC3\xA7o"sv), Lines{u"PreÃ§o"});             // a bank's file keeps its code page
    EXPECT_EQ(EnsureUtf8("Pre\xC3\xA7o"), "Pre\xC3\xA7o");
    EXPECT_EQ(EnsureUtf8("Pre\xE7o"), "Pre\xC3\xA7o");
}

/// The lines as a walk over them reads them; the cursor's length and characters, read without decoding the line, must
/// agree with the line that it decodes.
Lines Walked(const FileLines& lines) {
    Lines walked;
    Text buffer;
    for (FileLines::Cursor at = lines.First(); !at.AtEnd(); at.Next()) {
        const TextView line = at.Read(buffer);
        EXPECT_EQ(at.Size(), line.size());
        for (std::size_t i = 0; i < line.size(); ++i) EXPECT_EQ(at[i], line[i]) << i;
        EXPECT_EQ(at.Blank(), Trim(line).empty());
        walked.emplace_back(line);
    }
    return walked;
}

/// The lines as a second pass reads them, moved by the strides that a first pass took.
Lines Followed(const FileLines& lines) {
    std::vector<std::uint16_t> strides;
    for (FileLines::Cursor at = lines.First(); !at.AtEnd(); at.Next()) strides.push_back(at.Stride());
    Lines followed;
    Text buffer;
    FileLines::Cursor at = lines.First();
    for (std::size_t i = 0; i < strides.size(); ++i) {
        if (i > 0) at.Follow(strides[i]);
        followed.emplace_back(at.Read(buffer));
    }
    return followed;
}

/// The `lines` of a bank's file of these bytes, in the code page, under a UTF-8 mark, and as lines decoded already.
template <typename Check>
void InEveryForm(std::string_view bytes, const Lines& lines, Check check) {
    check(FileLines(bytes));
    const std::string marked = "\xEF\xBB\xBF" + ToUtf8(FromAnsi(bytes));
    check(FileLines(marked));
    const std::vector<TextView> views(lines.begin(), lines.end());
    check(FileLines(std::span(views)));
}

// CR CR LF, the line break of a file sent twice through a text-mode transfer, is one break; a lone CR is one too, so
// two of them hold an empty line. A file in the code page is decoded a line at a time, one with a mark whole, to the
// same lines.
TEST(Encoding, AFileSplitsIntoTheSameLinesWhateverItsForm) {
    using namespace std::string_view_literals;
    const struct {
        std::string_view Bytes;
        Lines Expected;
    } cases[] = {
        {""sv, {}},
        {"a\r\nb\nc\rd"sv, {u"a", u"b", u"c", u"d"}},
        {"a\r\r\nb\r\r\n"sv, {u"a", u"b"}},
        {"a\r\rb"sv, {u"a", u"", u"b"}},
        {"a\n\r\n\n"sv, {u"a", u"", u""}},
        {"\xE7\xE3o \x80\r\n \t\x1A"sv, {u"ção €", u" \t\x1A"}},
    };
    for (const auto& [bytes, expected] : cases) {
        InEveryForm(bytes, expected, [&](const FileLines& lines) {
            EXPECT_EQ(lines.empty(), expected.empty());
            EXPECT_EQ(Walked(lines), expected) << ToUtf8(FromAnsi(bytes));
            EXPECT_EQ(Followed(lines), expected) << ToUtf8(FromAnsi(bytes));
        });
    }
}

// Records as long as a return's, and longer, after every kind of line break: a pass that follows the lines by where
// the first found them reads each whole, from its first character, and no more.
TEST(Encoding, ASecondPassByTheFirstOnesStridesReadsTheSameLines) {
    const Lines expected{Text(400, u'1'), Text(240, u'2'), u"", Text(513, u'3'), u"", Text(1, u'4'), Text(399, u'5')};
    const std::string bytes = ToAnsi(expected[0]) + "\r\r\n" + ToAnsi(expected[1]) + "\r\n\n" + ToAnsi(expected[3]) +
                              "\r\r" + ToAnsi(expected[5]) + "\n" + ToAnsi(expected[6]);
    InEveryForm(bytes, expected, [&](const FileLines& lines) { EXPECT_EQ(Followed(lines), expected); });
}

// A line is read blank-filled to a width, in a buffer that a longer line filled before; past the last line, as empty.
TEST(Encoding, AFilesLineIsFilledToAWidthWithBlanksAlone) {
    InEveryForm("abcdef\r\nab", {u"abcdef", u"ab"}, [](const FileLines& lines) {
        Text buffer;
        FileLines::Cursor at = lines.First();
        EXPECT_EQ(at.Read(buffer, 4), u"abcdef");
        at.Next();
        EXPECT_EQ(at.Read(buffer, 4), u"ab  ");
        at.Next();
        ASSERT_TRUE(at.AtEnd());
        EXPECT_EQ(at.Read(buffer, 3), u"   ");
        EXPECT_EQ(at.Size(), 0U);
        at.Next();
        EXPECT_TRUE(at.AtEnd());
    });
}

}  // namespace
}  // namespace pelmo
