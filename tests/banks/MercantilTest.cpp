#include "support/BankRun.h"

namespace pelmo {
namespace {

struct Mercantil : ::testing::Test, BankRun {
    Mercantil() : BankRun(cobBancoMercantil) {}
};

TEST_F(Mercantil, PrintedFields) {
    TOrvoTitulo& titulo = AddTitle();
    EXPECT_EQ(banco.MontarCampoCodigoCedente(titulo), u"1234-5/4567890");
    // Digits worked out apart: modulo 11 of agency, modality, wallet and number, weights 2 to 9 from the right.
    for (const auto& [modalidade, impresso] :
         {std::pair{u"15", u"15060123454"}, {u"", u"22060123457"}, {u"1", u"01060123454"}}) {
        cedente.Modalidade = modalidade;
        EXPECT_EQ(banco.MontarCampoNossoNumero(titulo), impresso);
    }
    // A modality of three digits went out as the default 22, another one.
    cedente.Modalidade = u"123";
    EXPECT_EQ(ErrorOf([&] { banco.MontarCampoNossoNumero(titulo); }),
              u"O campo Modalidade (2 dígitos) não comporta o valor 123");
    cedente.Modalidade.clear();
    titulo.ValorDesconto = 1_brl;
    EXPECT_EQ(banco.MontarCodigoBarras(titulo).back(), u'2');
}

// The barcode and the detail have nine digits for the code: a code of 13 went out as its first nine.
TEST_F(Mercantil, ACodeLongerThanNineDigitsIsRefused) {
    TOrvoTitulo& titulo = AddTitle();
    cedente.CodigoCedente = u"000004567890";
    EXPECT_EQ(banco.MontarCodigoBarras(titulo), sample.CodigoBarras);
    EXPECT_TRUE(HasFields(Remessa(c400)[1], {{29, u"004567890"}}));

    cedente.CodigoCedente = u"1234567890123";
    const Text error = u"O campo CodigoCedente (9 dígitos) não comporta o valor 1234567890123";
    EXPECT_EQ(ErrorOf([&] { banco.MontarCodigoBarras(titulo); }), u"Título NF-1001 (nosso número 012345): " + error);
    EXPECT_TRUE(Contains(ErrorOf([&] { Remessa(c400); }), error));
}

TEST_F(Mercantil, Remessa) {
    TOrvoTitulo& titulo = AddTitle();
    AddTerms(titulo);
    AddGuarantor(titulo);
    titulo.Instrucao1 = u"6";
    titulo.Aceite = atSim;
    titulo.OcorrenciaOriginal.Tipo = banco.CodOcorrenciaToTipoRemessa(19);

    const Lines file = Remessa(c400);
    ASSERT_EQ(file.size(), 3u);
    EXPECT_TRUE(IsRecord(file[0], {{1, u"01REMESSA01COBRANCA"},
                                   {27, u"1234011222333000181 PADARIA SÃO JOÃO LTDA"},
                                   {77, u"389BANCO MERCANTIL150324"},
                                   {382, u"01600   00042000001"}}));
    EXPECT_TRUE(IsRecord(file[1], {{1, u"10920000000000200160424"},
                                   {29, u"004567890PEDIDO 77"},  // the host's number is a text
                                   {63, u"123422060123457"},
                                   {83, u"0112223330001810000123456119NF-1001"},
                                   {121, u"15042400000001234563890000001S1003246000"},
                                   {161, u"00000000000410504240000000001234" + Zeros(26)},
                                   {219, u"0100052998224725MARIA DA CONCEIÇÃO"},
                                   {275, u"AV. PAULISTA1578"},
                                   {315, u"BELA VISTA  01310100SÃO PAULO"},
                                   {350, u"SPFIANÇA CERTA SA"},
                                   {394, u"1000002"}}));
}

}  // namespace
}  // namespace pelmo
