/*
 * Pins how the CECRED slip fields are built, how CNAB 400 and 240 remittances are laid out and how
 * return files are read back. The outgoing tests add titles, call Remessa and compare the text
 * found at given columns, counted from 1. The return tests patch columns of a prepared file, pass
 * it to LerRetorno and look at Title(0) and the cedente. GoogleTest builds a new fixture for each
 * test, so changes to the cedente or a title don't reach the next one.
 */
#include "support/RetornoBrasil.h"

namespace pelmo {
namespace {

struct Cecred : ::testing::Test, BankRun {
    Cecred() : BankRun(cobBancoCECRED) {}

    // Account 0067890 with its check digit 1, then the title's number 12345 padded to nine digits:
    // 00678901 + 000012345.
    const Text nossoNumero = u"00678901000012345";
};

TEST_F(Cecred, TheNumberIsTheAccountAndASequence) {
    TOrvoTitulo& titulo = AddTitle();
    EXPECT_EQ(banco.MontarCampoNossoNumero(titulo), nossoNumero);
    EXPECT_EQ(banco.MontarCampoCodigoCedente(titulo), u"1234-5/00067890-1");
    EXPECT_EQ(banco.CalcularDigitoVerificador(titulo), u"1");  // remainder 10
    // With weights 9 down to 2 from the right, 00678901000000004 sums to 184, which leaves 8
    // modulo 11. The number above sums to 263 and leaves 10, which doesn't fit in one digit and
    // becomes 1.
    titulo.SetNossoNumero(u"4");
    EXPECT_EQ(banco.CalcularDigitoVerificador(titulo), u"8");

    // Ten digits don't fit the nine places after the account, so both the barcode and the
    // remittance must refuse the number.
    titulo.SetNossoNumero(u"1000000004");
    EXPECT_TRUE(Contains(ErrorOf([&] { banco.MontarCodigoBarras(titulo); }), u"conta do Cedente"));
    EXPECT_TRUE(Contains(ErrorOf([&] { Remessa(c240); }), u"conta do Cedente"));
}

TEST_F(Cecred, Remessa400) {
    TOrvoTitulo& titulo = AddTitle();
    AddTerms(titulo);
    titulo.SetDiasDeProtesto(7);
    titulo.Mensagem = {u"aviso"};
    AddTitle().OcorrenciaOriginal.Tipo = toRemessaBaixar;

    const Lines file = Remessa(c400);
    // Header, first title, its fine record, second title, trailer. The second title has no terms
    // and adds no fine record.
    ASSERT_EQ(file.size(), 5u);
    EXPECT_TRUE(IsRecord(file[0], {{1, u"01REMESSA01COBRANCA"},
                                   {27, u"12345000678901000000PADARIA SÃO JOÃO LTDA"},
                                   {77, u"085CECRED         1503240000042"},
                                   {130, u"0101002"},
                                   {395, u"000001"}}));
    // Amounts have two decimals and no separator: 0000000123456 is 1234.56. Names are upper-cased
    // but keep their accents, and an accented letter takes one column.
    EXPECT_TRUE(IsRecord(file[1], {{1, u"70211222333000181123450006789010101002PEDIDO 77"},
                                   {64, nossoNumero + u"0000       " + Zeros(10)},
                                   {107, u"0101NF-1001"},
                                   {121, u"15042400000001234560850000 01N1003240006"},
                                   {161, u"00000000000410000000000000001234"},
                                   {193, Zeros(13) + u"0000000000567"},
                                   {219, u"0100052998224725MARIA DA CONCEIÇÃO"},
                                   {275, u"AV. PAULISTA, 1578"},
                                   {315, u"BELA VISTA  01310100SÃO PAULO      SPAVISO"},
                                   {392, u" 7 000002"}}));
    EXPECT_TRUE(IsRecord(file[2], {{1, u"5992160424000000000200"}, {395, u"000003"}}));
    EXPECT_TRUE(HasFields(file[3], {{109, u"02"}, {157, u"0044"}}));
}

TEST_F(Cecred, Remessa240) {
    // This 9 follows the account and its digit in both headers, while segment P leaves that column
    // blank.
    cedente.DigitoVerificadorAgenciaConta = u"9";
    AddTitle();
    TOrvoTitulo& titulo = AddTitle();
    AddTerms(titulo);
    titulo.CodigoDesconto = cdValorFixo;
    titulo.CodigoNegativacao = cnProtestarCorrido;

    const Lines file = Remessa(c240);
    // Two headers, P and Q for the first title, P, Q and R for the second, two trailers.
    ASSERT_EQ(file.size(), 9u);
    EXPECT_TRUE(IsRecord(file[0], {{1, u"08500000"},
                                   {18, u"211222333000181101002"},
                                   {53, u"01234500000006789019PADARIA SAO JOAO LTDA"},
                                   {103, u"CECRED"},
                                   {143, u"11503202410203000004208700000"}}));
    EXPECT_TRUE(IsRecord(file[1], {{1, u"08500011R01  045 2011222333000181101002"},
                                   {54, u"01234500000006789019Padaria São João Ltda"},
                                   {184, u"000000421503202400000000"}}));
    EXPECT_TRUE(HasFields(file[2], {{118, u"3"}, {142, u"0"}, {221, u"300"}}));
    EXPECT_TRUE(IsRecord(file[4], {{1, u"0850001300003P 010123450000000678901 " + nossoNumero},
                                   {58, u"11122NF-1001"},
                                   {78, u"1504202400000000012345600000 02N10032024"},
                                   {118, u"116042024000000000000041"},
                                   {142, u"105042024000000000001234"},
                                   {166, u"000000000000089000000000000567pedido 77"},
                                   {221, u"1102   09" + Zeros(10)}}));
    EXPECT_TRUE(IsRecord(file[5], {{1, u"0850001300004Q 011000052998224725Maria da Conceição"},
                                   {74, u"Av. Paulista 1578 ap 12"},
                                   {114, u"Bela Vista     01310100São Paulo      SP" + Zeros(16)},
                                   {210, u"000"}}));
    // Code 1 is an amount, so the rate is turned into money: 1234.56 x 0.02 = 24.6912, written as
    // 2469.
    EXPECT_TRUE(IsRecord(file[6], {{1, u"0850001300005R 01" + Zeros(48)},
                                   {66, u"116042024000000000002469"},  // 2 % of the face value
                                   {200, Zeros(16) + u" " + Zeros(12) + u"  0"}}));
    // The lot counts its own header and trailer: 1 + 5 segments + 1 = 7. The total is 2 x 1234.56
    // = 2469.12.
    EXPECT_TRUE(IsRecord(file[7], {{1, u"08500015"}, {18, u"00000700000200000000000246912" + Zeros(69)}}));
    EXPECT_TRUE(IsRecord(file[8], {{1, u"08599999"}, {18, u"000001000009000000"}}));

    titulo.CodigoMulta = cmPercentual;
    // Without an interest date the interest code becomes 3 and the fine starts on 17/04 instead of
    // 16/04.
    titulo.DataMoraJuros = {};
    titulo.CodigoNegativacao = cnNegativar;
    titulo.SetDiasDeNegativacao(30);
    EXPECT_TRUE(HasFields(Remessa(c240)[4], {{118, u"3"}, {221, u"230"}}));
    EXPECT_TRUE(HasFields(Remessa(c240)[6], {{66, u"217042024000000000000200"}}));
    // The flag wins over cmPercentual: the same 200 goes out under code 1 instead of 2.
    titulo.MultaValorFixo = true;
    EXPECT_TRUE(HasFields(Remessa(c240)[6], {{66, u"117042024000000000000200"}}));
}

TEST_F(Cecred, Retorno400) {
    LerRetorno(
        RetornoBrasil400(u"085", {}, {{1, u"7"}, {39, u"pedido 77"}, {64, nossoNumero}, {306, u"0000000122799"}}));
    // A failed ASSERT in a helper only leaves the helper. This macro ends the test as well, before
    // Title(0) is read.
    ASSERT_NO_FATAL_FAILURE(ExpectPagamentoBrasil(boleto));
    EXPECT_EQ(banco.MontarCampoNossoNumero(Title(0)), nossoNumero);
    EXPECT_EQ(Title(0).ValorRecebido, 1227.99_brl);
    EXPECT_TRUE(Title(0).MotivoRejeicaoComando.empty());

    LerRetorno(RetornoBrasil400(u"085", {}, {{1, u"7"}, {81, u"41"}, {109, u"03"}}));
    EXPECT_EQ(Title(0).OcorrenciaOriginal.Descricao(), u"03-Comando Recusado");
    EXPECT_EQ(Title(0).DescricaoMotivoRejeicaoComando, Lines{u"41-Abatimento não permitido"});
}

TEST_F(Cecred, Retorno240) {
    // Lets the file's cedente replace the one set up here; its CPF differs from the fixture's
    // CNPJ.
    boleto.LeCedenteRetorno = true;
    LerRetorno(RetornoBrasil240(u"085", {{18, u"100052998224725"}}, {{38, nossoNumero}}));
    ASSERT_NO_FATAL_FAILURE(ExpectPagamentoBrasil(boleto));
    EXPECT_EQ(cedente.CNPJCPF() + u" " + cedente.Agencia() + u" " + cedente.Conta(), u"529.982.247-25 1234 00055555");
    EXPECT_EQ(Title(0).NossoNumero(), nossoNumero);
    EXPECT_EQ((std::vector{Title(0).ValorRecebido, Title(0).ValorOutrosCreditos, Title(0).ValorOutrasDespesas}),
              (std::vector{1230_brl, 3.02_brl, 0_brl}));
}

}  // namespace
}  // namespace pelmo
