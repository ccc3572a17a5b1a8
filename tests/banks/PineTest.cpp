/*
 * Checks the remittances, returns and printed numbers of Pine, Pine for Bradesco and Daycoval
 * against lines written out by column. Header and Detail build the return lines that the three
 * share, and each bank takes its own columns from them, so a change to either moves the
 * expectations of several tests. A remittance test fills a title, has the file written and
 * compares its records; a return test feeds lines and looks at the titles they gave. Each test has
 * its own BankRun and changes it as it goes, so the order of its steps matters.
 */
#include "support/BankRun.h"

namespace pelmo {
namespace {

// Pine, Pine for Bradesco and Daycoval.

const Text kTrailer = MakeLine(400, {{1, u"9"}});

// The bank's number in 77-79 decides whether the file is accepted, and the code at column 27 must
// be the beneficiary's: Pine's test changes the latter to see the refusal.
Text Header(TextView banco) {
    return MakeLine(400, {{1, u"02RETORNO"},
                          {27, u"4567890"},
                          {47, u"NOME NO BANCO"},
                          {77, Text(banco)},
                          {95, u"160424"},
                          {109, u"00017"}});
}

Text Detail(TextView ocorrencia) {
    return MakeLine(400, {{1, u"10211222333000181"},
                          {38, u"controle"},
                          {63, u"0000012345"},
                          {83, u"110"},
                          {95, u"00000987654"},
                          {108, u"2" + ocorrencia + u"150424seu"},
                          {147, u"1404240000000123456"},
                          {174, u"120000000000201"},
                          {254, u"00000001230000000000000706"},
                          {378, u"0700AB14"}});
}

TEST(Pine, Remessa) {
    BankRun run(cobBancoPine);
    TOrvoTitulo& titulo = run.AddTitle();
    AddTerms(titulo);
    AddGuarantor(titulo);
    titulo.CodigoMulta = cmPercentual;
    titulo.Instrucao2 = u"94";
    // The first message goes to the detail, at column 352, and the next four to the record of type
    // 2, 69 columns apart. The sixth is one more than these places hold.
    titulo.Mensagem = {u"a", u"b", u"c", u"d", u"e", u"f"};
    // A record of type 4 holds three invoices, 80 columns apart, so four invoices need two
    // records. With header, detail, messages, guarantor and trailer, the file has seven lines.
    for (const auto numero : {u"n1", u"n2", u"n3", u"n4"})
        titulo.CriarNFeNaLista() = {u"99", EncodeDate(2024, 3, 1), numero, 7.5_brl};
    EXPECT_EQ(run.banco.MontarCampoNossoNumero(titulo), u"0000012345-8");
    EXPECT_EQ(run.banco.MontarCampoCodigoCedente(titulo), u"1234/4567890");

    const Lines file = run.Remessa(c400);
    ASSERT_EQ(file.size(), 7u);
    EXPECT_TRUE(IsRecord(file[0], {{1, u"01REMESSA01COBRANCA"},
                                   {27, u"4567890"},
                                   {47, u"PADARIA SÃO JOÃO LTDA"},
                                   {77, u"643BANCO PINE"},
                                   {95, u"150324"},
                                   {395, u"000001"}}));
    EXPECT_TRUE(IsRecord(file[1], {{1, u"102112223330001814567890"},
                                   {38, u"NF-1001"},
                                   {63, u"00000123458"},
                                   {90, u"2000000002000002  D01PEDIDO 77"},
                                   {121, u"1504240000000123456"},
                                   {140, u"6430000001N1003240094"},
                                   {161, u"00000000000410504240000000001234"},
                                   {193, u"00000000000890000000000567"},
                                   {219, u"0100052998224725MARIA DA CONCEIÇÃO"},
                                   {275, u"AV. PAULISTA 1578 AP 12"},
                                   {315, u"BELA VISTA  01310100SÃO PAULO"},
                                   {350, u"SPA"},
                                   {392, u"100000002"}}));
    EXPECT_TRUE(IsRecord(file[2], {{1, u"20B"}, {72, u"C"}, {141, u"D"}, {210, u"E"}, {395, u"000003"}}));
    EXPECT_TRUE(IsRecord(file[3], {{1, u"5"},
                                   {122, u"0211444777000161RUA DA PRAIA 9"},
                                   {178, u"CENTRO      90010123PORTO ALEGRE   RS"},
                                   {395, u"000004"}}));
    EXPECT_TRUE(HasFields(file[4], {{1, u"4n1"}, {82, u"n2"}, {162, u"n3"}}));
    // The fourth invoice stands alone: 7.50 is written as 13 digits of cents, followed by its
    // date. The two free places have zeros in the columns of their numbers.
    EXPECT_TRUE(IsRecord(file[5], {{1, u"4n4"},
                                   {17, u"000000000075001032024" + Zeros(42) + u"99"},
                                   {97, Zeros(65)},
                                   {177, Zeros(65)},
                                   {395, u"000006"}}));

    // The same fine of 2 is now an amount: its type turns from 2 to 1, and its digits from 20000,
    // with four decimals, to 200 cents. As the bank issues the slip, the title's number goes out
    // as zeros.
    titulo.MultaValorFixo = true;
    run.cedente.ResponEmissao = tbBancoEmite;
    EXPECT_TRUE(HasFields(run.Remessa(c400)[1], {{63, Zeros(11)}, {90, u"1000000000020002  1"}}));
}

TEST(Pine, Retorno) {
    BankRun run(cobBancoPine);
    run.LerRetorno({Header(u"643"), Detail(u"03"), Detail(u"06"), Detail(u"98"), kTrailer});
    const TOrvoTitulo& t = run.Title(0);
    EXPECT_EQ((Lines{t.NossoNumero(), t.Carteira(), t.EspecieDoc, t.SeuNumero}),
              (Lines{u"0000012345", u"110", u"DS", u"seu       "}));
    EXPECT_EQ(t.CaracTitulo, tcVinculada);
    EXPECT_EQ(t.ValorRecebido, 1230_brl);  // 254-266, which already holds the interest of 267-279
    // Column 378 holds the pairs 07, 00, AB and 14, of which only 07 and 14 are reasons. The same
    // columns give none for occurrence 06 below.
    EXPECT_EQ(t.DescricaoMotivoRejeicaoComando, (Lines{u"07 - Outros Motivos", u"14-Registro em duplicidade"}));
    EXPECT_EQ(run.Title(1).MotivoRejeicaoComando, Lines{});
    EXPECT_EQ(run.Title(2).OcorrenciaOriginal.CodigoBanco(), u"98");  // the file's code, which the table lacks
    EXPECT_EQ(run.Title(2).OcorrenciaOriginal.Descricao(), u"");

    // Comes last, because the beneficiary's code no longer matches the one in Header afterwards.
    run.cedente.CodigoCedente = u"1";
    EXPECT_EQ(ErrorOf([&] {
                  run.LerRetorno({Header(u"643"), kTrailer});
              }),
              u"Código da Empresa do arquivo inválido 4567890 c:1");
}

// A real file: 39.114,90 of face value and 1.499,38 of interest, received as 40.614,28 in 254-266.
TEST(Pine, TheAmountReceivedIsTheOneOfItsColumnsWithTheInterestInIt) {
    for (const TOrvoTipoCobranca tipo : {cobBancoPine, cobBancoPineBradesco}) {
        BankRun run(tipo);
        Text detail = Detail(u"06");
        // Offsets count from 0, so 152 is column 153 and 253 is column 254. Each replacement is as
        // long as what it replaces, which keeps the later columns in place. Adding the interest
        // again would give 42,113.66.
        detail.replace(152, 13, u"0000003911490");
        detail.replace(253, 26, u"00000040614280000000149938");
        run.LerRetorno({Header(u"643"), detail, kTrailer});
        const TOrvoTitulo& t = run.Title(0);
        EXPECT_EQ((std::vector{t.ValorDocumento(), t.ValorRecebido, t.ValorPago, t.ValorMoraJuros}),
                  (std::vector{39114.90_brl, 40614.28_brl, 40614.28_brl, 1499.38_brl}));
    }
}

TEST(PineBradesco, TheSlipIsBradescosAndTheFilesArePines) {
    BankRun run(cobBancoPineBradesco);
    TOrvoTitulo& titulo = run.AddTitle();
    AddGuarantor(titulo);
    titulo.SetNossoNumero(u"2");
    // Bradesco's digit is modulo 11 over wallet and number, weights 2 to 7 from the right: 2 x 2 +
    // 9 x 7 = 67, which leaves 1, and 11 - 1 = 10 is printed as P.
    EXPECT_EQ(run.banco.MontarCampoNossoNumero(titulo), u"09/00000000002-P");
    const Lines file = run.Remessa(c400);
    ASSERT_EQ(file.size(), 3u);
    EXPECT_TRUE(HasFields(file[0], {{77, u"643BANCO PINE"}}));
    // Pine's own number is left as zeros; Bradesco's ends at column 85 with its digit at 86.
    // Column 140 names 237 although the header is Pine's.
    EXPECT_TRUE(HasFields(file[1], {{63, Zeros(22) + u"2P   "}, {108, u"4"}, {140, u"237"}}));

    run.LerRetorno({Header(u"643"), Detail(u"06"), kTrailer});
    EXPECT_EQ(run.Title(0).NossoNumeroCorrespondente, u"00000987654");
    EXPECT_EQ(ErrorOf([&] {
                  run.LerRetorno({Header(u"237"), kTrailer});
              }),
              u"não é um arquivo de retorno do Banco Pine");

    // CNAB 240 is not Pine's: such a file comes from Bradesco.
    run.LerRetorno({MakeLine(240, {{1, u"23700000"}, {18, u"211222333000181"}, {143, u"2"}, {158, u"000018"}}),
                    MakeLine(240, {{1, u"23799999"}})});
    EXPECT_EQ(run.boleto.NumeroArquivo, 18);
}

TEST(Daycoval, Remessa) {
    BankRun run(cobDaycoval);
    TOrvoTitulo& titulo = run.AddTitle();
    AddTerms(titulo);
    AddGuarantor(titulo);
    // The digit agrees with modulo 10, weights 2 and 1 from the right, over agency 1234, wallet
    // 121 and the number: the sum is 35, so 5. Wallet 112 without the agency sums to 22, so 8.
    EXPECT_EQ(run.banco.MontarCampoNossoNumero(titulo), u"121/0000012345-5");
    titulo.SetCarteira(u"112");  // a wallet whose digit leaves the agency out
    EXPECT_EQ(run.banco.CalcularDigitoVerificador(titulo), u"8");

    const Lines file = run.Remessa(c400);
    EXPECT_TRUE(HasFields(file[0], {{27, u"4567890 "}, {77, u"707BANCO DAYCOVAL 150324 "}}));
    EXPECT_TRUE(IsRecord(file[1], {{1, u"102112223330001814567890"},
                                   {38, u"PEDIDO 77"},
                                   {63, u"00012345"},
                                   {108, u"601PEDIDO 77 1504240000000123456"},
                                   {140, u"7070000001N100324" + Zeros(17)},
                                   {174, u"0504240000000001234" + Zeros(26)},
                                   {219, u"0100052998224725MARIA DA CONCEIÇÃO"},
                                   {275, u"AV. PAULISTA 1578 AP 12"},
                                   {315, u"BELA VISTA  01310100SÃO PAULO"},
                                   {350, u"SPFIANÇA CERTA SA"},
                                   {392, u"100000002"}}));

    // The remittance has eight digits for the number, at column 63. A ninth must be refused, not
    // cut off.
    titulo.SetNossoNumero(u"123456789");
    EXPECT_TRUE(Contains(ErrorOf([&] { run.Remessa(c400); }), u"O campo NossoNumero (8 dígitos)"));
}

TEST(Daycoval, Retorno) {
    BankRun run(cobDaycoval);
    run.LerRetorno({Header(u"707"), Detail(u"99"), kTrailer});
    const TOrvoTitulo& t = run.Title(0);
    // The number comes from column 95, not from 63 as Pine's does: the first ten of the eleven
    // digits there, without the final 4.
    EXPECT_EQ((Lines{t.NossoNumero(), t.Carteira(), t.OcorrenciaOriginal.CodigoBanco()}),
              (Lines{u"0000098765", u"002", u"99"}));  // the file's code, though its type is also code 28
    EXPECT_EQ((std::vector{t.ValorDespesaCobranca, t.ValorRecebido, t.ValorMoraJuros}),
              (std::vector{2.01_brl, 1230_brl, 7.06_brl}));
    // The columns that gave Pine two reasons give Daycoval only the first pair.
    EXPECT_EQ(t.MotivoRejeicaoComando, Lines{u"07"});
}

}  // namespace
}  // namespace pelmo
