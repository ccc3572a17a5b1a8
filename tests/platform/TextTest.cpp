#include "platform/text/Text.h"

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

}  // namespace
}  // namespace pelmo
