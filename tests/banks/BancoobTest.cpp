/*
 * Checks a bank's printed fields, its 400- and 240-column remittances and the reading of its
 * returns, column by column. A cooperative and a beneficiary code with its digit name the account,
 * and they also decide whether a return belongs to the configured beneficiary. The return tests
 * build lines with MakeLine, pass them to LerRetorno and look at the titles and the beneficiary
 * that result. LeCedenteRetorno changes that reading: with it on, a file of another beneficiary is
 * taken in instead of refused.
 */
#include "support/BankRun.h"

namespace pelmo {
namespace {

struct Bancoob : ::testing::Test, BankRun {
    Bancoob() : BankRun(cobBancoob) {}
};

// A 240 return with one paid title: file header, batch header, segments T, U and W, file trailer.
// The parameters are what the ownership check looks at. conta fills 53-71 with agency, digit,
// account and digit; documento opens with 2 for a CNPJ or 1 for a CPF.
Lines Retorno240(TextView conta, TextView documento = u"2011222333000181") {
    return {MakeLine(240, {{1, u"75600000"}, {53, Text(conta)}, {143, u"216042024"}}),
            MakeLine(240, {{1, u"75600011T"}, {18, Text(documento)}}),
            MakeLine(240, {{1, u"7560001300001T 17"},
                           {38, u"0000123459"},
                           {58, u"1NF-1001"},
                           {74, u"15042024000000000123456"},
                           {133, u"2011444777000161MARIA"},
                           {214, u"0400  99"}}),
            MakeLine(240, {{1, u"7560001300002U"}, {78, u"000000000123456000000000123255"}}),
            MakeLine(240, {{1, u"7560001300003W 03"}, {29, u"08"}}),
            MakeLine(240, {{1, u"75699999"}})};
}

TEST_F(Bancoob, PrintedFieldsAndWallets) {
    TOrvoTitulo& titulo = AddTitle();
    // The 9 can be worked out by hand: cooperative 1234, code 0000654321 and number 0012345,
    // multiplied by 3, 1, 9, 7 over and over, sum to 222; the remainder by 11 is 2, and 11 - 2 =
    // 9.
    EXPECT_EQ(banco.MontarCampoNossoNumero(titulo), u"0012345-9");
    EXPECT_EQ(banco.MontarCampoCodigoCedente(titulo), u"1234/65432-1");
    // The barcode ends in three digits for the instalment, so 120 can be printed, but the 240 file
    // refuses it.
    titulo.SetParcela(120);
    EXPECT_TRUE(banco.MontarCodigoBarras(titulo).ends_with(u"120"));
    EXPECT_TRUE(Contains(ErrorOf([&] { Remessa(c240); }), u"Parcela"));
    // The setter takes wallet 2; the refusal comes when the barcode is built.
    titulo.SetCarteira(u"2");
    EXPECT_EQ(ErrorOf([&] { banco.MontarCodigoBarras(titulo); }), u"Carteira Inválida.\r\nUtilize \"1\" ou \"3\".");
}

TEST_F(Bancoob, Remessa400) {
    TOrvoTitulo& titulo = AddTitle();
    AddTerms(titulo);
    titulo.PercentualMulta = 10;
    // Makes the 10 an amount instead of a percentage. The file still wants a rate with four
    // decimals, so R$ 10,00 of R$ 1.234,56 becomes 0,8100 %, written 008100 at 167.
    titulo.MultaValorFixo = true;
    // Messages are trimmed, capitalised and joined without a blank, which gives AB at 352.
    titulo.Mensagem = {u" a ", u"b"};

    const Lines file = Remessa(c400);
    ASSERT_EQ(file.size(), 3u);
    EXPECT_TRUE(IsRecord(file[0], {{1, u"01REMESSA01COBRANÇA"},
                                   {27, u"12345000654321"},
                                   {47, u"PADARIA SÃO JOÃO LTDA"},  // left-aligned, as every text
                                   {77, u"756BANCOOBCED"},
                                   {95, u"1503240000042"},
                                   {395, u"000001"}}));
    EXPECT_TRUE(IsRecord(file[1], {{1, u"1021122233300018112345000678901000000PEDIDO 77"},
                                   {63, u"0000001234590100"},
                                   {86, Zeros(16)},
                                   {106, u"20101NF-1001"},
                                   {121, u"1504240000000123456"},
                                   {140, u"756123450101003240000"},
                                   // R$ 0,41 a day of R$ 1.234,56: 12,30 in thirty days, 0,9963 % a month
                                   {161, u"00996300810020504240000000001234"},
                                   {193, u"9" + Zeros(25)},
                                   {219, u"0100052998224725MARIA DA CONCEIÇÃO"},
                                   {275, u"AV. PAULISTA 1578"},
                                   {312, u"BELA VISTA     01310100SÃO PAULO"},
                                   {350, u"SPAB"},
                                   {392, u"10 000002"}}));
}

// Columns 161-166 take a monthly rate, 9(02)V9999 ("022000" is 2,20 %), whatever kind of interest the title has.
TEST_F(Bancoob, TheInterestIsAMonthlyRate) {
    const struct {
        TOrvoCodigoJuros Codigo;
        Currency Valor;
        TextView Taxa;
        // When given, it decides how Valor is read, ahead of Codigo.
        TextView Mora = u"";
    } cases[] = {
        {cjTaxaMensal, 2.2_brl, u"022000"},     // the rate itself
        {cjTaxaDiaria, 0.1_brl, u"030000"},     // 0,1 % a day is 3 % a month
        {cjValorMensal, 24.69_brl, u"019999"},  // R$ 24,69 a month of R$ 1.234,56
        {cjIsento, 0.41_brl, u"009963"},        // a kind without a rate: the amount a day
        {cjValorDia, 0_brl, u"000000"},
        {cjValorDia, 2.5_brl, u"025000", u"2"},  // "2" names a monthly rate, as segment P 118 writes it
    };
    TOrvoTitulo& titulo = AddTitle();
    // One title serves all the rows, so each pass sets all three fields again. In the last row
    // 2,50 counts as a rate; taken as an amount a day it would be 2,50 x 30 / 1234,56, or 060750.
    for (const auto& c : cases) {
        titulo.SetCodigoMora(c.Mora);
        titulo.CodigoMoraJuros = c.Codigo;
        titulo.ValorMoraJuros = c.Valor;
        EXPECT_TRUE(HasFields(Remessa(c400)[1], {{161, Text(c.Taxa)}})) << ToUtf8(c.Taxa);
    }
}

TEST_F(Bancoob, Remessa240) {
    cedente.ResponEmissao = tbBancoPreEmite;
    cedente.Convenio = u"77";
    cedente.Operacao = u"88";
    TOrvoTitulo& titulo = AddTitle();
    AddTerms(titulo);
    AddGuarantor(titulo);
    titulo.Sacado.Pessoa = pJuridica;  // the document's length decides
    // Set after AddTerms, which brings terms of its own. The 0,41 now counts as a monthly rate:
    // column 118 becomes 2 and the digits after the date stay 41.
    titulo.CodigoMoraJuros = cjTaxaMensal;
    titulo.TipoDesconto = tdValorFixoAteDataInformada;
    titulo.DataLimitePagto = EncodeDate(2024, 6, 1);
    // Segment R shows a and b at 100 and 140; segment S holds all three, run together as abc.
    titulo.Mensagem = {u"a", u"b", u"c"};
    TOrvoTitulo& second = AddTitle();
    second.SetNossoNumero(u"0");
    second.CodigoNegativacao = cnNegativar;
    second.SetDiasDeNegativacao(15);

    const Lines file = Remessa(c240);
    // Two headers, four segments for each of the two titles, two trailers. The second title's
    // segment P is therefore file[6], and the batch trailer file[10].
    ASSERT_EQ(file.size(), 12u);
    EXPECT_TRUE(IsRecord(file[0], {{1, u"75600000"},
                                   {18, u"21122233300018177"},
                                   {53, u"0123450000000678901 Padaria São João Ltda"},
                                   {103, u"SICOOB"},
                                   {143, u"11503202410203000004208100000"}}));
    EXPECT_TRUE(IsRecord(file[1], {{1, u"75600011R01  040 2011222333000181"},
                                   {54, u"0123450000000678901 Padaria São João Ltda"},
                                   {184, u"000000421503202400000000"}}));
    // Operacao, 88, is filled with zeros to the ten places 230-239.
    EXPECT_TRUE(IsRecord(file[2], {{1, u"7560001300001P 010123450000000678901 000012345901014"},
                                   {58, u"10 21NF-1001"},
                                   {78, u"1504202400000000012345600000 02N10032024"},
                                   {118, u"216042024000000000000041"},
                                   {142, u"105042024000000000001234"},
                                   {166, u"000000000000089000000000000567pedido 77"},
                                   {221, u"1100   090000000088"}}));
    EXPECT_TRUE(IsRecord(file[3], {{1, u"7560001300002Q 011000052998224725Maria da Conceição"},
                                   {74, u"Av. Paulista 1578 ap 12"},
                                   {114, u"Bela Vista"},
                                   {129, u"01310100São Paulo"},
                                   {152, u"SP2011444777000161Fiança Certa SA"},
                                   {210, u"000"}}));
    EXPECT_TRUE(IsRecord(file[4], {{1, u"7560001300003R 01" + Zeros(48)},
                                   {66, u"217042024000000000000200"},
                                   {100, u"a"},
                                   {140, u"b"},
                                   {200, u"0106202400000000 " + Zeros(12) + u"  0"}}));
    EXPECT_TRUE(IsRecord(file[5], {{1, u"7560001300004S 013abc"}}));
    // Number 0 is written as ten zeros. The title has no interest, so kind, date and value from
    // 118 are zeros too, and 815 is the negativation code with its 15 days.
    EXPECT_TRUE(HasFields(file[6], {{38, Zeros(10)}, {118, Zeros(24)}, {221, u"815"}}));
    // Ten records from batch header to batch trailer, two titles, and 2 x 1234,56 = 2469,12.
    EXPECT_TRUE(IsRecord(file[10], {{1, u"75600015"}, {18, u"00001000000200000000000246912" + Zeros(69)}}));
}

TEST_F(Bancoob, Retorno400) {
    boleto.LeCedenteRetorno = true;
    // Of the beneficiary's data the header holds the name; document, agency and account stand in
    // the detail. From the twelve columns at 63 the title keeps seven digits, 0012345, without the
    // 9999 in front and the check digit behind.
    LerRetorno({MakeLine(400, {{1, u"02RETORNO"}, {47, u"NOME NO BANCO"}, {77, u"756"}, {95, u"1604240000017"}}),
                MakeLine(400, {{1, u"1010005299822472543219000555557"},
                               {63, u"999900123459"},
                               {86, u"001"},
                               {109, u"98150424"},
                               {176, u"1704240000201"},
                               {254, u"0000000123000"}}),
                MakeLine(400, {{1, u"9"}})});
    const TOrvoTitulo& t = Title(0);
    EXPECT_EQ((Lines{cedente.Nome, cedente.CNPJCPF(), cedente.Agencia(), cedente.Conta()}),
              (Lines{u"NOME NO BANCO", u"529.982.247-25", u"4321", u"000000055555"}));
    EXPECT_EQ((Lines{t.NossoNumero(), t.Carteira(), t.OcorrenciaOriginal.Descricao()}),
              (Lines{u"0012345", u"1", u"98-PROTESTADO"}));
    EXPECT_EQ((std::vector{t.ValorDespesaCobranca, t.ValorRecebido}), (std::vector{2.01_brl, 1230_brl}));
    EXPECT_EQ(t.DataCredito, EncodeDate(2024, 4, 17));
    // Two events share the code 98, so the text has to follow the event type and not the code
    // alone.
    EXPECT_EQ(banco.TipoOcorrenciaToDescricao(toRetornoDebitoCustasAntecipadas), u"98-DESPESAS DE CUSTAS ANTECIPADAS");
}

TEST_F(Bancoob, Retorno400OfAnotherBeneficiaryIsRefused) {
    // A small return for the ownership check: cooperative and code at 27 of the header, one
    // detail, trailer.
    const auto file = [](TextView cooperativaECodigo) {
        return Lines{MakeLine(400, {{1, u"02RETORNO"}, {27, Text(cooperativaECodigo)}, {77, u"756"}}),
                     MakeLine(400, {{1, u"10211222333000181"}, {395, u"000002"}}), MakeLine(400, {{1, u"9"}})};
    };
    // Cooperative 1234, its digit and the code 654321 with its digit, zero-filled as the remittance writes them.
    LerRetorno(file(u"12345000654321"));
    EXPECT_EQ(boleto.ListadeBoletos.Count(), 1);
    // The first two differ in one part each, the cooperative and the last digit of the code; the
    // third has a blank digit and a code of zeros.
    for (const TextView other : {u"43215000654321", u"12345000654329", u"1234 000000000"}) {
        EXPECT_TRUE(Contains(ErrorOf([&] { LerRetorno(file(other)); }), u"do arquivo não correspondem"))
            << ToUtf8(other);
    }
    EXPECT_EQ(ErrorOf([&] { LerRetorno(file(u"12345000123456")); }),
              u"Agencia: 1234 \\ Conta: 000123456 do arquivo não correspondem aos dados do Cedente!");

    // The file refused just above is now accepted.
    boleto.LeCedenteRetorno = true;
    LerRetorno(file(u"12345000123456"));
    EXPECT_EQ(boleto.ListadeBoletos.Count(), 1);
}

TEST_F(Bancoob, Retorno240) {
    LerRetorno(Retorno240(u"0123450000000678901"));
    const TOrvoTitulo& t = Title(0);
    // What the return holds is enough to build the sample's barcode again.
    EXPECT_EQ(banco.MontarCodigoBarras(t), sample.CodigoBarras);
    EXPECT_EQ((Lines{t.OcorrenciaOriginal.CodigoBanco(), t.CodigoLiquidacao, t.Sacado.CNPJCPF}),
              (Lines{u"17", u"04", u"11444777000161"}));
    // At 214 the codes 04 and 99 give a text, while 00 and the blank pair give none. The last text
    // belongs to the 08 of segment W.
    EXPECT_EQ(t.DescricaoMotivoRejeicaoComando,
              (Lines{u"Compensação Eletrônica", u"99 - Outros Motivos", u"Nosso Número Inválido"}));
    EXPECT_EQ((std::vector{t.ValorPago, t.ValorRecebido}), (std::vector{1234.56_brl, 1232.55_brl}));
}

TEST_F(Bancoob, Retorno240OfAnotherBeneficiary) {
    const Lines person = Retorno240(u"0123450000000555557", u"1000052998224725");
    // The account in this file is foreign as well, yet the document is what gets reported, so it
    // is checked first.
    EXPECT_EQ(ErrorOf([&] { LerRetorno(person); }), u"CNPJ\\CPF do arquivo inválido");
    EXPECT_EQ(ErrorOf([&] { LerRetorno(Retorno240(u"0432150000000678901")); }),
              u"Agencia do arquivo 04321 inválida, config 1234");
    // Only the digit after the account differs, 2 instead of 1, which is why the message shows the
    // same twelve digits twice.
    EXPECT_EQ(ErrorOf([&] { LerRetorno(Retorno240(u"0123450000000678902")); }),
              u"Conta do arquivo 000000067890 inválida, config 000000067890");

    boleto.LeCedenteRetorno = true;
    LerRetorno(person);
    // The code is put together from account and digit, 55555 and 7, and filled to seven places.
    EXPECT_EQ((Lines{cedente.CNPJCPF(), cedente.CodigoCedente}), (Lines{u"529.982.247-25", u"0555557"}));
}

}  // namespace
}  // namespace pelmo
