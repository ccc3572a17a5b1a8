/*
 * Checks the remittance and return files of the three Unicred banks, and segment P of Ailos,
 * against fixed text. A test makes a BankRun for one bank, fills a title through it and asks for a
 * CNAB 400 or 240 file; an expected field pairs a column, counted from 1, with the text that
 * begins there. Titles are held by reference, so a change to one shows in the next file written,
 * and the steps of a test depend on their order. The return tests go the other way: lines built
 * with MakeLine are read, and the titles they give are compared.
 */
#include "support/BankRun.h"

namespace pelmo {
namespace {

const Text kTrailer400 = MakeLine(400, {{1, u"9"}});

TEST(UnicredRS, Remessa400) {
    BankRun run(cobUnicredRS);
    TOrvoTitulo& titulo = run.AddTitle();
    AddTerms(titulo);
    // Written in cents in columns 83-92: 0.25 becomes 0000000025, and the last 0 of the expected
    // text is column 93.
    titulo.ValorDescontoAntDia = 0.25_brl;
    titulo.Mensagem = {u"zero", u"um"};
    // The check digit 7 comes back in the file without its dash: 12345-7 stands as 123457 at the
    // end of columns 63-82 and of 193-203.
    EXPECT_EQ(run.banco.MontarCampoNossoNumero(titulo), u"21/0000012345-7");

    const Lines file = run.Remessa(c400);
    EXPECT_TRUE(HasFields(file[0], {{77, u"091UNICRED "}, {108, u"1130000042"}}));
    // Neighbouring fields are joined in one text, so a wrong width shifts what follows and fails.
    // From 121, 150424 is the due date and 0000000123456 is 1234.56 in cents; from 157, 06 and 10
    // ask for protest after 10 days, and 0000000000041 is interest of 0.41.
    EXPECT_TRUE(IsRecord(file[1], {{1, u"101234500000006789010021"},
                                   {25, u"0123400678901PEDIDO 77"},
                                   {63, u"09100000000000123457"},
                                   {83, u"00000000250"},
                                   {106, u"0  01NF-1001"},
                                   {121, u"1504240000000123456" + Zeros(11)},
                                   {151, u"10032406100000000000041"},
                                   {174, u"0504240000000001234"},
                                   {193, u"00000123457000000000000567"},
                                   {219, u"0100052998224725MARIA DA CONCEIÇÃO"},
                                   {275, u"AV. PAULISTA 1578"},
                                   {315, u"BELA VISTA  01310100SÃO PAULO"},
                                   {355, u"SP"},
                                   {395, u"000002"}}));
    // The message record opens with element 1 of Mensagem, and ends with the nosso número and its
    // own number in the file, 3.
    EXPECT_TRUE(HasFields(file[2], {{1, u"2UM "}, {383, u"000000123457000003"}}));
}

TEST(UnicredRS, Remessa240) {
    BankRun run(cobUnicredRS);
    // Without terms this title takes segments P and Q; the second one takes an R as well.
    run.AddTitle();
    TOrvoTitulo& titulo = run.AddTitle();
    AddTerms(titulo);
    AddGuarantor(titulo);
    titulo.CodigoDesconto = cdValorFixo;

    const Lines file = run.Remessa(c240);
    // Two headers, two segments, three segments and two trailers make 9. ASSERT stops the test
    // here, since the indexes below would run past the end of a shorter file.
    ASSERT_EQ(file.size(), 9u);
    EXPECT_TRUE(HasFields(file[0], {{53, u"01234500000004567890"}}));
    // Segment P of the second title, the third record of its lot. From 127: 0.41 of interest,
    // discount code 1, its date 05042024 and its amount 12.34.
    EXPECT_TRUE(IsRecord(file[4], {{1, u"0910001300003P 01"},
                                   {18, u"0123450000000678901000000123457"},
                                   {57, u"21"},
                                   {63, u"NF-1001"},
                                   {78, u"15042024000000000123456"},
                                   {107, u"N N100320241"},
                                   {127, u"000000000000041105042024000000000001234"},
                                   {181, u"000000000000567pedido 77"},
                                   {221, u"110"},
                                   {228, u"09" + Zeros(10)}}));
    EXPECT_TRUE(IsRecord(file[5], {{1, u"0910001300004Q 011000052998224725Maria da Conceição"},
                                   {74, u"Av. Paulista 1578 ap 12"},
                                   {114, u"Bela Vista"},
                                   {129, u"01310100São Paulo"},
                                   {152, u"SP2011444777000161Fiança Certa SA"}}));
    // This test has set no CodigoMulta yet, and the fine goes out as money: 2 % of 1234.56 is
    // 24.6912, written as 24.69 with kind 1 in column 66.
    EXPECT_TRUE(IsRecord(file[6], {{1, u"0910001300005R 01"}, {66, u"1"}, {75, u"000000000002469"}}))
        << "2 % as an amount";
    // The lot's count takes in its own header and trailer: 1 + 5 segments + 1 = 7.
    EXPECT_TRUE(HasFields(file[7], {{18, u"000007" + Zeros(23)}}));

    titulo.CodigoMulta = cmPercentual;
    EXPECT_TRUE(HasFields(run.Remessa(c240)[6], {{66, u"2"}, {75, u"000000000000200"}}));
    // This outweighs cmPercentual: the digits stay 200, but kind 1 makes them R$ 2.00 instead of 2
    // %.
    titulo.MultaValorFixo = true;
    EXPECT_TRUE(HasFields(run.Remessa(c240)[6], {{66, u"1"}, {75, u"000000000000200"}}));
}

// Segment P of the three Unicred layouts and of Ailos. Note C021: "0" grants no discount, so a title with a
// discount's value and date is "1", that amount until the date. Note C026: "3" (do not protest) with zero days;
// a protest code with its days.
TEST(Unicred, SegmentPGrantsTheDiscountAndProtestsOnlyWhatTheTitleAsks) {
    const struct {
        const char* Caso;
        // A plain function pointer, so the lambdas of the table cannot capture.
        void (*Change)(TOrvoTitulo&);
        Fields Expected;
    } cases[] = {
        {"no terms", [](TOrvoTitulo&) {}, {{142, u"0" + Zeros(8)}, {221, u"300"}}},
        {"a discount",
         [](TOrvoTitulo& t) { t.ValorDesconto = 12.34_brl, t.DataDesconto = EncodeDate(2024, 4, 5); },
         {{142, u"105042024000000000001234"}, {221, u"300"}}},
        {"a protest after 10 calendar days", [](TOrvoTitulo& t) { t.SetDiasDeProtesto(10); }, {{221, u"110"}}},
    };
    for (const TOrvoTipoCobranca tipo : {cobUnicredRS, cobUnicredES, cobUnicredSC, cobBancoCECRED}) {
        for (const auto& c : cases) {
            // A new run for each pair of bank and case keeps the terms of one case out of the
            // next.
            BankRun run(tipo);
            c.Change(run.AddTitle());
            // Index 2 is the title's segment P, after the headers of the file and the lot.
            EXPECT_TRUE(HasFields(run.Remessa(c240)[2], c.Expected)) << run.sample.Name << ": " << c.Caso;
        }
    }
}

TEST(UnicredRS, Retorno400) {
    BankRun run(cobUnicredRS);
    run.LerRetorno(
        {MakeLine(400, {{1, u"02RETORNO"}, {27, Zeros(13) + u"4567890"}, {77, u"091"}}),
         MakeLine(400,
                  {{1, u"102"}, {22, u"0210123400678901pedido 77"}, {71, u"0000012345"}, {109, u"27"}, {319, u"77"}}),
         kTrailer400});
    EXPECT_EQ(run.Title(0).NossoNumero(), u"0000012345");
    EXPECT_EQ(run.Title(0).DescricaoMotivoRejeicaoComando,
              Lines{u"70-Transferencia para desconto nao permitido para a carteira"});
    // The layout is switched before the lookup: with c240, reason 7 of a settlement has an empty
    // description.
    run.boleto.LayoutRemessa = c240;
    EXPECT_EQ(run.banco.CodMotivoRejeicaoToDescricao(toRetornoLiquidado, 7), u"");
}

TEST(UnicredRS, TheCodeTakenFromACnab400ReturnFitsTheCnab240Headers) {
    BankRun run(cobUnicredRS);
    // Lets the header's code, 7654321, replace the sample's. It is read from a field of 20 digits
    // and must come out in 14, at column 59 of the file header and 60 of the lot's.
    run.boleto.LeCedenteRetorno = true;
    run.LerRetorno(
        {MakeLine(400, {{1, u"02RETORNO"}, {27, Zeros(13) + u"7654321"}, {77, u"091"}}), MakeLine(400, {{1, u"9"}})});
    // Added after the read, because a return takes the place of the titles in the list; this one
    // has no detail, and an empty list gives no remittance.
    run.AddTitle();
    const Lines file = run.Remessa(c240);
    EXPECT_TRUE(HasFields(file[0], {{59, u"00000007654321"}}));
    EXPECT_TRUE(HasFields(file[1], {{60, u"00000007654321"}}));
}

TEST(UnicredES, Remessas) {
    BankRun run(cobUnicredES);
    // Eight digits show where the account ends: in the CNAB 400 detail it fills columns 8-19 as
    // 000012345678, with its digit 1 in column 20.
    run.cedente.SetConta(u"12345678");
    TOrvoTitulo& titulo = run.AddTitle();
    AddTerms(titulo);
    titulo.CodigoMulta = cmPercentual;
    titulo.CodigoMoraJuros = cjValorMensal;
    titulo.Mensagem = {u"zero", u"um"};
    EXPECT_EQ(run.banco.MontarCampoNossoNumero(titulo), u"0000012345-5");

    Lines file = run.Remessa(c400);
    // Header, detail and trailer: unlike UnicredRS, two message lines add no record here.
    ASSERT_EQ(file.size(), 3u);
    EXPECT_TRUE(IsRecord(file[1], {{1, u"101234500001234567810021" + Zeros(13)},
                                   {38, u"PEDIDO 77"},
                                   {63, u"13600"},
                                   {93, u"0200000002003N  01PEDIDO 77"},
                                   {121, u"1504240000000123456" + Zeros(10) + u"1"},
                                   {151, u"10032401100000000000041"},
                                   {174, u"0504240000000001234"},
                                   {193, u"00000123455" + Zeros(15)},
                                   {219, u"0100052998224725MARIA DA CONCEIÇÃO"},
                                   {275, u"AV. PAULISTA 1578"},
                                   {315, u"BELA VISTA  01310100SÃO PAULO"},
                                   {355, u"SP"},
                                   {395, u"000002"}}));

    file = run.Remessa(c240);
    // Columns 144-157 hold the date 15032024 and the time 102030, so the match needs a run that
    // supplies that same moment.
    EXPECT_TRUE(IsRecord(file[0], {{1, u"13600000"},
                                   {18, u"211222333000181"},
                                   {53, u"01234500000004567890Padaria São João Ltda"},
                                   {103, u"UNICRED DO BRASIL"},
                                   {143, u"11503202410203000004208500000000REMESSA-PRODUCAO"}}));
    EXPECT_TRUE(IsRecord(file[1], {{1, u"13600011R01  044 2011222333000181"},
                                   {54, u"01234500000123456781Padaria São João Ltda"},
                                   {184, u"0000004215032024" + Zeros(10)}}));
    // Monthly interest goes out as code 5 with a zero amount, while the CNAB 400 detail of the
    // same title has 0.41 from column 161.
    EXPECT_TRUE(HasFields(file[2], {{118, u"5"}, {127, Zeros(15)}}));
}

// Unicred's CNAB 400 layout: 150 the discount's code ("0" none, "1" a fixed amount until a date), 174-179 the date,
// 180-192 the amount. A discount by day of early payment has no place there.
TEST(UnicredES, Remessa400GrantsTheDiscount) {
    BankRun run(cobUnicredES);
    TOrvoTitulo& titulo = run.AddTitle();
    // Zeros(19) covers both the date, 6 digits, and the amount, 13.
    EXPECT_TRUE(HasFields(run.Remessa(c400)[1], {{150, u"0"}, {174, Zeros(19)}}));
    titulo.ValorDesconto = 10.50_brl;
    titulo.DataDesconto = EncodeDate(2024, 3, 10);
    EXPECT_TRUE(HasFields(run.Remessa(c400)[1], {{150, u"1"}, {174, u"1003240000000001050"}}));
    // Naming the type outright gives the same fields as the value and date alone did.
    titulo.TipoDesconto = tdValorFixoAteDataInformada;
    EXPECT_TRUE(HasFields(run.Remessa(c400)[1], {{150, u"1"}, {174, u"1003240000000001050"}}));
    // A percentage, or a discount by day, would be granted as that many reais.
    for (const auto tipo : {tdPercentualAteDataInformada, tdValorAntecipacaoDiaCorrido, tdValorAntecipacaoDiaUtil}) {
        titulo.TipoDesconto = tipo;
        EXPECT_TRUE(Contains(ErrorOf([&] { run.Remessa(c400); }), u"TipoDesconto: a Unicred concede"));
    }
    // Clears the type left by the loop, which would still be refused, so that the message can come
    // from ValorDescontoAntDia.
    titulo.TipoDesconto = tdNaoConcederDesconto;
    titulo.ValorDescontoAntDia = 0.25_brl;
    EXPECT_TRUE(Contains(ErrorOf([&] { run.Remessa(c400); }),
                         u"Título NF-1001 (nosso número 0000012345): ValorDescontoAntDia: a Unicred não tem desconto"));
}

// 94-104: the fine's kind follows `MultaValorFixo`, so 2 % is "2" with 2,00 and never R$ 2,00.
TEST(UnicredES, Remessa400WritesAPercentageFineAsOne) {
    BankRun run(cobUnicredES);
    TOrvoTitulo& titulo = run.AddTitle();
    titulo.PercentualMulta = 2;
    // CodigoMulta is unset, yet the rate is written as a rate; the CNAB 240 file of UnicredRS
    // turns it into an amount.
    EXPECT_TRUE(HasFields(run.Remessa(c400)[1], {{94, u"20000000200"}}));
    titulo.CodigoMulta = cmPercentual;
    EXPECT_TRUE(HasFields(run.Remessa(c400)[1], {{94, u"20000000200"}}));
    titulo.MultaValorFixo = true;
    EXPECT_TRUE(HasFields(run.Remessa(c400)[1], {{94, u"10000000200"}}));
    // A zero fine is kind 3, even with MultaValorFixo still true.
    titulo.PercentualMulta = 0;
    EXPECT_TRUE(HasFields(run.Remessa(c400)[1], {{94, u"3"}}));
}

TEST(UnicredES, Retorno400) {
    BankRun run(cobUnicredES);
    // The beneficiary's code is the last 14 digits of the text at 95, in columns 108-121, not at
    // 27 as in the UnicredRS return.
    const Text header = MakeLine(400, {{1, u"02RETORNO"}, {77, u"136"}, {95, u"160424000001700000004567890"}});
    // The amounts are in cents: from 254, 0000000123000 is 1230.00 paid and 0000000000706 is 7.06
    // of interest. At 176 the credit date 170424 comes before the fee, 0000201 or 2.01.
    run.LerRetorno({header,
                    MakeLine(400, {{1, u"102112223330001811234"},
                                   {23, u"000678901"},
                                   {46, u"12345678901234567"},
                                   {109, u"01150424"},
                                   {176, u"1704240000201"},
                                   {254, u"00000001230000000000000706pedido 77"},
                                   {306, u"0000000122799"}}),
                    kTrailer400});
    const TOrvoTitulo& t = run.Title(0);
    EXPECT_EQ(t.NossoNumero(), u"12345678901234567");
    EXPECT_EQ(t.OcorrenciaOriginal.Descricao(), u"01-Título Protestado Pago em Cartório");
    EXPECT_EQ((std::vector{t.ValorDespesaCobranca, t.ValorPago, t.ValorMoraJuros, t.ValorRecebido}),
              (std::vector{2.01_brl, 1230_brl, 7.06_brl, 1227.99_brl}));
    EXPECT_EQ(t.DataCredito, EncodeDate(2024, 4, 17));
    // The read took a nosso número of 17 digits, but the limit afterwards is 10.
    EXPECT_EQ(run.banco.TamanhoMaximoNossoNum(), 10);

    // The header still says 4567890, so the read is refused although the file has no detail.
    run.cedente.CodigoCedente = u"1";
    EXPECT_EQ(ErrorOf([&] { run.LerRetorno({header, kTrailer400}); }), u"Código da Empresa do arquivo inválido");
}

TEST(UnicredSC, Remessa400) {
    BankRun run(cobUnicredSC);
    TOrvoTitulo& titulo = run.AddTitle();
    AddTerms(titulo);
    // The blanks must not hide the kind: DS becomes 12 in columns 148-149.
    titulo.EspecieDoc = u" DS ";
    // Twelve columns, 315-326, take the message, so it is cut to "UMA LINHA CO" just before the
    // postal code.
    titulo.Mensagem = {u"uma linha comprida"};
    EXPECT_TRUE(IsRecord(run.Remessa(c400)[1], {{1, u"1"},
                                                {21, u"00090123400678901PEDIDO 77"},
                                                {63, u"00020200000000123458"},
                                                {83, Zeros(10) + u"2"},
                                                {106, u"2  01NF-1001"},
                                                {121, u"1504240000000123456"},
                                                {140, u"0000000012N1003240610"},
                                                {161, u"00000000000410504240000000001234"},
                                                {193, u"00000000000890000000000567"},
                                                {219, u"0100052998224725MARIA DA CONCEIÇÃO"},
                                                {275, u"AV. PAULISTA 1578"},
                                                {315, u"UMA LINHA CO01310100BELA VISTA"},
                                                {355, u"SÃO PAULO"},
                                                {393, u"SP000002"}}));
}

}  // namespace
}  // namespace pelmo
