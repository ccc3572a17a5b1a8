/*
 * Covers INI text from parsing to saving: finding sections and keys, turning values into typed
 * ones, naming the place of a bad value, and rewriting. A TMemIniFile hands out IniSection
 * objects, whose typed reads take the key and an optional fallback. Numbers and dates follow
 * Formats(), which is shared state, so the tests that read them hold a ScopedValue over it for as
 * long as they parse. Loading accepts either the INI text itself or the name of a file.
 */
#include "platform/ini/MemIniFile.h"

#include "platform/ScopedValue.h"
#include "platform/files/Files.h"
#include "platform/values/FormatSettings.h"
#include "support/Support.h"

namespace pelmo {
namespace {

TEST(MemIniFile, FindsTheFirstOfEachNameWhateverItsCaseAndLineEnds) {
    // Mixes line ends: a lone CR, a CRLF and a lone LF each end a line. The key ends at the first
    // '=', so "Chave = a=b; c" gives "a=b; c", in which the semicolon starts no comment.
    const TMemIniFile ini(u"a=0\n [ Um ] ; first\r Chave = a=b; c \r\nCHAVE=2\n;b=1\nvazio=\nsolto\n[UM]\nc=3");
    const IniSection* section = ini.FindSection(u"uM");
    ASSERT_NE(section, nullptr);
    EXPECT_EQ(section->ReadString(u"chave"), u"a=b; c");
    EXPECT_EQ(section->ReadString(u"vazio", u"fallback"), u"");
    // None of these is a key here: "a" stands before any section, ";b" is a comment, "solto" has
    // no '=', and "c" belongs to the second [UM], which is not merged into the first.
    for (TextView absent : {u"a", u";b", u"solto", u"c", u""}) EXPECT_FALSE(section->Find(absent)) << ToUtf8(absent);
    EXPECT_EQ(ini.FindSection(u"Dois"), nullptr);
}

TEST(MemIniFile, AnAbsentOrEmptyValueGivesTheFallback) {
    const ScopedValue brazilian(Formats(), {});
    const TMemIniFile ini(u"[s]\nn=-12\nhex=0X1f\nsum=1234,56\nday=29/02/2024\nempty=  ");
    const IniSection& s = *ini.FindSection(u"s");
    EXPECT_EQ(s.ReadInteger(u"n"), -12);
    EXPECT_EQ(s.ReadInteger(u"hex"), 31);
    EXPECT_TRUE(s.ReadBool(u"n"));
    EXPECT_EQ(s.ReadCurrency(u"sum"), 1234.56_brl);
    EXPECT_DOUBLE_EQ(s.ReadFloat(u"sum"), 1234.56);
    EXPECT_EQ(s.ReadDate(u"day"), EncodeDate(2024, 2, 29));
    // A value of blanks counts as absent for the typed reads, but ReadString, checked last, gives
    // it as an empty text instead of the fallback.
    for (TextView key : {u"empty", u"absent"}) {
        EXPECT_EQ(s.ReadInteger(key, 7), 7);
        EXPECT_TRUE(s.ReadBool(key, true));
        EXPECT_EQ(s.ReadFloat(key, 2.5), 2.5);
        EXPECT_EQ(s.ReadCurrency(key, 9_brl), 9_brl);
        EXPECT_EQ(s.ReadDate(key, EncodeDate(2024, 1, 2)), EncodeDate(2024, 1, 2));
    }
    EXPECT_EQ(s.ReadString(u"empty", u"fallback"), u"");
}

// The form is the user's: a Brazilian Windows writes 1234,56 and 31/12/2027, an American one 1234.56 and 12/31/2027.
TEST(MemIniFile, AValueOfTheWrongFormIsAnErrorThatSaysWhereAndWhat) {
    using Read = void (*)(const IniSection&);
    // These lambdas capture nothing, so they convert to the plain function pointers that the table
    // holds.
    const Read integer = [](const IniSection& s) { s.ReadInteger(u"Chave"); };
    const Read boolean = [](const IniSection& s) { s.ReadBool(u"Chave"); };
    const Read number = [](const IniSection& s) { s.ReadFloat(u"Chave"); };
    const Read amount = [](const IniSection& s) { s.ReadCurrency(u"Chave"); };
    const Read date = [](const IniSection& s) { s.ReadDate(u"Chave"); };
    // The section is looked up in another case than the file's, and the key is written in another
    // case than the reads ask for. The message shows the section as the file spells it and the key
    // as the caller does.
    const auto errorOf = [](TextView value, Read read) {
        const TMemIniFile ini(u"[Titulo1]\nchave=" + value);
        return ErrorOf([&] { read(*ini.FindSection(u"titulo1")); });
    };
    // Besides plain nonsense, the table refuses an integer beyond 32 bits, thousands separators,
    // exponents, the other country's decimal separator and a day that its month lacks.
    const struct {
        TextView value;
        Read read;
        TextView cause;
    } brazilian[] = {
        {u"0x1g", integer, u"não é um número inteiro"},
        {u"99999999999", integer, u"não é um número inteiro"},
        {u"1,5", integer, u"não é um número inteiro"},
        {u"true", boolean, u"não é um número inteiro: 0 para não, outro para sim"},
        {u"2.5", number, u"não é um número como 2,5"},
        {u"100.00", amount, u"não é um valor como 1234,56"},
        {u"1.234,56", amount, u"não é um valor como 1234,56"},
        {u"1e3", amount, u"não é um valor como 1234,56"},
        {u"25E-1", number, u"não é um número como 2,5"},
        {u"30/02/2024", date, u"não é uma data válida como 31/12/2027"},
        {u"2024-02-29", date, u"não é uma data válida como 31/12/2027"},
    };
    const ScopedValue settings(Formats(), {});
    for (const auto& c : brazilian) {
        EXPECT_EQ(errorOf(c.value, c.read), u"Seção [Titulo1], chave Chave, valor \"" + c.value + u"\": " + c.cause);
    }

    // Takes over from the Brazilian settings above: "100,00" is now refused, and the example
    // inside the message changes its form too.
    const ScopedValue american(Formats(), {.ShortDateFormat = u"m/d/yyyy", .DecimalSeparator = u'.'});
    EXPECT_EQ(errorOf(u"100,00", amount),
              u"Seção [Titulo1], chave Chave, valor \"100,00\": não é um valor como 1234.56");
    EXPECT_TRUE(Contains(errorOf(u"29/02/2024", date), u"não é uma data válida como 12/31/2027"));
    // ErrorOf gives this text when nothing was thrown.
    EXPECT_EQ(errorOf(u"100.5", amount), u"(no error)");
    EXPECT_EQ(errorOf(u"1.5e2", amount), u"Seção [Titulo1], chave Chave, valor \"1.5e2\": não é um valor como 1234.56");
}

TEST(MemIniFile, AnErrorInStoringAValueSaysWhereItCameFrom) {
    const TMemIniFile ini(u"[Conta]\nConta=123");
    const IniSection& conta = *ini.FindSection(u"Conta");
    const auto refuse = [](IniValue) { throw Exception(u"Recusada."); };
    EXPECT_EQ(ErrorOf([&] { conta.Read(u"Conta", refuse); }), u"Seção [Conta], chave Conta, valor \"123\": Recusada.");
    // The key is absent, yet the storing function still runs; its error then names no value.
    EXPECT_EQ(ErrorOf([&] { conta.Read(u"Agencia", refuse); }), u"Seção [Conta], chave Agencia: Recusada.");
}

TEST(MemIniFile, ARewriteKeepsWhatItDoesNotTouchAndNoValueAddsALine) {
    const TempDirectory directory;
    TMemIniFile ini(u"; top\n[Gone]\nx=1\n[Kept]\n; why\nNome = old\nz = 1\n[gone]\ny=2");
    // Matches without regard to case, so both [Gone] and [gone] go, with their keys.
    ini.EraseSectionsIf([](TextView name) { return SameText(name, u"GONE"); });
    // Each line end inside the value becomes one blank, CRLF counting as one, so "[Evil]" stays
    // part of the value and opens no section.
    ini.Section(u"KEPT").WriteString(u"Nome", u"João\r\n[Evil]\nk=v\r");
    // The section was erased above, so asking for it makes a new one at the end of the file.
    ini.Section(u"Gone").WriteCurrency(u"Valor", 150.5_brl);
    ini.SaveToFile(directory / u"a.ini");

    // The untouched "z = 1" keeps its blanks, while the rewritten "Nome = old" loses them. Saving
    // uses CRLF and one byte for "ã".
    EXPECT_EQ(ReadAllBytes(directory / u"a.ini"),
              "; top\r\n\r\n[Kept]\r\n; why\r\nNome=Jo\xE3o [Evil] k=v \r\nz = 1\r\n\r\n[Gone]\r\nValor=150,5\r\n\r\n");
}

TEST(MemIniFile, TheLoaderTakesTextOrAFileName) {
    const TempDirectory directory;
    const Text file = directory / u"ação.ini";
    // The same text as single-byte characters, as UTF-8 with a byte order mark, and as UTF-8
    // without one.
    for (const char* bytes : {"[s]\nk=S\xE3o", "\xEF\xBB\xBF[s]\nk=S\xC3\xA3o", "[s]\nk=S\xC3\xA3o"}) {
        WriteAllBytes(file, bytes);
        EXPECT_EQ(LoadIniFromTextOrFile(file).Section(u"s").ReadString(u"k"), u"São");
    }
    EXPECT_EQ(LoadIniFromTextOrFile(u"\uFEFF[s]\nk=São").Section(u"s").ReadString(u"k"), u"São");

    EXPECT_EQ(ErrorOf([] { LoadIniFromTextOrFile(u"nenhum.ini"); }), u"Arquivo: nenhum.ini não encontrado.");
    EXPECT_EQ(ErrorOf([&] { LoadIniFromTextOrFile(directory.Path()); }),
              u"Arquivo: " + directory.Path() + u" é uma pasta, não um arquivo.");  // it exists, but is no run
    // An empty text, or several lines without a section, is taken neither as INI text nor as a
    // file's name, so the error differs from that of a missing file.
    for (TextView neither : {u"", u"Nome=a\nUF=SP"}) {
        EXPECT_EQ(ErrorOf([&] { LoadIniFromTextOrFile(neither); }), u"String INI informada não é válida.");
    }
}

}  // namespace
}  // namespace pelmo
