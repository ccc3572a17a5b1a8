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
                               {206, u"00000000007070211444777000161JOSé "},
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

// With nothing but the arguments that the functions have. The component gives the barcode to compare with, since one
// bank's depends on the current year.
TEST_F(Exports, EveryNamedBankIssuesASlipAndItsRemittances) {
    for (const auto& [name, tipo] : kTiposCobranca) {
        if (tipo == cobNenhum) continue;
        const Sample& sample = SampleOf(tipo);
        SCOPED_TRACE(sample.Name);
        TOrvoBoleto component;
        sample.Configure(component);
        TOrvoTitulo& titulo = sample.AddTitle(component);
        titulo.ValorDesconto = 1.25_brl;  // Mercantil's barcode tells of a discount
        const Text barcode = component.Banco.MontarCodigoBarras(titulo);

        std::deque<std::string> texts;
        const auto ansi = [&](TextView text) { return texts.emplace_back(ToAnsi(text)).c_str(); };
        ASSERT_EQ(Banco(ansi(name)), kOk);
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
                                 1234'5600),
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

    ASSERT_EQ(NovoTitulo({}, 100'000'000'0000), kOk);
    EXPECT_FALSE(TextView(BOL_DadosUltimoTitulo()).starts_with(kOk));
    ASSERT_EQ(BOL_LimparBoletos(), kOk);
    ASSERT_EQ(NovoTitulo({}, 100'000'000'0000), kOk);
    EXPECT_FALSE(TextView(BOL_DadosTitulo(0)).starts_with(kOk));

    // A slip of the host's own without the wallet that the barcode carries is refused, and says what to mend.
    ASSERT_EQ(BOL_LimparBoletos(), kOk);
    ASSERT_EQ(NovoTitulo({{7, ""}}), kOk);
    const Text shortWallet = BOL_DadosUltimoTitulo();
    EXPECT_FALSE(TextView(shortWallet).starts_with(kOk)) << ToUtf8(shortWallet);
    EXPECT_TRUE(Contains(shortWallet, u"44 dígitos") && Contains(shortWallet, u"Carteira")) << ToUtf8(shortWallet);

    // A blank wallet gives 44 characters, but no barcode.
    const std::string blankWallet =
        Record(240, {{1, u"23700000"}, {18, u"211222333000181"}, {143, u"2"}}) +
        Record(240, {{1, u"2370001300001T 06"}, {46, u"0000000004291"}, {74, u"15032027000000000015050"}}) +
        Record(240, {{1, u"23799999"}});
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
    EXPECT_EQ(Cedente({{12, "61"}}), u"ContaDigito: \"61\" deve ser um só dígito ou letra");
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

// The issue's own run: a title refused half-way must not reach the remittance as nosso número 0 of R$ 0,00.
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

}  // namespace
}  // namespace pelmo
