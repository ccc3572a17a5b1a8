/*
 * Checks the slips, remittances and returns of one bank by comparing literal fields at columns
 * counted from 1. Outgoing tests fill a title and the shared cedente, then look at the built
 * lines. Return tests feed lines to LerRetorno and look at Title(0) afterwards. The agreement in
 * cedente.Convenio shapes the title's number in both directions, so it has to be in place before a
 * number is set or read.
 */
#include "support/RetornoBrasil.h"

namespace pelmo {
namespace {

// GoogleTest builds a new fixture for each test, so changes to cedente, boleto or a title don't
// reach the next one.
struct Amazonia : ::testing::Test, BankRun {
    Amazonia() : BankRun(cobBancoDaAmazonia) {}
};

// A four-digit agreement with wallet 11 prints sixteen digits, a dot and the check digit, which
// may be X; longer agreements print ten digits and no check digit. The sent field drops the
// leading zeros: 500000 goes out as 500000X. Agreement 54321 still sends a check digit, 7654321
// doesn't, and wallet 1 prints twenty digits.
TEST_F(Amazonia, WalletAndAgreementShapeTheNumber) {
    TOrvoTitulo& titulo = AddTitle();
    EXPECT_EQ(banco.MontarCampoCodigoCedente(titulo), u"123-5 / 67890-1");
    cedente.ResponEmissao = tbBancoEmite;
    const struct {
        TextView convenio, carteira, numero, impresso, enviado;
    } cases[] = {
        {u"4321", u"11", u"1234567890123456", u"1234567890123456.1", u"12345678901234561"},
        {u"4321", u"11", u"500000", u"0000000000500000.X", u"500000X"},
        {u"4321", u"11", u"0", u"0000000000000000.0", u"0"},
        {u"54321", u"11", u"1234567890", u"1234567890", u"12345678906"},
        {u"7654321", u"11", u"42", u"0000000042", u"42"},
        {u"4321", u"1", u"987654321", u"00000000000987654321", u"987654321"},
    };
    for (const auto& c : cases) {
        cedente.Convenio = c.convenio;
        titulo.SetCarteira(c.carteira);
        titulo.SetNossoNumero(c.numero);
        EXPECT_EQ(banco.MontarCampoNossoNumero(titulo), c.impresso);
        EXPECT_TRUE(HasFields(Remessa(c240)[2], {{38, PadRightText(c.enviado, 20)}}));
    }
    // Wallet 001 has seven digits of the number in the barcode: the last seven of nine were another title's.
    EXPECT_TRUE(Contains(ErrorOf([&] { banco.MontarCodigoBarras(titulo); }), u"NossoNumero (7 dígitos)"));
    titulo.SetNossoNumero(u"7654321");
    // Position 19 skips bank, currency, check digit, due factor and amount. The 25 digits left are
    // 1235 for the agency with its digit, 7654321, the due date as 150424 and eight zeros.
    EXPECT_EQ(banco.MontarCodigoBarras(titulo).substr(19), u"1235765432115042400000000");

    cedente.Convenio.clear();
    // The setter itself needs the agreement, so the error comes before anything is printed.
    EXPECT_TRUE(Contains(ErrorOf([&] { titulo.SetNossoNumero(u"1"); }), u"número do convênio"));
}

TEST_F(Amazonia, Remessa240) {
    AddTerms(AddTitle());

    const Lines file = Remessa(c240);
    ASSERT_EQ(file.size(), 7u);
    EXPECT_TRUE(IsRecord(file[0], {{1, u"00300000"},
                                   {18, u"2112223330001814321"},
                                   {53, u"0012350000000678901 Padaria Sao Joao Ltda"},
                                   {103, u"BANCO DA AMAZONIA"},
                                   {143, u"11503202410203000004209000000"},
                                   {192, u"REMESSA-PRODUCAO"}}));
    EXPECT_TRUE(IsRecord(file[1], {{1, u"00300011R01  047 20112223330001814321"},
                                   {54, u"0012350000000678901 Padaria Sao Joao Ltda"},
                                   {184, u"000000421503202400000000"}}));
    EXPECT_TRUE(IsRecord(file[2], {{1, u"0030001300001P 010012350000000678901 123450"},
                                   {58, u"11122NF-1001"},
                                   {78, u"1504202400000000012345600123502N10032024"},
                                   {118, u"116042024000000000000041"},
                                   {142, u"105042024000000000001234"},
                                   {166, u"000000000000089000000000000567pedido 77"},
                                   {221, u"110000009" + Zeros(10)}}));
    EXPECT_TRUE(IsRecord(file[3], {{1, u"0030001300002Q 011000052998224725Maria da Conceicao"},
                                   {74, u"Av. Paulista 1578 ap 12"},
                                   {114, u"Bela Vista     01310100Sao Paulo      SP"},
                                   {154, Zeros(16)},
                                   {210, u"000"}}));
    EXPECT_TRUE(IsRecord(file[4],
                         {{1, u"0030001300003R 01" + Zeros(48)}, {66, u"216042024000000000000200"}, {200, Zeros(32)}}));
    // The lot counts five records: its header, segments P, Q and R, and this trailer. The file
    // trailer counts one lot and seven records, as the file's own header and trailer are added.
    EXPECT_TRUE(IsRecord(file[5], {{1, u"00300015"}, {18, u"000005" + Zeros(92)}}));
    EXPECT_TRUE(IsRecord(file[6], {{1, u"00399999"}, {18, u"000001000007"}}));

    // Column 221 has a code, then two digits of days: five days give 2 and 05, where the record
    // above has 1 and 10.
    Title(0).SetDiasDeProtesto(5);
    EXPECT_TRUE(HasFields(Remessa(c240)[2], {{221, u"205"}}));
}

TEST_F(Amazonia, RemittancesAreNumberedByTheirExtension) {
    const TempDirectory directory;
    boleto.DirArqRemessa = directory.Path();
    boleto.LayoutRemessa = c240;
    cedente.CodigoCedente = u"77";
    AddTitle();
    boleto.GerarRemessa(1);
    // The name joins the date 20240315 to CodigoCedente padded to ten digits.
    EXPECT_EQ(boleto.GerarRemessa(2), directory / u"VAN_AMZ202403150000000077_CNAB240REM.002");
}

TEST_F(Amazonia, Retorno400) {
    const Lines file = RetornoBrasil400(u"003", {{27, u"0123"}, {41, u"054321"}},
                                        {{1, u"1"}, {38, u"pedido 77"}, {63, u"00000012345"}});
    LerRetorno(file);
    ASSERT_NO_FATAL_FAILURE(ExpectPagamentoBrasil(boleto));
    EXPECT_EQ(Title(0).NossoNumero(), u"0000000000012345");

    // Reading the same lines again now takes 54321 from column 41 of the header as the agreement,
    // which shortens the number from sixteen digits to ten.
    boleto.LeCedenteRetorno = true;
    LerRetorno(file);
    EXPECT_EQ(cedente.Convenio + u" " + Title(0).NossoNumero(), u"54321 0000012345");

    // The occurrence comes from column 109 and its reason from column 81.
    LerRetorno(RetornoBrasil400(u"003", {{27, u"0123"}}, {{1, u"1"}, {81, u"15"}, {109, u"09"}}));
    EXPECT_EQ(Title(0).OcorrenciaOriginal.Descricao(), u"09-Baixa de Título");
    EXPECT_EQ(Title(0).DescricaoMotivoRejeicaoComando, Lines{u"15-Protestado"});
    EXPECT_EQ(banco.CodOcorrenciaToTipo(97), toRetornoDespesasSustacaoProtesto);
}

// Ten digits are a minimum width here, not a limit: 12345 is padded to 0000012345, while
// 123456789012 keeps all twelve digits instead of losing its first two.
TEST_F(Amazonia, Retorno240KeepsEveryDigitOfTheNumber) {
    cedente.Convenio = u"654321";
    for (const auto& [campo, numero] :
         {std::pair{u"00000000000000012345", u"0000012345"}, {u"00000000123456789012", u"123456789012"}}) {
        LerRetorno(RetornoBrasil240(u"003", {}, {{38, campo}}));
        ASSERT_NO_FATAL_FAILURE(ExpectPagamentoBrasil(boleto));
        EXPECT_EQ(Title(0).NossoNumero(), numero);
    }
}

}  // namespace
}  // namespace pelmo
