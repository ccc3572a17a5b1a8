#include "platform/ini/MemIniFile.h"

#include "platform/files/Files.h"
#include "support/Support.h"

namespace pelmo {
namespace {

TEST(MemIniFile, FindsTheFirstOfEachNameWhateverItsCaseAndLineEnds) {
    const TMemIniFile ini(u"a=0\n [ Um ] ; first\r Chave = a=b; c \r\nCHAVE=2\n;b=1\nvazio=\nsolto\n[UM]\nc=3");
    const IniSection* section = ini.FindSection(u"uM");
    ASSERT_NE(section, nullptr);
    EXPECT_EQ(section->ReadString(u"chave"), u"a=b; c");
    EXPECT_EQ(section->ReadString(u"vazio", u"fallback"), u"");
    for (TextView absent : {u"a", u";b", u"solto", u"c", u""}) EXPECT_FALSE(section->Find(absent)) << ToUtf8(absent);
    EXPECT_EQ(ini.FindSection(u"Dois"), nullptr);
}

TEST(MemIniFile, AValueOfTheWrongFormGivesTheFallback) {
    const TMemIniFile ini(
        u"[s]\nn=-12\nhex=0X1f\nbad=0x1g\nbig=99999999999\nword=true\nsum=1234,56\npoint=1.5\nday=29/02/2024\nnoday=30/02/2024");
    const IniSection& s = *ini.FindSection(u"s");
    EXPECT_EQ(s.ReadInteger(u"n"), -12);
    EXPECT_EQ(s.ReadInteger(u"hex"), 31);
    for (TextView key : {u"bad", u"big", u"sum", u"absent"}) EXPECT_EQ(s.ReadInteger(key, 7), 7) << ToUtf8(key);
    EXPECT_TRUE(s.ReadBool(u"n"));
    EXPECT_FALSE(s.ReadBool(u"word"));
    EXPECT_EQ(s.ReadCurrency(u"sum"), 1234.56_brl);
    EXPECT_EQ(s.ReadCurrency(u"point", 9_brl), 9_brl);
    EXPECT_EQ(s.ReadDate(u"day"), EncodeDate(2024, 2, 29));
    EXPECT_FALSE(s.ReadDate(u"noday").IsSet());
}

TEST(MemIniFile, ARewriteKeepsWhatItDoesNotTouchAndNoValueAddsALine) {
    const TempDirectory directory;
    TMemIniFile ini(u"; top\n[Gone]\nx=1\n[Kept]\n; why\nNome = old\nz = 1\n[gone]\ny=2");
    ini.EraseSectionsIf([](TextView name) { return SameText(name, u"GONE"); });
    ini.Section(u"KEPT").WriteString(u"Nome", u"João\r\n[Evil]\nk=v\r");
    ini.Section(u"Gone").WriteCurrency(u"Valor", 150.5_brl);
    ini.SaveToFile(directory / u"a.ini");

    EXPECT_EQ(ReadAllBytes(directory / u"a.ini"),
              "; top\r\n\r\n[Kept]\r\n; why\r\nNome=Jo\xE3o [Evil] k=v \r\nz = 1\r\n\r\n[Gone]\r\nValor=150,5\r\n\r\n");
}

TEST(MemIniFile, TheLoaderTakesTextOrAFileName) {
    const TempDirectory directory;
    const Text file = directory / u"ação.ini";
    for (const char* bytes : {"[s]\nk=S\xE3o", "\xEF\xBB\xBF[s]\nk=S\xC3\xA3o"}) {
        WriteAllBytes(file, bytes);
        EXPECT_EQ(LoadIniFromTextOrFile(file).Section(u"s").ReadString(u"k"), u"São");
    }
    EXPECT_EQ(LoadIniFromTextOrFile(u"\uFEFF[s]\nk=São").Section(u"s").ReadString(u"k"), u"São");

    EXPECT_EQ(ErrorOf([] { LoadIniFromTextOrFile(u"nenhum.ini"); }), u"Arquivo: nenhum.ini não encontrado.");
    for (TextView neither : {u"", u"Nome=a\nUF=SP"}) {
        EXPECT_EQ(ErrorOf([&] { LoadIniFromTextOrFile(neither); }), u"String INI informada não é válida.");
    }
}

}  // namespace
}  // namespace pelmo
