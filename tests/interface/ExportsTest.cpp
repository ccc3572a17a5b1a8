// The ten functions, called in the shared library as a host calls them. Arguments are in code page 1252.

#include <sys/stat.h>

#include <array>
#include <atomic>
#include <cfenv>
#include <climits>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <fstream>
#include <random>
#include <regex>
#include <thread>
#include <tuple>

#include "PelmoBoleto.h"
#include "interface/Names.h"
#include "platform/files/Files.h"
#include "support/Samples.h"
#include "support/Support.h"

namespace pelmo {
namespace {

constexpr TextView kOk = u"OK";
constexpr const char* kNoDate = "30/12/1899";
// Agency 1234, account 12345, wallet 09, R$ 150,50 due on 15 March 2027, for nosso número 42 and 43.
constexpr TextView kSlip42 =
    u"23793175100000150501234090000000004200123450|23791.23405 90000.000001 42001.234501 3 17510000015050";
constexpr TextView kSlip43 =
    u"23791175100000150501234090000000004300123450|23791.23405 90000.000001 43001.234509 1 17510000015050";

/// The text arguments of a function, which a test changes by their position, counted from 1.
template <std::size_t N>
using Texts = std::array<const char*, N>;
using Changes = std::initializer_list<std::pair<int, const char*>>;

template <std::size_t N>
Texts<N> With(Texts<N> texts, Changes changes) {
    for (const auto& [position, text] : changes) texts.at(position - 1) = text;
    return texts;
}

Text Banco(const char* tipo, int tamanhoNossoNumero = 0) {
    return BOL_Banco(tipo, "Outro", "Ouvidoria", tamanhoNossoNumero, 999, 9);
}

Text Cedente(Changes changes = {}) {
    // clang-format off
    constexpr Texts<22> kUsual = {
        "1234", "5", "Centro", "tcSimples", "01001-000", "Santos", "11222333000181", "4567890", "77", "Sala 2", "12345",
        "6", "888", "Rua Direita", "1", "Padaria", "100", "tbCliEmite", "3333-4444", "tctRegistrada", "pJuridica", "SP"};
    // clang-format on
    return std::apply(BOL_Cedente, With(kUsual, changes));
}

/// The other amounts: interest a day, discount, rebate and fine.
using Amounts = std::array<BOL_Currency, 4>;

Text NovoTitulo(Changes changes = {}, BOL_Currency valor = 150'5000, Amounts others = {3300, 1'2500, 7'0700, 2'5000}) {
    // clang-format off
    constexpr Texts<26> kUsual = {
        "01/03/2027", "15/03/2027", "NF-1", "DM", "atSim", "02/03/2027", "9", "42", "Jos\351", "11.444.777/0001-61",
        "Rua A", "10", "Gonzaga", "Santos", "SP", "11010-000", "Banco", "16/03/2027", "10/03/2027", "not a date",
        kNoDate, "Um\r\nDois", "ignored", "07", "08", "pJuridica"};
    // clang-format on
    return std::apply(BOL_NovoTitulo, std::tuple_cat(With(kUsual, changes), std::tuple(valor), others));
}

using Columns = std::initializer_list<std::pair<int, TextView>>;

std::string Record(int length, Columns columns) {
    Text record = SpaceString(length);
    for (const auto& [first, text] : columns) record.replace(first - 1, text.size(), text);
    return ToAnsi(record + kLineBreak);
}

void ExpectColumns(TextView record, Columns columns) {
    for (const auto& [first, text] : columns) {
        EXPECT_EQ(Text(MidText(record, first, static_cast<int>(text.size()))), Text(text)) << "at column " << first;
    }
}

/// A CNAB 400 return: title 42 is paid, 43 confirmed, and 44 written off with the amount given.
std::string Return400(TextView thirdAmount = u"0000000015050") {
    const auto detail = [](TextView number, TextView occurrence, TextView amount, TextView paid) {
        // clang-format off
        return Record(400, {{1, u"10211222333000181   00090123400123456"}, {71, number}, {109, occurrence},
                            {117, u"NF-0000001"}, {147, u"150327"}, {153, amount}, {176, u"0000000000235"},
                            {241, u"0000000000125"}, {254, paid}, {296, u"170327"}});
        // clang-format on
    };
    return Record(400, {{1, u"02RETORNO01COBRANCA       00000000000004567890"}, {77, u"237"}}) +
           detail(u"00000000042", u"06", u"0000000015050", u"0000000014925") +
           detail(u"00000000043", u"02", u"0000000015050", u"            0") +
           detail(u"00000000044", u"09", thirdAmount, u"0000000000000") + Record(400, {{1, u"9"}});
}

template <typename Call>
Text ShownBy(Call call) {
    testing::internal::CaptureStderr();
    call();
    return FromUtf8(testing::internal::GetCapturedStderr());
}

template <typename Enum, std::size_t N>
TextView Names(const Name<Enum> (&names)[N], Enum value) {
    for (const auto& [text, each] : names) {
        if (each == value) return text;
    }
    return {};
}

class Exports : public testing::Test {
protected:
    Exports() {
        EXPECT_EQ(BOL_LimparBoletos(), kOk);
        EXPECT_EQ(Banco("cobNenhum"), kOk);
        EXPECT_EQ(Banco("cobBradesco"), kOk);
        EXPECT_EQ(Cedente(), kOk);
        EXPECT_EQ(Boleto(), kOk);
    }

    Text Boleto(Changes changes = {}) const {
        const Texts<10> usual = {"", "", folder_.c_str(), "", "True", "CNAB400", "0", "mar\347o.rem", "", ""};
        return std::apply(BOL_Boleto, std::tuple_cat(With(usual, changes), std::tuple(1)));
    }

    /// Chooses the bank and describes the sample's beneficiary of it, with the usual name, address and CNPJ.
    void UseBank(TOrvoTipoCobranca tipo) {
        const Sample& sample = SampleOf(tipo);
        const auto ansi = [&](TextView text) { return texts_.emplace_back(ToAnsi(text)).c_str(); };
        ASSERT_EQ(Banco(ansi(Names(kTiposCobranca, tipo))), kOk);
        Cedente({{1, ""}, {11, ""}});  // an unchanged agency or account keeps the last bank's size
        ASSERT_EQ(Cedente({{1, ansi(sample.Agencia)},
                           {2, ansi(sample.AgenciaDigito)},
                           {8, ansi(sample.CodigoCedente)},
                           {9, ansi(sample.CodigoTransmissao)},
                           {11, ansi(sample.Conta)},
                           {12, ansi(sample.ContaDigito)},
                           {13, ansi(sample.Convenio)},
                           {15, ansi(sample.Modalidade)}}),
                  kOk);
    }

    Lines Remittance() const {
        EXPECT_EQ(BOL_GerarRemessa(7), kOk);
        return SplitLines(FromAnsi(ReadAllBytes(directory_ / u"cobrança/março.rem")));
    }

    Text LerRetorno(std::string_view bytes) const {
        const Text path = directory_ / u"liquidação.ret";
        WriteAllBytes(path, bytes);
        return BOL_LerRetorno(ToAnsi(path).c_str());
    }

    const TempDirectory directory_;
    const std::string folder_ = ToAnsi(directory_ / u"cobrança");
    std::deque<std::string> texts_;
};

TEST(SharedLibrary, ExportsOnlyTheTenFunctions) {
    std::FILE* nm = popen("nm --dynamic --defined-only --format=just-symbols '" SHARED_LIBRARY "'", "r");
    std::string names(4096, '\0');
    names.resize(std::fread(names.data(), 1, names.size(), nm));
    EXPECT_EQ(pclose(nm), 0);
    EXPECT_EQ(names,
              "BOL_Banco\nBOL_Boleto\nBOL_Cedente\nBOL_DadosTitulo\nBOL_DadosUltimoTitulo\nBOL_GerarRemessa\n"
              "BOL_Imprimir\nBOL_LerRetorno\nBOL_LimparBoletos\nBOL_NovoTitulo\n");
}

TEST(SharedLibrary, AHostMayStartWithAnyFunction) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");  // a new process, in which nothing has been called
    EXPECT_EXIT(std::exit(NovoTitulo({{8, ""}}) != kOk), testing::ExitedWithCode(0), "");
}

TEST_F(Exports, EachTitleAnswersItsOwnSeventeenFields) {
    ASSERT_EQ(NovoTitulo(), kOk);
    ASSERT_EQ(NovoTitulo({{8, "43"}, {9, "A|B \200"}}), kOk);
    EXPECT_EQ(Text(BOL_DadosTitulo(0)),
              u"OK|00000000042|NF-1|150,5|0|" + kSlip42 +
                  u"|1234-5/0012345-6|00000000042|09|0|02-Entrada Confirmada|02|José|1,25|30/12/1899|30/12/1899|0");
    EXPECT_TRUE(Contains(BOL_DadosUltimoTitulo(), kSlip43 + u"|1234-5/0012345-6|09/00000000043-7|09|"));
    EXPECT_TRUE(Contains(BOL_DadosUltimoTitulo(), u"|A|B €|"));
}

// A text argument arrives whole at every length, short or long, and wherever its first byte beyond ASCII stands: the
// euro sign is where code page 1252 differs from Latin-1.
TEST_F(Exports, ATextArgumentArrivesWholeWhereverItsFirstByteBeyondASCIIStands) {
    for (const std::size_t size : {1, 63, 64, 65, 200}) {
        for (const std::size_t accent : {std::size_t{0}, size / 2, size - 1, size}) {
            std::string name(size, 'M');
            Text expected(size, u'M');
            if (accent < size) {
                name[accent] = '\200';
                expected[accent] = u'€';
            }
            ASSERT_EQ(NovoTitulo({{9, name.c_str()}}), kOk) << size << " " << accent;
            EXPECT_TRUE(Contains(BOL_DadosUltimoTitulo(), u"|" + expected + u"|")) << size << " " << accent;
        }
    }
}

// The answer right after a title is added takes the barcode that its check built; any call between, of whatever kind,
// and the answer is built anew, from the beneficiary as it is then.
TEST_F(Exports, TheLastTitlesAnswerFollowsWhatChangedAfterItWasAdded) {
    // Account 12345-6 in kSlip42; with account 54321 the modulo 11 of the other 43 digits gives check digit 5.
    constexpr TextView kOtherAccount = u"23795175100000150501234090000000004200543210|";
    ASSERT_EQ(NovoTitulo(), kOk);
    EXPECT_TRUE(Contains(BOL_DadosUltimoTitulo(), kSlip42));
    ASSERT_EQ(NovoTitulo(), kOk);
    ASSERT_EQ(Cedente({{11, "54321"}}), kOk);
    EXPECT_TRUE(Contains(BOL_DadosUltimoTitulo(), kOtherAccount));

    ASSERT_EQ(Cedente(), kOk);
    ASSERT_EQ(NovoTitulo(), kOk);
    EXPECT_TRUE(Contains(BOL_DadosTitulo(0), kSlip42));
    ASSERT_EQ(Cedente({{11, "54321"}}), kOk);
    EXPECT_TRUE(Contains(BOL_DadosUltimoTitulo(), kOtherAccount));
    ASSERT_EQ(NovoTitulo(), kOk);
    EXPECT_EQ(BOL_LimparBoletos(), kOk);
    EXPECT_EQ(Text(BOL_DadosUltimoTitulo()), u"A lista de títulos está vazia");
}

TEST_F(Exports, ArgumentsReachTheCnab400File) {
    ASSERT_EQ(NovoTitulo(), kOk);
    const Lines records = Remittance();
    ASSERT_EQ(records.size(), 4u);
    ExpectColumns(records[0], {{27, u"00000000000004567890PADARIA "}, {77, u"237BRADESCO"}, {111, u"0000007"}});
    ExpectColumns(records[1], {{21, u"00090123400123456"},
                               {66, u"20250000000000429"},
                               {111, u"NF-1      1503270000000015050"},
                               {148, u"01N0103270708"},
                               {161, u"00000000000331003270000000000125"},
                               {206, u"00000000007070211444777000161JOSÉ "},
                               {275, u"RUA A 10 "},
                               {327, u"11010000UM "}});
    ExpectColumns(records[2], {{1, u"2Dois "}});
}

TEST_F(Exports, ArgumentsReachTheCnab240File) {
    ASSERT_EQ(Cedente({{4, "tcCaucionada"}, {7, "529.982.247-25"}, {21, "pFisica"}}), kOk);
    ASSERT_EQ(Boleto({{6, "CNAB240"}}), kOk);
    ASSERT_EQ(NovoTitulo({{21, "20/03/2027"}}), kOk);
    const Lines records = Remittance();
    ASSERT_EQ(records.size(), 7u);
    ExpectColumns(records[0], {{18, u"100052998224725"}, {33, u"000000000000000008880123450000000123456"}});
    ExpectColumns(records[2], {{58, u"3"}, {109, u"A01032027"}, {119, u"16032027"}, {222, u"05"}});
    ExpectColumns(records[3], {{114, u"Gonzaga        11010000Santos         SP"}});
}

// A company registered since July 2026 may have a CNPJ of letters and digits; any other text is no document.
TEST_F(Exports, TakesACNPJOfLettersAndRefusesWhatIsNeitherACPFNorACNPJ) {
    ASSERT_EQ(Cedente({{7, "12.abc.345/01de-35"}}), kOk);
    ASSERT_EQ(NovoTitulo({{10, "AB.CDE.FGH/IJKL-80"}}), kOk);
    const Lines records = Remittance();
    ASSERT_EQ(records.size(), 4u);
    ExpectColumns(records[1], {{219, u"02ABCDEFGHIJKL80JOSÉ "}});

    const Text title = u"Título NF-1 (nosso número 00000000042): ";
    for (const char* documento : {"AB", "CNPJ", "---", "11222333000181x"}) {
        const Text refusal = u"CNPJCPF: \"" + FromAnsi(documento) + u"\" não é um CPF nem um CNPJ";
        EXPECT_EQ(Cedente({{7, documento}}), refusal);
        EXPECT_EQ(NovoTitulo({{10, documento}}), title + refusal);
    }
    EXPECT_EQ(Cedente({{7, "12ABC34501DE36"}}), u"CNPJCPF: \"12ABC34501DE36\" CNPJ inválido.");
    EXPECT_EQ(NovoTitulo({{10, "12ABC34501DE36"}}), title + u"CNPJCPF: \"12ABC34501DE36\" CNPJ inválido.");
    EXPECT_EQ(NovoTitulo({{10, ""}}), kOk);  // a payer without a document, as before
}

// The bank gets the kind of inscription that the document has, whatever Pessoa says: Bradesco refuses a CPF sent as
// a company's.
TEST_F(Exports, WritesThePayersKindOfInscriptionFromTheDocument) {
    BOL_LimparBoletos();
    ASSERT_EQ(NovoTitulo({{10, "529.982.247-25"}, {26, "pJuridica"}}), kOk);
    ASSERT_EQ(NovoTitulo({{8, "43"}, {10, "11.222.333/0001-81"}, {26, "pFisica"}}), kOk);
    ASSERT_EQ(NovoTitulo({{8, "44"}, {10, "11.222.333/0001-81"}, {26, ""}}), kOk);
    Lines kinds;
    for (const Text& record : Remittance()) {
        if (record.starts_with(u"1")) kinds.emplace_back(MidText(record, 219, 16));
    }
    EXPECT_EQ(kinds, (Lines{u"0100052998224725", u"0211222333000181", u"0211222333000181"}));
}

// A call's answer does not hang on the call before it: the number is checked against the kind given, also when it is
// the one already stored.
TEST_F(Exports, ChecksTheBeneficiarysNumberAgainstTheKindEveryTime) {
    ASSERT_EQ(Cedente({{7, "11.222.333/0001-81"}, {21, "pJuridica"}}), kOk);
    EXPECT_EQ(Cedente({{7, "11.222.333/0001-81"}, {21, "pFisica"}}),
              u"CNPJCPF: \"11.222.333/0001-81\" CPF deve ter 11 dígitos. (Apenas números)");
    EXPECT_EQ(Cedente({{7, "529.982.247-25"}, {21, "pFisica"}}), kOk);
    EXPECT_EQ(Cedente({{7, "529.982.247-25"}, {21, "pFisica"}}), kOk);
    EXPECT_EQ(Cedente({{7, "529.982.247-25"}, {21, "pJuridica"}}),
              u"CNPJCPF: \"529.982.247-25\" CNPJ deve ter 14 dígitos. (Apenas números)");
}

// A payer's number goes to the bank as given: one of digits that is neither a whole CPF nor a whole CNPJ would be
// filled with zeros, or cut, into another's document. The check digits are the validator's.
TEST_F(Exports, RefusesAPayersNumberThatIsNeitherACPFNorACNPJ) {
    BOL_LimparBoletos();
    const Text title = u"Título NF-1 (nosso número 00000000042): CNPJCPF: ";
    struct Case {
        const char* documento;
        TextView refusal;
    };
    for (const auto& [documento, refusal] :
         {Case{"123", u"não é um CPF nem um CNPJ"}, Case{"1234567890", u"não é um CPF nem um CNPJ"},
          Case{"123456789012", u"não é um CPF nem um CNPJ"}, Case{"1234567890123456", u"não é um CPF nem um CNPJ"},
          Case{"529.982.247-24", u"CPF inválido."}, Case{"11111111111", u"CPF inválido !"},
          Case{"11.222.333/0001-80", u"CNPJ inválido."}, Case{"00000000000000", u"CNPJ inválido."}}) {
        EXPECT_EQ(NovoTitulo({{10, documento}}), title + u"\"" + FromAnsi(documento) + u"\" " + refusal);
    }
    EXPECT_EQ(Text(BOL_DadosUltimoTitulo()), u"A lista de títulos está vazia");  // none was added
    for (const char* documento : {"529.982.247-25", "52998224725", "11.222.333/0001-81", " 11222333000181 "}) {
        EXPECT_EQ(NovoTitulo({{10, documento}}), kOk) << documento;
    }
}

// With nothing but the arguments that the functions have. The component gives the barcode to compare with, since one
// bank's depends on the current year.
TEST_F(Exports, EveryNamedBankIssuesASlipAndItsRemittances) {
    for (const auto& [name, tipo] : kTiposCobranca) {
        if (tipo == cobNenhum) continue;
        const Sample& sample = SampleOf(tipo);
        SCOPED_TRACE(ToUtf8(name));
        TOrvoBoleto component;
        sample.Configure(component);
        TOrvoTitulo& titulo = sample.AddTitle(component);
        titulo.ValorDesconto = 1.25_brl;  // Mercantil's barcode tells of a discount
        const Text barcode = component.Banco.MontarCodigoBarras(titulo);

        std::deque<std::string> texts;
        const auto ansi = [&](TextView text) { return texts.emplace_back(ToAnsi(text)).c_str(); };
        UseBank(tipo);
        for (const auto layout : {c400, c240}) {
            if (!sample.CanWrite(layout)) continue;
            BOL_LimparBoletos();
            Boleto({{6, layout == c400 ? "CNAB400" : "CNAB240"}});
            EXPECT_EQ(NovoTitulo({{1, "10/03/2024"},
                                  {2, "15/04/2024"},
                                  {6, "15/03/2024"},
                                  {7, ansi(sample.Carteira)},
                                  {8, ansi(sample.NossoNumero)},
                                  {18, "16/04/2024"},
                                  {19, "05/04/2024"},
                                  {24, ""},
                                  {25, ""}},
                                 1234'5600,
                                 // Safra's entry carries the fine in the rebate's columns, and refuses both.
                                 Amounts{3300, 1'2500, tipo == cobBancoSafra ? 0 : 7'0700, 2'5000}),
                      kOk);
            EXPECT_TRUE(Contains(BOL_DadosUltimoTitulo(), u"|" + barcode + u"|"));
            EXPECT_TRUE(Contains(JoinLines(Remittance()), u"0000123456"));
        }
    }
}

TEST_F(Exports, ReadsACnab400ReturnInPlaceOfTheTitles) {
    ASSERT_EQ(NovoTitulo(), kOk);
    ASSERT_EQ(LerRetorno(Return400()), u"OK|3");
    EXPECT_EQ(Text(BOL_DadosTitulo(0)), u"OK|00000000042|NF-0000001|150,5|149,25|" + kSlip42 +
                                            u"|1234-5/0012345-6|00000000042|09|toRetornoLiquidado|"
                                            u"06-Liquidação Normal|06||1,25|17/03/2027|30/12/1899|2,35");
    EXPECT_TRUE(Contains(BOL_DadosTitulo(1), u"|toRetornoRegistroConfirmado|02-Entrada Confirmada|02|"));
    EXPECT_TRUE(Contains(BOL_DadosTitulo(2), u"|0|09-Baixado Automaticamente via Arquivo|09|"));
}

TEST_F(Exports, ReadsACnab240Return) {
    const std::string file =
        Record(240, {{1, u"23700000"}, {18, u"211222333000181"}, {143, u"2"}}) + Record(240, {{1, u"23700011"}}) +
        Record(240,
               {{1, u"2370001300001T 06"}, {38, u"009"}, {46, u"0000000004291"}, {74, u"15032027000000000015050"}}) +
        Record(240, {{1, u"2370001300002U 06"}, {78, u"000000000015100"}, {146, u"17032027"}}) +
        Record(240, {{1, u"23700015"}}) + Record(240, {{1, u"23799999"}});
    ASSERT_EQ(LerRetorno(file), u"OK|1");
    EXPECT_TRUE(Contains(BOL_DadosUltimoTitulo(), u"|150,5|151|" + kSlip42));
    EXPECT_TRUE(Contains(BOL_DadosUltimoTitulo(), u"|toRetornoLiquidado|"));
}

TEST_F(Exports, AnImpossibleBarcodeHidesNoPaymentButFailsForTheHostsOwnTitle) {
    ASSERT_EQ(LerRetorno(Return400(u"0010000000000")), u"OK|3");
    EXPECT_TRUE(Contains(BOL_DadosTitulo(2), u"OK|00000000044|NF-0000001|100000000|0|||1234-5/0012345-6|"));

    // The host's own title of the same amount has no slip, and is refused when it is added.
    ASSERT_EQ(BOL_LimparBoletos(), kOk);
    EXPECT_EQ(NovoTitulo({}, 100'000'000'0000),
              u"Título NF-1 (nosso número 00000000042): O campo ValorDocumento (10 "
              u"dígitos) não comporta o valor 100.000.000,00");
    EXPECT_EQ(Text(BOL_DadosUltimoTitulo()), u"A lista de títulos está vazia");

    // So is one without the wallet that the barcode carries, and it says what to mend.
    const Text shortWallet = NovoTitulo({{7, ""}});
    EXPECT_TRUE(shortWallet.starts_with(u"Título NF-1 (nosso número 00000000042): ")) << ToUtf8(shortWallet);
    EXPECT_TRUE(Contains(shortWallet, u"44 dígitos") && Contains(shortWallet, u"Carteira")) << ToUtf8(shortWallet);

    // A blank wallet gives 44 characters, but no barcode.
    const std::string blankWallet =
        Record(240, {{1, u"23700000"}, {18, u"211222333000181"}, {143, u"2"}}) +
        Record(240, {{1, u"2370001300001T 06"}, {46, u"0000000004291"}, {74, u"15032027000000000015050"}}) +
        Record(240, {{1, u"2370001300002U 06"}}) + Record(240, {{1, u"23799999"}});
    ASSERT_EQ(LerRetorno(blankWallet), u"OK|1");
    EXPECT_TRUE(Contains(BOL_DadosTitulo(0), u"|150,5|0|||1234-5/0012345-6|"));

    // Read in 12 digits, the nosso número has one zero more than the barcode's 11: it is still number 42.
    ASSERT_EQ(Banco("cobBradesco", 12), kOk);
    ASSERT_EQ(LerRetorno(Return400()), u"OK|3");
    EXPECT_TRUE(Contains(BOL_DadosTitulo(0), u"|150,5|149,25|" + kSlip42 + u"|"));
}

TEST_F(Exports, AnUnreadableReturnStillClearsTheList) {
    ASSERT_EQ(NovoTitulo(), kOk);
    EXPECT_EQ(Text(BOL_LerRetorno((folder_ + "/none").c_str())),
              u"Arquivo de retorno não encontrado: " + (directory_ / u"cobrança/none"));
    EXPECT_EQ(Text(BOL_DadosUltimoTitulo()), u"A lista de títulos está vazia");
    EXPECT_EQ(Text(BOL_LerRetorno("")), u"Arquivo de retorno não informado");
    // A message quotes at most 100 characters of a value, however long the path.
    const Text longPath = BOL_LerRetorno(("/" + std::string(100'000, 'x')).c_str());
    EXPECT_TRUE(longPath.starts_with(u"Arquivo de retorno não encontrado: ")) << ToUtf8(longPath.substr(0, 80));
    EXPECT_LT(longPath.size(), 150u);
    EXPECT_TRUE(longPath.ends_with(u"…"));
    EXPECT_EQ(LerRetorno("a letter"),
              (directory_ / u"liquidação.ret") + u"\r\nNão é um arquivo de  Retorno de cobrança CNAB240 ou CNAB400");
}

TEST_F(Exports, AReturnThatCannotBeReadIsNamedWithWhy) {
    ForceDirectories(directory_ / u"pasta.ret");
    EXPECT_EQ(Text(BOL_LerRetorno(ToAnsi(directory_ / u"pasta.ret").c_str())),
              u"Arquivo de retorno " + (directory_ / u"pasta.ret") + u" é uma pasta");
    EXPECT_EQ(Text(BOL_LerRetorno(ToAnsi(directory_ / u"nenhum/x.ret").c_str())),
              u"Arquivo de retorno não encontrado: " + (directory_ / u"nenhum/x.ret"));
    const Text locked = directory_ / u"fechado.ret";
    WriteAllBytes(locked, Return400());
    std::filesystem::permissions(ToUtf8(locked), std::filesystem::perms::none);
    if (std::ifstream(ToUtf8(locked))) GTEST_SKIP() << "this user reads any file";
    EXPECT_EQ(Text(BOL_LerRetorno(ToAnsi(locked).c_str())),
              u"Arquivo de retorno " + locked + u" não pôde ser lido: permissão negada");
}

// A file that is no return is refused by its first line: the rest, however large, is not read. A pipe whose writer
// holds it open shows it: a reader that reads on waits for the writer to let go.
TEST_F(Exports, AReturnIsRefusedByItsFirstLineBeforeTheRestIsRead) {
    const std::string pipe = ToUtf8(directory_ / u"pipe.ret");
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    std::atomic<bool> letGo = false;
    std::thread writer([&] {
        std::ofstream file(pipe, std::ios::binary);
        file << "a letter\r\nand more" << std::flush;
        for (int i = 0; i < 300 && !letGo; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        letGo = true;
    });
    const Text answer = BOL_LerRetorno(pipe.c_str());
    const bool beforeTheEnd = !letGo.exchange(true);
    writer.join();
    EXPECT_EQ(answer, FromUtf8(pipe) + u"\r\nNão é um arquivo de  Retorno de cobrança CNAB240 ou CNAB400");
    EXPECT_TRUE(beforeTheEnd);
}

// A host may read a title back many times; what it reads is what the bank and the beneficiary say at that moment.
TEST_F(Exports, AReadTitleAnswersWhatTheBeneficiaryNowHas) {
    ASSERT_EQ(LerRetorno(Return400()), u"OK|3");
    const Text first = BOL_DadosTitulo(0);
    EXPECT_TRUE(Contains(first, u"|" + kSlip42 + u"|1234-5/0012345-6|"));
    EXPECT_EQ(Text(BOL_DadosTitulo(0)), first);
    ASSERT_EQ(Cedente({{12, "7"}}), kOk);  // the account's digit, which the slip shows beside the account
    EXPECT_TRUE(Contains(BOL_DadosTitulo(0), u"|" + kSlip42 + u"|1234-5/0012345-7|"));
    ASSERT_EQ(Cedente({{1, "4321"}}), kOk);
    EXPECT_FALSE(Contains(BOL_DadosTitulo(0), kSlip42));
    EXPECT_TRUE(Contains(BOL_DadosTitulo(0), u"|4321-5/0012345-6|"));
}

TEST_F(Exports, AnEmptyNameKeepsTheValueAndAnUnknownOneIsNamed) {
    ASSERT_EQ(Boleto({{6, "CNAB240"}}), kOk);
    EXPECT_EQ(Banco(""), kOk);
    EXPECT_EQ(Boleto({{6, nullptr}}), kOk);
    ASSERT_EQ(NovoTitulo({{5, ""}, {26, ""}}), kOk);
    ExpectColumns(Remittance().at(2), {{1, u"237"}, {14, u"P"}, {109, u"N"}});

    // The names that docs/api.md lists with each parameter.
    const std::pair<Text, TextView> refusals[] = {
        {Cedente({{4, "x"}}),
         u"CaracTitulo: \"x\" não é um destes nomes: tcSimples, tcVinculada, tcCaucionada, tcDescontada, tcVendor"},
        {Cedente({{18, "tbBancoPreEmite"}}),
         u"ResponEmissao: \"tbBancoPreEmite\" não é um destes nomes: tbCliEmite, tbBancoEmite, tbBancoReemite, "
         u"tbBancoNaoReemite"},
        {Cedente({{20, "1"}}), u"TipoCarteira: \"1\" não é um destes nomes: tctSimples, tctRegistrada"},
        {Cedente({{21, "pOutras"}}), u"TipoInscricao: \"pOutras\" não é um destes nomes: pFisica, pJuridica"},
        {Boleto({{6, "c240"}}), u"LayoutRemessa: \"c240\" não é um destes nomes: CNAB240, CNAB400"},
        {NovoTitulo({{5, "atSim "}}), u"Aceite: \"atSim \" não é um destes nomes: atSim, atNao"},
        {NovoTitulo({{26, "F"}}), u"Pessoa: \"F\" não é um destes nomes: pFisica, pJuridica"},
    };
    for (const auto& [answer, expected] : refusals) EXPECT_EQ(answer, expected);
    for (const char* bank : {"cobbradesco", "cobDaycoval"}) {
        const Text answer = Banco(bank);
        EXPECT_TRUE(answer.starts_with(u"TipoCobranca: \"" + FromAnsi(bank) +
                                       u"\" não é um destes nomes: cobNenhum, cobBancoDoBrasil, cobSantander, "))
            << ToUtf8(answer);
        EXPECT_TRUE(answer.ends_with(u", cobBancoCECRED, cobCrediSIS")) << ToUtf8(answer);
    }
}

// An account with its digit, an agreement with its own, a digit of two: each is refused by name, in the words of the
// component, before any slip or file is made of it. Blanks around a value are no mistake.
TEST_F(Exports, AnIdentifierTypedWithItsDigitIsRefusedByName) {
    EXPECT_EQ(Cedente({{11, "5829-4"}}), u"Conta: \"5829-4\" deve ter só dígitos; o dígito vai em ContaDigito");
    EXPECT_EQ(Cedente({{1, "0057-1"}}), u"Agencia: \"0057-1\" deve ter só dígitos; o dígito vai em AgenciaDigito");
    EXPECT_EQ(Cedente({{13, "471825-3"}}), u"Convenio: \"471825-3\" deve ter só dígitos");
    EXPECT_EQ(Cedente({{12, "61"}}), u"ContaDigito: \"61\" deve ser um só dígito ou a letra P que o banco usa");
    EXPECT_EQ(Cedente({{2, "5 "}, {12, " 6"}, {11, " 12345 "}, {13, " 888"}}), kOk);
    ASSERT_EQ(NovoTitulo(), kOk);
    EXPECT_TRUE(Contains(BOL_DadosUltimoTitulo(), kSlip42 + u"|1234-5/0012345-6|"));
    ExpectColumns(Remittance().at(1), {{37, u"6"}});
}

// Bradesco's agency has four digits and its account seven: one more is another account, refused by name and size.
TEST_F(Exports, AnAgencyOrAccountTooLongForTheBankIsRefused) {
    EXPECT_EQ(Cedente({{11, "12345678"}}), u"O campo Conta (7 dígitos) não comporta o valor 12345678");
    EXPECT_EQ(Cedente({{1, "01234"}, {11, "12345678"}}), u"O campo Conta (7 dígitos) não comporta o valor 12345678");
    EXPECT_EQ(Cedente({{1, "91234"}}), u"O campo Agencia (4 dígitos) não comporta o valor 91234");
    ASSERT_EQ(Cedente({{1, "001234"}, {11, "000012345"}}), kOk);
    ASSERT_EQ(NovoTitulo(), kOk);
    EXPECT_TRUE(Contains(BOL_DadosUltimoTitulo(), u"|" + kSlip42.substr(0, 44) + u"|"));
}

// A value of the wrong form names the parameter, the value and the form, as Brazilian settings write it.
TEST_F(Exports, ARefusedArgumentIsNamedWithItsValueAndTheFormItNeeds) {
    const std::pair<Text, TextView> refusals[] = {
        {NovoTitulo({{2, "2027-02-10"}}), u"Vencimento: \"2027-02-10\" não é uma data válida como 31/12/2027"},
        {NovoTitulo({{1, "1/3"}}), u"DataDocumento: \"1/3\" não é uma data válida como 31/12/2027"},
        {NovoTitulo({{6, "32/03/2027"}}), u"DataProcessamento: \"32/03/2027\" não é uma data válida como 31/12/2027"},
        {NovoTitulo({{2, ""}}), u"Vencimento: \"\" não é uma data válida como 31/12/2027"},
        // A date that a title may lack is told how to say "none".
        {NovoTitulo({{18, ""}}), u"DataMoraJuros: \"\" não é uma data válida como 31/12/2027; sem data é 30/12/1899"},
        {NovoTitulo({{19, nullptr}}),
         u"DataDesconto: \"\" não é uma data válida como 31/12/2027; sem data é 30/12/1899"},
        {NovoTitulo({{21, "amanh\343"}}), u"DataProtesto: \"amanhã\" não é uma data válida como 31/12/2027"},
        {NovoTitulo({{21, ""}}), u"DataProtesto: \"\" não é uma data válida como 31/12/2027; sem data é 30/12/1899"},
        {Boleto({{1, "2027-02-10"}}), u"DataArquivo: \"2027-02-10\" não é uma data válida como 31/12/2027"},
        {Boleto({{2, "31/02/2027"}}), u"DataCreditoLanc: \"31/02/2027\" não é uma data válida como 31/12/2027"},
        {Boleto({{5, ""}}), u"ImprimirMensagemPadrao: \"\" não é True, False nem um número"},
        {Boleto({{7, "sim"}}), u"LeCedenteRetorno: \"sim\" não é True, False nem um número"},
        {Banco("cobItau", 256), u"TamanhoMaximoNossoNum: 256 não é um tamanho de até 255 dígitos"},
        // A negative amount is refused as such, not at the remittance as too long for its field.
        {NovoTitulo({}, -150'5000), u"ValorDocumento: -150,5 não pode ser negativo"},
        {NovoTitulo({}, 1, {-1, 0, 0, 0}), u"ValorMoraJuros: -0,0001 não pode ser negativo"},
        {NovoTitulo({}, 1, {0, -1'2500, 0, 0}), u"ValorDesconto: -1,25 não pode ser negativo"},
        {NovoTitulo({}, 1, {0, 0, -7'0700, 0}), u"ValorAbatimento: -7,07 não pode ser negativo"},
        {NovoTitulo({}, 1, {0, 0, 0, -2'0000}), u"PercentualMulta: -2 não pode ser negativo"},
    };
    for (const auto& [answer, expected] : refusals) EXPECT_EQ(answer, expected);
    EXPECT_EQ(Banco("cobBradesco", 255), kOk);
    EXPECT_EQ(Boleto({{5, "false"}, {7, "-1"}}), kOk);
}

// A host's run in which a title is refused half-way: it must not reach the remittance as nosso número 0 of R$ 0,00.
TEST_F(Exports, ARefusedTitleLeavesTheListAsItWas) {
    ASSERT_NE(NovoTitulo({{8, "41"}, {2, "2027-02-10"}}), kOk);
    EXPECT_EQ(Text(BOL_DadosUltimoTitulo()), u"A lista de títulos está vazia");
    EXPECT_EQ(ShownBy([] { BOL_GerarRemessa(1); }), u"Lista de Boletos está vazia\n");

    // Refused at every step of its filling: the first argument set, a setter's check, and the last name applied.
    ASSERT_EQ(NovoTitulo(), kOk);
    for (const Changes refused :
         {Changes{{2, "x"}}, Changes{{8, "123456789012"}}, Changes{{21, "x"}}, Changes{{26, "x"}}, Changes{{5, "x"}}}) {
        EXPECT_NE(NovoTitulo(refused), kOk);
    }
    EXPECT_NE(NovoTitulo({{8, "43"}}, -1), kOk);
    EXPECT_TRUE(Contains(BOL_DadosUltimoTitulo(), u"OK|00000000042|NF-1|150,5|"));
    EXPECT_EQ(Text(BOL_DadosTitulo(1)), u"Index: 1 não é um título da lista, de 0 a 0");
    const Lines records = Remittance();
    ASSERT_EQ(records.size(), 4u);  // the header, title 42 and its message's second line, the trailer
    ExpectColumns(records[1], {{66, u"20250000000000429"}});
}

TEST_F(Exports, ARefusedBeneficiaryBankOrRunKeepsAllItHad) {
    ASSERT_EQ(NovoTitulo(), kOk);
    const Text before = BOL_DadosTitulo(0);
    ASSERT_TRUE(Contains(before, u"|" + kSlip42 + u"|1234-5/0012345-6|"));

    // A person's CPF as a company's, after a new agency and before a new account; then a refused last argument.
    EXPECT_EQ(Cedente({{1, "4321"}, {7, "52998224725"}, {11, "999"}}),
              u"CNPJCPF: \"52998224725\" CNPJ deve ter 14 dígitos. (Apenas números)");
    EXPECT_NE(Cedente({{1, "4321"}, {11, "999"}, {16, "Outra"}, {20, "x"}}), kOk);
    // Refused by the bank's layout once every argument went in: a code typed with its digit.
    EXPECT_EQ(Cedente({{1, "4321"}, {8, "4567890-1"}, {16, "Outra"}}),
              u"CodigoCedente: \"4567890-1\" deve ter só dígitos");
    EXPECT_NE(Banco("cobItau", 256), kOk);
    EXPECT_NE(Banco("cobItau "), kOk);
    EXPECT_EQ(Text(BOL_DadosTitulo(0)), before);

    const std::string elsewhere = ToAnsi(directory_ / u"outra");
    EXPECT_NE(Boleto({{3, elsewhere.c_str()}, {6, "CNAB240"}, {8, "x.rem"}, {7, "talvez"}}), kOk);
    EXPECT_NE(Boleto({{3, elsewhere.c_str()}, {6, "CNAB240"}, {2, "2027-02-01"}}), kOk);
    const Lines records = Remittance();  // still CNAB 400, named and placed as before
    ASSERT_EQ(records.size(), 4u);
    EXPECT_EQ(records[0].size(), 400u);
    ExpectColumns(records[0], {{27, u"00000000000004567890PADARIA "}});
    EXPECT_FALSE(FileExists(directory_ / u"outra"));
}

TEST_F(Exports, TheHostMayNarrowTheNossoNumero) {
    ASSERT_EQ(Banco("cobBradesco", 3), kOk);
    ASSERT_EQ(Banco("cobBradesco", 0), kOk);
    EXPECT_EQ(NovoTitulo({{8, "1234"}}), u"NossoNumero: \"1234\" Tamanho Máximo do Nosso Número é: 3");
}

TEST_F(Exports, OnlySomeFunctionsShowTheirError) {
    EXPECT_EQ(ShownBy([] { BOL_GerarRemessa(1); }), u"Lista de Boletos está vazia\n");
    EXPECT_NE(ShownBy([] { BOL_Imprimir(); }), u"");  // without titles, so no viewer opens
    EXPECT_NE(ShownBy([] { BOL_LerRetorno(nullptr); }), u"");
    EXPECT_NE(ShownBy([&] { Boleto({{7, "maybe"}}); }), u"");
    EXPECT_EQ(ShownBy([] {
                  Banco("x");
                  Cedente({{4, "x"}});
                  EXPECT_EQ(Text(BOL_DadosTitulo(INT_MIN)),
                            u"Index: -2147483648 não é um título da lista, que está vazia");
                  BOL_DadosUltimoTitulo();
              }),
              u"");
    EXPECT_NE(ShownBy([] { NovoTitulo({{2, nullptr}}); }), u"");
}

TEST_F(Exports, TheHostsFloatingPointStateNeitherMattersNorChanges) {
    std::feclearexcept(FE_ALL_EXCEPT);
    std::fesetround(FE_DOWNWARD);
    feenableexcept(FE_ALL_EXCEPT);
    const Text added = NovoTitulo();
    const Text fields = BOL_DadosTitulo(0);
    const Text written = BOL_GerarRemessa(1);
    const auto state = std::tuple(fegetexcept(), std::fegetround(), std::fetestexcept(FE_ALL_EXCEPT));
    std::fesetenv(FE_DFL_ENV);

    EXPECT_EQ(state, std::tuple(FE_ALL_EXCEPT, FE_DOWNWARD, 0));
    EXPECT_EQ(added + written, u"OKOK");
    EXPECT_TRUE(Contains(fields, kSlip42));
}

// Most hosts run with the defaults, which a call then need not set: it still gives back the host's flags as they were,
// whatever its own arithmetic raised.
TEST_F(Exports, AHostInTheDefaultsKeepsItsOwnFlags) {
    for (const int hostFlags : {0, FE_INEXACT, FE_DIVBYZERO | FE_INEXACT}) {
        std::fesetenv(FE_DFL_ENV);
        std::feraiseexcept(hostFlags);
        const Text added = NovoTitulo();
        const Text fields = BOL_DadosTitulo(0);
        const Text written = BOL_GerarRemessa(1);
        const int flags = std::fetestexcept(FE_ALL_EXCEPT);
        std::fesetenv(FE_DFL_ENV);
        EXPECT_EQ(flags, hostFlags);
        EXPECT_EQ(added + written, u"OKOK");
        EXPECT_TRUE(fields.starts_with(u"OK|"));
        BOL_LimparBoletos();
    }
}

TEST_F(Exports, ThreadsCallingAtOnceTakeTurnsAndEachKeepsItsOwnAnswer) {
    ASSERT_EQ(NovoTitulo(), kOk);
    ASSERT_EQ(NovoTitulo({{8, "43"}}), kOk);
    constexpr int kAdded = 300;
    std::atomic<int> wrong = 0;
    const auto reader = [&](int index, TextView own) {
        for (int i = 0; i < 4000; ++i) {
            const BOL_Result answer = BOL_DadosTitulo(index);
            std::this_thread::yield();  // another thread's call may come between the answer and its reading
            if (!TextView(answer).starts_with(own)) ++wrong;
        }
    };
    const auto adder = [&] {
        for (int i = 0; i < kAdded; ++i) wrong += NovoTitulo({{8, "44"}}) != kOk;
    };
    const auto writer = [&] {
        for (int i = 0; i < 20; ++i) wrong += Text(BOL_GerarRemessa(7)) != kOk;
    };
    {
        std::jthread first(reader, 0, u"OK|00000000042|"), second(reader, 1, u"OK|00000000043|");
        std::jthread adding(adder), writing(writer);
    }
    EXPECT_EQ(wrong, 0);
    EXPECT_TRUE(TextView(BOL_DadosTitulo(kAdded + 1)).starts_with(u"OK|00000000044|"));
    EXPECT_EQ(Remittance().size(), 2u + 2u * (kAdded + 2));  // each title has its detail and its messages' record
}

TEST_F(Exports, AnyArgumentsGetAnAnswer) {
    std::string everyByte;
    for (int i = 1; i < 1024; ++i) everyByte += static_cast<char>(i % 255 + 1);
    const char* const texts[] = {nullptr, "",     everyByte.c_str(), "-1",         "0",
                                 "\r\n",  "%s%n", "31/12/9999",      "01/01/0001", "99999999999999999999999"};
    const BOL_Currency amounts[] = {0, -1, 150'5000, INT64_MIN, INT64_MAX};
    const int sizes[] = {0, 0, 0, -1, 1, 500, INT_MIN, INT_MAX};
    const int runTexts[] = {1, 2, 4, 5, 6, 7, 9, 10};  // all but the remittance's folder and name

    std::mt19937 random(1);
    const auto any = [&](const auto& values) { return values[random() % std::size(values)]; };
    const auto position = [&](int count) { return static_cast<int>(random() % count) + 1; };
    ShownBy([&] {
        for (int round = 0; round < 2000; ++round) {
            BOL_LimparBoletos();
            for (const Text& answer : {Banco("cobNenhum"), Banco(ToAnsi(any(kTiposCobranca).text).c_str(), any(sizes)),
                                       Cedente({{position(22), any(texts)}}),
                                       Boleto({{6, round % 2 ? "CNAB240" : "CNAB400"}, {any(runTexts), any(texts)}}),
                                       NovoTitulo({{position(26), any(texts)}}, any(amounts)),
                                       Text(BOL_DadosTitulo(any(sizes))), Text(BOL_DadosUltimoTitulo()),
                                       Text(BOL_GerarRemessa(any(sizes))), Text(BOL_LerRetorno(any(texts)))}) {
                EXPECT_FALSE(answer.empty());
            }
        }
    });
}

// A title whose slip the bank could not make is refused when it is added, naming the title and the field, and the run
// keeps only the titles that can be issued: nothing stops the whole run at its print or its remittance.
TEST_F(Exports, ATitleWhoseSlipCannotBeMadeIsRefusedWhenAdded) {
    const Text title = u"Título NF-1 (nosso número 00000000042): ";
    const Text range = u" está fora das datas que o código de barras leva: de 03/07/2000 a 13/10/2049";
    // The due-date factor tells a date only from 1000 on 03/07/2000 to the second cycle's 9999 on 13/10/2049.
    for (const char* due : {"01/01/1970", "31/12/1900", "02/07/2000", "14/10/2049", "01/01/2070"}) {
        EXPECT_EQ(NovoTitulo({{2, due}}), title + u"Vencimento: \"" + FromAnsi(due) + u"\"" + range);
    }
    // A year of two digits is read as the nearest century's, and 70 is far from both cycles.
    const Text twoDigits = NovoTitulo({{2, "01/01/70"}});
    EXPECT_TRUE(twoDigits.starts_with(title + u"Vencimento: \"01/01/") && twoDigits.ends_with(range))
        << ToUtf8(twoDigits);
    EXPECT_EQ(Text(BOL_DadosUltimoTitulo()), u"A lista de títulos está vazia");
    const auto factor = [] {
        const Text answer = BOL_DadosUltimoTitulo();
        std::size_t at = 0;
        for (int field = 0; field < 5; ++field) at = answer.find(u'|', at) + 1;
        return answer.substr(at + 5, 4);  // after the bank, the currency and the check digit
    };
    EXPECT_EQ(NovoTitulo({{1, "01/07/2000"}, {2, "03/07/2000"}, {6, "01/07/2000"}, {18, kNoDate}, {19, kNoDate}}), kOk);
    EXPECT_EQ(factor(), u"1000");
    EXPECT_EQ(NovoTitulo({{2, "13/10/2049"}}), kOk);
    EXPECT_EQ(factor(), u"9999");

    // Itaú's special wallets are not served.
    UseBank(cobItau);
    BOL_LimparBoletos();
    const Text special = NovoTitulo({{7, "107"}});
    EXPECT_TRUE(special.starts_with(u"Título NF-1 (nosso número 00000042): A carteira 107 do Itaú é especial"))
        << ToUtf8(special);
    EXPECT_EQ(Text(BOL_DadosUltimoTitulo()), u"A lista de títulos está vazia");
    EXPECT_EQ(NovoTitulo({{7, "109"}}), kOk);

    // Caixa SICOB's wallet SR takes a nosso número of any length, which its barcode cannot carry.
    UseBank(cobCaixaSicob);
    BOL_LimparBoletos();
    const std::string digits(100'000, '7');
    const Text longest = NovoTitulo({{7, "SR"}, {8, digits.c_str()}});
    EXPECT_TRUE(longest.starts_with(u"Título NF-1 (nosso número " + Text(100, u'7') + u"…): "))
        << ToUtf8(LeftText(longest, 300));
    EXPECT_LT(longest.size(), 600u) << ToUtf8(LeftText(longest, 200));
    EXPECT_EQ(Text(BOL_DadosUltimoTitulo()), u"A lista de títulos está vazia");
    EXPECT_EQ(NovoTitulo({{7, "SR"}, {8, "12345678"}}), kOk);
}

// Where only the remittance's layout can tell, its refusal names the title, the parameter and the value.
TEST_F(Exports, WhatTheRemittanceRefusesNamesTheTitleTheParameterAndTheValue) {
    struct Case {
        TOrvoTipoCobranca banco;
        const char* layout;
        Changes title;
        TextView refusal;
    };
    const Case cases[] = {
        {cobSantander,
         "CNAB240",
         {{4, "ZZ"}, {25, ""}},
         u"Espécie de documento informada incorretamente! EspecieDoc: \"ZZ\""},
        {cobSantander,
         "CNAB240",
         {{4, "DM"}, {25, "7"}},
         u"Código de Baixa/Devolução informado incorretamente! Instrucao2: \"7\" deve ser 1, 2 ou 3"},
        {cobBancoSafra,
         "CNAB400",
         {{4, "DUPLICATA"}, {25, ""}},
         u"Espécie de documento informada incorretamente! EspecieDoc: \"DUPLICATA\""},
        {cobBanrisul,
         "CNAB240",
         {{25, "AB"}},
         u"Código de Baixa/Devolução informado incorretamente! Instrucao2: \"AB\" deve ser 0, 1 ou 2"},
    };
    for (const Case& c : cases) {
        UseBank(c.banco);
        BOL_LimparBoletos();
        ASSERT_EQ(Boleto({{6, c.layout}}), kOk);
        ASSERT_EQ(NovoTitulo(c.title), kOk);
        const Text answer = BOL_GerarRemessa(1);
        EXPECT_TRUE(answer.starts_with(u"Título NF-1 (nosso número ") && answer.ends_with(c.refusal)) << ToUtf8(answer);
    }
}

// A check digit is a digit, or the letter that the bank itself gives where its modulo 11 leaves 10.
TEST_F(Exports, ACheckDigitIsADigitOrTheBanksOwnLetter) {
    EXPECT_EQ(Cedente({{12, "P"}, {2, "p"}}), kOk);  // Bradesco's
    EXPECT_EQ(Cedente({{12, "Z"}}), u"ContaDigito: \"Z\" deve ser um só dígito ou a letra P que o banco usa");
    EXPECT_EQ(Cedente({{2, "X"}}), u"AgenciaDigito: \"X\" deve ser um só dígito ou a letra P que o banco usa");
    ASSERT_EQ(NovoTitulo(), kOk);
    EXPECT_TRUE(Contains(BOL_DadosUltimoTitulo(), u"|1234-p/0012345-P|"));

    UseBank(cobBancoDoBrasil);
    EXPECT_EQ(Cedente({{1, "1234"}, {2, "X"}, {11, "12345"}, {12, "x"}, {13, "1234567"}, {15, "19"}}), kOk);
    EXPECT_EQ(Cedente({{12, "P"}}), u"ContaDigito: \"P\" deve ser um só dígito ou a letra X que o banco usa");

    // Sicredi's branch has two digits, and a letter there gave a check digit of it and a slip that cannot be printed.
    UseBank(cobSicred);
    EXPECT_EQ(Cedente({{2, "AB"}, {8, "54321"}}),
              u"AgenciaDigito: \"AB\" deve ser 2 dígitos no máximo; este banco não usa letras");
    UseBank(cobItau);
    EXPECT_EQ(Cedente({{12, "Q"}}), u"ContaDigito: \"Q\" deve ser um só dígito; este banco não usa letras");
}

// A title had its slip when it was added; a remittance written after the beneficiary changed must not register it
// without one. Banco do Brasil's barcode has no room for an agreement of eight digits, which its CNAB 240 carries.
TEST_F(Exports, ARemittanceRefusesATitleThatLostItsSlipAfterItWasAdded) {
    UseBank(cobBancoDoBrasil);
    ASSERT_EQ(Boleto({{6, "CNAB240"}}), kOk);
    ASSERT_EQ(NovoTitulo({{7, "17"}}), kOk);
    ASSERT_EQ(Cedente({{13, "12345678"}}), kOk);
    const Text refusal = BOL_GerarRemessa(7);
    EXPECT_TRUE(Contains(refusal, u"Título NF-1") && Contains(refusal, u"Convenio")) << ToUtf8(refusal);
    EXPECT_FALSE(FileExists(directory_ / u"cobrança/março.rem"));
    ASSERT_EQ(Cedente({{13, "1234567"}}), kOk);
    EXPECT_EQ(Text(BOL_GerarRemessa(7)), kOk);

    // Another bank, whose barcode has no room for the title's numbers: refused, and the title left as it was.
    BOL_LimparBoletos();
    UseBank(cobBradesco);
    ASSERT_EQ(NovoTitulo(), kOk);
    ASSERT_EQ(Banco("cobItau"), kOk);
    EXPECT_TRUE(Contains(BOL_GerarRemessa(7), u"Título NF-1"));
    ASSERT_EQ(Banco("cobBradesco"), kOk);
    EXPECT_TRUE(Contains(BOL_DadosTitulo(0), u"OK|"));
}

// A 17-digit nosso número that begins with the 7-digit agreement is that agreement's number, in every wallet.
TEST_F(Exports, BancoDoBrasilTakesTheAgreementsWholeNossoNumeroInEveryWallet) {
    UseBank(cobBancoDoBrasil);
    for (const char* carteira : {"11", "12", "17", "18", "31", "51"}) {
        BOL_LimparBoletos();
        ASSERT_EQ(NovoTitulo({{7, carteira}, {8, "42"}}), kOk) << carteira;
        ASSERT_EQ(NovoTitulo({{7, carteira}, {8, "12345670000000042"}}), kOk) << carteira;
        const Text fields[] = {BOL_DadosTitulo(0), BOL_DadosTitulo(1)};
        // The same barcode and typed line: fields 5 and 6.
        const auto slip = [](const Text& answer) {
            std::size_t at = 0;
            for (int field = 0; field < 5; ++field) at = answer.find(u'|', at) + 1;
            return answer.substr(at, 44 + 1 + 54);
        };
        EXPECT_EQ(slip(fields[1]), slip(fields[0])) << carteira;
        EXPECT_TRUE(Contains(slip(fields[0]), u"12345670000000042" + FromAnsi(carteira))) << carteira;
    }
    EXPECT_EQ(NovoTitulo({{7, "17"}, {8, "76543210000000042"}}),
              u"NossoNumero: \"76543210000000042\" Tamanho Máximo do Nosso Número é: 10");
}

// Banestes' key carries the account with its digit. The refusal of "1454204-7" sends the digit to ContaDigito, and
// there it gives the bank's own worked slip, the same as the account typed whole.
TEST_F(Exports, BanestesTakesTheAccountsDigitWhereTheRefusalSendsIt) {
    UseBank(cobBanestes);
    EXPECT_EQ(Cedente({{1, "274"}, {2, ""}, {11, "1454204-7"}, {12, ""}, {15, "2"}}),
              u"Conta: \"1454204-7\" deve ter só dígitos; o dígito vai em ContaDigito");
    const auto slip = [&](const char* conta, const char* digito) {
        EXPECT_EQ(Cedente({{1, "274"}, {2, ""}, {11, conta}, {12, digito}, {15, "2"}}), kOk);
        BOL_LimparBoletos();
        EXPECT_EQ(NovoTitulo({{1, "01/06/2015"}, {2, "26/06/2015"}, {6, "01/06/2015"}, {7, "11"}, {8, "69240101"}},
                             1278'9000),
                  kOk);
        return Text(BOL_DadosUltimoTitulo());
    };
    const Text apart = slip("1454204", "7");
    EXPECT_TRUE(Contains(apart, u"|02199647100001278906924010100014542047202193|")) << ToUtf8(apart);
    EXPECT_EQ(slip("14542047", ""), apart);
}

// What a value's refusal quotes of it: a 100 kB argument must not come back as a 100 kB message box.
TEST_F(Exports, AMessageQuotesAtMostTheFirstHundredCharactersOfAValue) {
    const std::string huge = "5-" + std::string(100'000, '9');
    const Text first = FromAnsi(huge.substr(0, 100)) + u"…";
    EXPECT_EQ(Cedente({{11, huge.c_str()}}),
              u"Conta: \"" + first + u"\" deve ter só dígitos; o dígito vai em ContaDigito");
    EXPECT_EQ(NovoTitulo({{2, huge.c_str()}}), u"Vencimento: \"" + first + u"\" não é uma data válida como 31/12/2027");
    EXPECT_EQ(NovoTitulo({{5, huge.c_str()}}), u"Aceite: \"" + first + u"\" não é um destes nomes: atSim, atNao");
    const Text named = NovoTitulo({{3, huge.c_str()}, {7, ""}});
    EXPECT_TRUE(named.starts_with(u"Título " + first + u" (nosso número 00000000042): "))
        << ToUtf8(LeftText(named, 300));
    EXPECT_LT(named.size(), 600u);
    EXPECT_EQ(Cedente({{11, std::string(100, '7').c_str()}}),
              u"O campo Conta (7 dígitos) não comporta o valor " + Text(100, u'7'));
}

// Every message that a host can receive is in Portuguese, and names what to change. The opening of a return file
// says so in the platform's words, which are kept apart.
TEST_F(Exports, EveryRefusalIsInPortuguese) {
    const std::string folder = ToAnsi(directory_ / u"pasta.rem");
    ForceDirectories(directory_ / u"cobrança/pasta.rem");
    const Text answers[] = {
        Banco("cobNada"),
        Banco("cobItau", 300),
        Cedente({{1, "12a"}}),
        Cedente({{2, "Z"}}),
        Cedente({{4, ""}, {7, "123"}}),
        Cedente({{11, "1234-5"}}),
        Cedente({{12, "61"}}),
        Cedente({{13, "1-2"}}),
        Cedente({{21, "pOutra"}}),
        Boleto({{1, "ontem"}}),
        Boleto({{5, "talvez"}}),
        Boleto({{6, "CNAB500"}}),
        NovoTitulo({{2, ""}}),
        NovoTitulo({{2, "01/01/1970"}}),
        NovoTitulo({{7, "1-9"}}),
        NovoTitulo({{7, ""}}),
        NovoTitulo({{8, "x"}}),
        NovoTitulo({{8, "123456789012"}}),
        NovoTitulo({}, -1),
        NovoTitulo({{18, ""}}),
        NovoTitulo({{26, "x"}}),
        BOL_DadosTitulo(5),
        BOL_DadosUltimoTitulo(),
        ShownBy([] { BOL_GerarRemessa(1); }),
        ShownBy([] { BOL_Imprimir(); }),
        LerRetorno(""),
        LerRetorno("nada"),
        [&] {
            NovoTitulo();
            Boleto({{3, ""}});
            return Text(BOL_GerarRemessa(1));
        }(),
        [&] {
            Boleto({{8, "pasta.rem"}});
            return Text(BOL_GerarRemessa(1));
        }(),
        [&] {
            Boleto({{3, ToAnsi(directory_ / u"liquidação.ret/x").c_str()}});
            WriteAllBytes(directory_ / u"liquidação.ret", "");
            return Text(BOL_GerarRemessa(1));
        }(),
        [&] {
            Cedente({{7, ""}});
            return Text(BOL_GerarRemessa(1));
        }(),
        [&] {
            Cedente({{16, ""}});
            return Text(BOL_Imprimir());
        }(),
        [&] {
            Cedente({{12, ""}});
            return Text(BOL_GerarRemessa(1));
        }(),
    };
    const std::wregex english(
        LR"(\b(the|is|not|cannot|unable|file|directory|folder|error|unknown|memory|out of|)"
        LR"(invalid|valid|bounds|such|create|open|write|failed|list|empty|must)\b)",
        std::regex::icase);
    for (const Text& answer : answers) {
        const std::wstring wide(answer.begin(), answer.end());
        EXPECT_NE(answer, kOk);
        EXPECT_FALSE(std::regex_search(wide, english)) << ToUtf8(answer);
    }
}

// An empty place of payment prints the bank's own text, as the INI form does; the host's own is printed as it is.
TEST_F(Exports, AnEmptyPlaceOfPaymentPrintsTheBanksOwn) {
    const std::string path = std::getenv("PATH");
    const std::string bin = ToAnsi(directory_ / u"bin");
    ForceDirectories(FromAnsi(bin));
    // The preview's viewer, which writes the slips' text beside it.
    WriteAllBytes(FromAnsi(bin + "/xdg-open"),
                  "#!/bin/sh\nPATH='" + path + "'\npdftotext \"$1\" '" + ToAnsi(directory_ / u"slips.txt") + "'\n");
    std::filesystem::permissions(bin + "/xdg-open", std::filesystem::perms::owner_all);
    setenv("PATH", (bin + ":" + path).c_str(), 1);
    const auto printed = [&] {
        EXPECT_EQ(Text(BOL_Imprimir()), kOk);
        return FromUtf8(ReadAllBytes(directory_ / u"slips.txt"));
    };
    ASSERT_EQ(NovoTitulo({{17, ""}}), kOk);
    const Text own = printed();
    ASSERT_EQ(BOL_LimparBoletos(), kOk);
    ASSERT_EQ(NovoTitulo({{17, "Em qualquer correspondente"}}), kOk);
    const Text hosts = printed();
    setenv("PATH", path.c_str(), 1);

    EXPECT_TRUE(Contains(own, u"Pagar preferencialmente nas agencias do BRADESCO")) << ToUtf8(own);
    EXPECT_TRUE(Contains(hosts, u"Em qualquer correspondente"));
}

// Where a refusal has one likely cause, it says so: Sicredi adds the year and the generation's byte to the sequence
// that the host gives, and takes its kind of collection as a digit.
TEST_F(Exports, SicrediSaysWhatItsFieldsTake) {
    UseBank(cobSicred);
    EXPECT_EQ(NovoTitulo({{8, "19200006"}}),
              u"NossoNumero: \"19200006\" Tamanho Máximo do Nosso Número é: 5; o ano e o byte de geração são "
              u"acrescentados: informe só a sequência");
    EXPECT_EQ(NovoTitulo({{8, "6"}}), kOk);
    EXPECT_EQ(Cedente({{8, "54321"}, {15, "A"}}),
              u"Modalidade: \"A\" deve ter só dígitos; o Sicredi toma 1, cobrança com registro, ou 3, sem registro");
}

}  // namespace
}  // namespace pelmo
