/*
 * Checks another bank's slips, its 400-column remittance and its return. Outgoing tests change the
 * title or cedente and compare the built lines by column, while the return test goes the other
 * way, from lines to a title, and ends by rebuilding the barcode from what was read. The barcode
 * in sample is the shared reference for both directions.
 */
#include "support/BankRun.h"

namespace pelmo {
namespace {

struct BRB : ::testing::Test, BankRun {
    BRB() : BankRun(cobBRB) {}
};

TEST_F(BRB, PrintedFields) {
    TOrvoTitulo& titulo = AddTitle();
    // The number 012345 stands after a leading 1 and before the bank code 070 and the closing
    // digits 38.
    EXPECT_EQ(banco.MontarCampoNossoNumero(titulo), u"101234507038");
    EXPECT_EQ(banco.MontarCampoCodigoCedente(titulo), u"000-123.067.890-1");
    // A single space must count as missing, just as an empty text would.
    cedente.Modalidade = u" ";
    EXPECT_EQ(ErrorOf([&] { banco.MontarCodigoBarras(titulo); }),
              u"Campo Modalidade não informado, impossivel continuar.");
}

// BRB's agencies have no check digit, and none of its slips or records carries one.
TEST_F(BRB, GoesWithoutAnAgencyDigit) {
    AddTitle();
    // Built while the digit is still set, as the baseline for the file made after it is cleared.
    const Lines file = Remessa(c400);
    cedente.AgenciaDigito.clear();
    EXPECT_NO_THROW(boleto.ChecarDadosObrigatorios());  // what printing asks first
    EXPECT_EQ(Remessa(c400), file);
    EXPECT_EQ(banco.MontarCodigoBarras(Title(0)), sample.CodigoBarras);
    EXPECT_EQ(banco.MontarCampoCodigoCedente(Title(0)), u"000-123.067.890-1");
}

// The number has room for six digits. The setter accepts seven, so both the barcode and the
// remittance have to refuse them.
TEST_F(BRB, ANumberOfSevenDigitsIsNeverCut) {
    AddTitle().SetNossoNumero(u"1234567");
    EXPECT_TRUE(Contains(ErrorOf([&] { banco.MontarCodigoBarras(Title(0)); }), u"NossoNumero"));
    EXPECT_TRUE(Contains(ErrorOf([&] { Remessa(c400); }), u"NossoNumero"));
}

TEST_F(BRB, Remessa) {
    AddTerms(AddTitle());
    const Lines file = Remessa(c400);
    ASSERT_EQ(file.size(), 3u);
    // Compared whole, so the length matters too: the header ends after 39 characters, with date,
    // time and 000002.
    EXPECT_EQ(file[0], u"DCB001075123067890120240315102030000002");
    EXPECT_TRUE(IsRecord(file[1], {{1, u"01123067890152998224725   MARIA DA CONCEIÇÃO"},
                                   {62, u"AV. PAULISTA, 1578 AP 12"},
                                   {97, u"SÃO PAULO"},
                                   {112, u"SP013101001PEDIDO 77"},
                                   {136, u"1100320242100020700050"},
                                   {188, u"1504202400000000123456101234507038"},
                                   {222, u"500000000000004100000000000567"},
                                   {252, u"530504202400000000001234"},
                                   {276, u"0100030000200PADARIA SÃO JOÃO LTDA"}}));

    cedente.Modalidade = u"3";
    cedente.Convenio = u"77";
    // With Modalidade 3 the twelve digits at 210 go out as zeros, where the record above has
    // 101234507038. Agreement 77 is padded to four digits at 154.
    EXPECT_TRUE(HasFields(Remessa(c400)[1], {{154, u"0077"}, {210, Zeros(12)}}));
}

// Two instruction slots start at column 276, each a two-digit code and two digits of days. A limit
// on the due date gives 13 00, and protest after ten days gives 09 10. A limit 30 days later gives
// 94 30, but interest takes the first slot with 01, so the limit moves to the second and protest
// finds no room.
TEST_F(BRB, LimitAndProtestTakeTheFreeInstructions) {
    TOrvoTitulo& titulo = AddTitle();
    titulo.SetDiasDeProtesto(10);
    titulo.DataLimitePagto = titulo.Vencimento();
    EXPECT_TRUE(HasFields(Remessa(c400)[1], {{276, u"13000910"}}));
    titulo.DataLimitePagto = titulo.Vencimento().AddDays(30);
    titulo.ValorMoraJuros = 1_brl;
    EXPECT_TRUE(HasFields(Remessa(c400)[1], {{276, u"01009430"}}));
}

// Each amount is different, so two swapped columns would fail the test. They have thirteen digits
// with two implied decimals: 0000000000201 is 2.01.
TEST_F(BRB, Retorno) {
    LerRetorno({MakeLine(400, {{1, u"02RETORNO"}, {77, u"070"}, {95, u"16042024"}}),
                MakeLine(400, {{1, u"1"},
                               {71, u"101234507038"},
                               {93, u"pedido 77"},
                               {109, u"0915042024"},
                               {129, u"NF-1001"},
                               {149, u"140420240000000123456"},
                               {180, u"0000000000201"},
                               {206, u"00000000003020000000000403"},
                               {232, u"000000000050400000000006050000000123000"},
                               {284, u"0000000000706"},
                               {300, u"17042024"}}),
                MakeLine(400, {{1, u"9"}})});
    EXPECT_EQ(boleto.DataArquivo, EncodeDate(2024, 4, 16));
    TOrvoTitulo& t = Title(0);
    EXPECT_EQ(t.OcorrenciaOriginal.Tipo, toRetornoLiquidado);
    // The texts keep the padding of their columns, thirteen and twelve characters wide.
    EXPECT_EQ(t.SeuNumero + t.NumeroDocumento, u"pedido 77    NF-1001     ");
    EXPECT_EQ((std::vector{t.ValorDespesaCobranca, t.ValorMoraJuros, t.ValorIOF, t.ValorAbatimento, t.ValorDesconto,
                           t.ValorRecebido, t.ValorOutrosCreditos}),
              (std::vector{2.01_brl, 3.02_brl, 4.03_brl, 5.04_brl, 6.05_brl, 1230_brl, 7.06_brl}));
    EXPECT_EQ((std::vector{t.Vencimento(), t.DataOcorrencia, t.DataBaixa}),
              (std::vector{EncodeDate(2024, 4, 14), EncodeDate(2024, 4, 15), EncodeDate(2024, 4, 17)}));
    // The file gave 14 April as the due date, which is part of the barcode. Once it is moved to
    // the sample's date, the number and amount read from the file must give the same barcode.
    t.SetVencimento(EncodeDate(2024, 4, 15));
    EXPECT_EQ(banco.MontarCodigoBarras(t), sample.CodigoBarras);
}

}  // namespace
}  // namespace pelmo
