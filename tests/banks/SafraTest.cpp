/*
 * Checks the remittance and return files of two banks that share the number 422 and most CNAB 400
 * columns but differ in wording, printed number and treatment of reasons. Each test starts from
 * the sample of its fixture, changes titles or beneficiary, then compares the generated lines by
 * column or reads hand-built lines back into titles. The return tests of both fixtures build their
 * CNAB 400 files from the same header, detail and trailer, so a column moved there changes what
 * both readers are given. Within a test the same title is often altered and sent again, so later
 * expectations depend on what the earlier steps left set.
 */
#include "support/BankRun.h"

namespace pelmo {
namespace {

struct Safra : ::testing::Test, BankRun {
    Safra() : BankRun(cobBancoSafra) {}
};

struct SafraBradesco : ::testing::Test, BankRun {
    SafraBradesco() : BankRun(cobSafraBradesco) {}
};

// The company's code starts at column 27 and is what a reader compares with the beneficiary. The
// 017 in 392-394 is the file number that Retorno400 expects back as 17.
Text Header400(TextView empresa) {
    return MakeLine(400, {{1, u"02RETORNO"}, {27, Text(empresa)}, {77, u"422"}, {95, u"160424"}, {392, u"017"}});
}

// Every detail carries the reason 016 in 105-107, whatever the event, so that tests can see which
// events make a reader report it. Column 108 is the portfolio and 109-110 the event. Amounts are
// in cents over thirteen digits: 153-165 hold 1234.56, 176-188 hold 2.01 and 254-266 hold 1230.00.
// The code passed in must have two characters, or the rest of its field shifts.
Text Detail400(TextView ocorrencia) {
    return MakeLine(400, {{1, u"1021122233300018101234000678901"},
                          {63, u"000012345"},
                          {105, u"0161" + ocorrencia + u"150424NF-1001"},
                          {147, u"1404240000000123456"},
                          {174, u"090000000000201"},
                          {254, u"0000000123000"},
                          {296, u"170424"}});
}

const Text kTrailer400 = MakeLine(400, {{1, u"9"}});

TEST_F(Safra, PrintedFieldsAndCheckDigit) {
    TOrvoTitulo& titulo = AddTitle();
    EXPECT_EQ(banco.MontarCampoNossoNumero(titulo), u"000012345");
    EXPECT_EQ(banco.MontarCampoCodigoCedente(titulo), u"01234 / 000678901");
    // The three numbers reach different ends of a modulus 11 with weights 2, 3, 4 and so on from
    // the right. 12345 sums to 50, remainder 6, digit 11 - 6 = 5; 14 sums to 11, remainder 0,
    // digit 1; 6 sums to 12, remainder 1, digit 0.
    for (const auto& [numero, digito] : {std::pair{u"12345", u"5"}, {u"14", u"1"}, {u"6", u"0"}}) {
        titulo.SetNossoNumero(numero);
        EXPECT_EQ(banco.CalcularDigitoVerificador(titulo), digito);
    }
}

TEST_F(Safra, Remessa400) {
    TOrvoTitulo& titulo = AddTitle();
    AddTerms(titulo);
    AddGuarantor(titulo);
    // With no days of its own, the title takes them from Instrucao3: the 5 comes out as 05 in
    // 106-107, with instruction 10 in 159-160.
    titulo.SetDiasDeProtesto(0);
    titulo.Instrucao3 = u"5";
    TOrvoTitulo& fined = AddTitle();
    fined.PercentualMulta = 2;
    // The host has put 16 in the second place, so 157-158 stay 00 and the fine is not written
    // twice. No date is given for it, and 206-211 get 160424, the day after the title is due.
    fined.Instrucao2 = u"16";
    fined.EspecieDoc = u"7";

    const Lines file = Remessa(c400);
    ASSERT_EQ(file.size(), 4u);
    EXPECT_TRUE(IsRecord(file[0], {{1, u"01REMESSA01COBRANCA       01234000678901      PADARIA SÃO JOÃO LTDA"},
                                   {77, u"422BANCO SAFRA    150324"},
                                   {392, u"042000001"}}));
    EXPECT_TRUE(IsRecord(file[1], {{1, u"1021122233300018101234000678901      pedido 77"},
                                   {63, u"000012345"},
                                   {102, u"000 05101NF-1001   1504240000000123456"},
                                   {140, u"4220000001N1003241610"},
                                   {161, u"00000000000410504240000000001234"},
                                   {193, u"0000000000089" + Text(u"1704240200000")},
                                   {219, u"0100052998224725Maria da Conceição"},
                                   {275, u"Av. Paulista 1578"},
                                   {315, u"Bela Vista  01310100São Paulo      SPFiança Certa SA"},
                                   {389, u"422042000002"}}));
    EXPECT_TRUE(HasFields(file[2], {{148, u"07"}, {157, u"0016"}, {206, u"1604240200000"}}));
    // The trailer counts two titles and sums them: 2 x 1234.56 = 2469.12. The last six columns are
    // the line's own sequence, 4.
    EXPECT_TRUE(IsRecord(file[3], {{1, u"9"}, {369, u"00000002000000000246912042000004"}}));

    fined.EspecieDoc = u"DMI";
    EXPECT_TRUE(Contains(ErrorOf([&] { Remessa(c400); }), u"Espécie de documento informada incorretamente!"));
}

// Safra's CNAB 400 layout, notes 6.1.5 to 6.1.9: on an entry a fine is instruction 16 in 157-158, its date in
// 206-211, its rate in 212-215 and zeros in 216-218; a protest is instruction 10 in 159-160 with its days in 106-107.
// A host's instruction in either place is no room for them, and the title is refused by name.
TEST_F(Safra, Remessa400SendsTheTitlesFineAndProtest) {
    // The changes are lambdas without captures, which is what lets them convert to the plain
    // function pointer. A rate has two decimals, so 2.5 is written 0250 in 212-215.
    const struct {
        const char* Caso;
        void (*Change)(TOrvoTitulo&);
        Fields Expected;
    } cases[] = {
        {"fine",
         [](TOrvoTitulo& t) { t.PercentualMulta = 2.5, t.DataMulta = EncodeDate(2024, 4, 20); },
         {{106, u"00"}, {157, u"1600"}, {206, u"2004240250000"}}},
        {"protest", [](TOrvoTitulo& t) { t.SetDiasDeProtesto(7); }, {{106, u"07"}, {157, u"0010"}, {206, Zeros(13)}}},
        {"both",
         [](TOrvoTitulo& t) { t.PercentualMulta = 2, t.SetDiasDeProtesto(7); },
         {{106, u"07"}, {157, u"1610"}, {206, u"1604240200000"}}},
        {"the host's 16 and 10 stand",
         [](TOrvoTitulo& t) {
             // Instructions that already stand in their right places are no conflict: the line is
             // the same as for "both".
             t.PercentualMulta = 2, t.SetDiasDeProtesto(7), t.Instrucao1 = u"16", t.Instrucao2 = u"10";
         },
         {{106, u"07"}, {157, u"1610"}, {206, u"1604240200000"}}},
        {"a fine out of an entry",
         [](TOrvoTitulo& t) { t.PercentualMulta = 2, t.OcorrenciaOriginal.Tipo = toRemessaAlterarVencimento; },
         {{109, u"06"}, {157, u"0000"}, {206, Zeros(13)}}},
    };
    for (const auto& c : cases) {
        // A new run for each case keeps one case's title and instructions out of the next one's
        // file.
        BankRun run(cobBancoSafra);
        c.Change(run.AddTitle());
        EXPECT_TRUE(HasFields(run.Remessa(c400)[1], c.Expected)) << c.Caso;
    }

    // From here one title is changed step by step, and each step must leave a single conflict,
    // since the error is expected to name that one.
    TOrvoTitulo& titulo = AddTitle();
    titulo.PercentualMulta = 2;
    titulo.Instrucao1 = u"05";
    EXPECT_TRUE(Contains(ErrorOf([&] { Remessa(c400); }),
                         u"Título NF-1001 (nosso número 000012345): Instrucao1: \"05\" toma o lugar da instrução 16"));
    // Without the fine only the protest needs a place, so the 05 still in Instrucao1 no longer
    // matters; the 16 in Instrucao2 now holds the place of instruction 10.
    titulo.PercentualMulta = 0;
    titulo.SetDiasDeProtesto(7);
    titulo.Instrucao2 = u"16";
    EXPECT_TRUE(Contains(ErrorOf([&] { Remessa(c400); }), u"Instrucao2: \"16\" toma o lugar da instrução 10"));
    titulo.Instrucao2.clear();
    // Unlike in Remessa400, the title has days of its own here, and two different counts are
    // refused rather than one being chosen.
    titulo.Instrucao3 = u"5";
    EXPECT_TRUE(Contains(ErrorOf([&] { Remessa(c400); }), u"Instrucao3: 5 dias de protesto, e o título diz 7"));

    // A fine's date and rate take the rebate's columns.
    titulo.Instrucao3.clear();
    // The 05 must go before the fine returns, or it would again hold the place of instruction 16
    // and hide the rebate's conflict.
    titulo.Instrucao1.clear();
    titulo.PercentualMulta = 2;
    titulo.ValorAbatimento = 5_brl;
    EXPECT_TRUE(
        Contains(ErrorOf([&] { Remessa(c400); }), u"ValorAbatimento: as colunas 206-218 do Safra levam a multa"));
}

TEST_F(Safra, Remessa240) {
    TOrvoTitulo& titulo = AddTitle();
    AddTerms(titulo);
    titulo.ValorAbatimento = 5.67_brl;  // CNAB 240 has a field of its own for it
    AddGuarantor(titulo);
    titulo.TipoDesconto = tdValorFixoAteDataInformada;
    titulo.Mensagem = {u"um", u"dois"};
    // A write-off sends segment P alone, without Q and R, yet the batch trailer still counts it
    // and adds its value.
    AddTitle().OcorrenciaOriginal.Tipo = toRemessaBaixar;
    cedente.CaracTitulo = tcVinculada;

    const Lines file = Remessa(c240);
    ASSERT_EQ(file.size(), 8u);  // P Q R, P
    const Text cedente240 = u"000000012340006789010123450000000678901 PADARIA SÃO JOÃO LTDA";
    EXPECT_TRUE(IsRecord(file[0], {{1, u"42200000         211222333000181" + cedente240},
                                   {103, u"BANCO SAFRA S/A"},
                                   {143, u"11503202410203000004208701600"}}));
    EXPECT_TRUE(IsRecord(file[1],
                         {{1, u"42200011R01  045 2011222333000181" + cedente240}, {184, u"000000421503202400000000"}}));
    EXPECT_TRUE(IsRecord(file[2], {{1, u"4220001300001P 010123450000000678901 000012345"},
                                   {58, u"12152000012345"},
                                   {78, u"1504202400000000012345601234 02N10032024"},
                                   {118, u"116042024000000000000041105042024000000000001234"},
                                   {166, u"000000000000089000000000000567pedido 77"},
                                   {221, u"110 00009" + Zeros(10)}}));
    EXPECT_TRUE(IsRecord(file[3], {{1, u"4220001300002Q 011000052998224725Maria da Conceição"},
                                   {74, u"Av. Paulista 1578 ap 12"},
                                   {114, u"Bela Vista     01310100São Paulo"},
                                   {152, u"SP2011444777000161Fiança Certa SA"},
                                   {210, u"422000012345"}}));
    EXPECT_TRUE(IsRecord(file[4], {{1, u"4220001300003R 01" + Zeros(24)},
                                   {42, u"105042024000000000001234217042024000000000000200"},
                                   {100, u"um"},
                                   {140, u"dois"}}));
    // The batch has six lines: its header, P, Q, R, P and this trailer. Of the four groups of 23
    // digits, the second, in 47-69, holds the two titles and 2469.12, as the beneficiary's titles
    // are tcVinculada.
    EXPECT_TRUE(
        IsRecord(file[6], {{1, u"42200015"}, {18, u"000006" + Zeros(23) + u"00000200000000000246912" + Zeros(46)}}));
    // One batch and eight lines, the file's own header and trailer included.
    EXPECT_TRUE(IsRecord(file[7], {{1, u"42299999"}, {18, u"000001000008000000"}}));

    titulo.TipoDesconto = tdValorAntecipacaoDiaCorrido;
    EXPECT_TRUE(Contains(ErrorOf([&] { Remessa(c240); }), u"TipoDesconto"));
}

TEST_F(Safra, Cnab240WithoutDatesOrAKindOfPayer) {
    TOrvoTitulo& titulo = AddTitle();
    titulo.Sacado.Pessoa = pNenhum;  // which decides only for a payer without a document
    titulo.Sacado.CNPJCPF.clear();
    // A discount without a date leaves zeros in 43-50 of segment R, while a fine without one is
    // given a date.
    titulo.ValorDesconto = 5_brl;
    titulo.PercentualMulta = 2;

    const Lines file = Remessa(c240);
    EXPECT_TRUE(HasFields(file[3], {{18, u"0"}}));
    EXPECT_TRUE(HasFields(file[4], {{43, Zeros(8)}, {66, u"216042024"}}));  // the day after it is due
}

TEST_F(Safra, Retorno400) {
    const Text header = Header400(u"01234000678901");
    // Both details carry reason 016, but this reader reports it for the refusal 03 and leaves the
    // payment 06 without reasons.
    LerRetorno({header, Detail400(u"06"), Detail400(u"03"), kTrailer400});
    const TOrvoTitulo& pago = Title(0);
    EXPECT_EQ(pago.OcorrenciaOriginal.Descricao(), u"06-LIQUIDAÇÃO NORMAL");
    EXPECT_EQ(pago.NossoNumero(), u"000012345");
    EXPECT_EQ(pago.EspecieDoc, u"09");
    EXPECT_EQ(pago.ValorDespesaCobranca, 2.01_brl);
    EXPECT_EQ(pago.ValorRecebido, 1230_brl);
    EXPECT_EQ(pago.DataCredito, EncodeDate(2024, 4, 17));
    EXPECT_TRUE(pago.MotivoRejeicaoComando.empty());
    EXPECT_EQ(Title(1).DescricaoMotivoRejeicaoComando, Lines{u"016 - CEP NÃO CONSTA NA TABELA SAFRA"});
    EXPECT_EQ(boleto.NumeroArquivo, 17);

    EXPECT_EQ(ErrorOf([&] { LerRetorno({Header400(u"99"), kTrailer400}); }), u"Código da Empresa do arquivo inválido");
    // The file says company, in its details alone; with none to read, the kind set here must
    // survive, and no title of the earlier file may remain.
    cedente.TipoInscricao = pFisica;
    LerRetorno({header, kTrailer400});
    EXPECT_TRUE(boleto.ListadeBoletos.IsEmpty());
    EXPECT_EQ(cedente.TipoInscricao, pFisica);
}

TEST_F(Safra, Retorno240) {
    // Needed for the agreement to come from the file: of the 000004567999 that follows the
    // document, the beneficiary gets 4567, without the leading zeros or the closing 999.
    boleto.LeCedenteRetorno = true;
    LerRetorno({MakeLine(240, {{1, u"42200000         211222333000181000004567999"}, {143, u"216042024"}}),
                MakeLine(240, {{1, u"4220001300001T 06"},
                               {38, u"000012345"},
                               {58, u"2NF-1001        15042024000000000123456"},
                               {214, u"04  00"}}),
                MakeLine(240, {{1, u"4220001300002U"}, {78, u"000000000130000000000000129799"}}),
                MakeLine(240, {{1, u"42299999"}})});
    const TOrvoTitulo& pago = Title(0);
    EXPECT_EQ(cedente.Convenio, u"4567");
    EXPECT_EQ(pago.NossoNumero(), u"000012345");
    EXPECT_EQ(pago.Carteira(), u"2");
    EXPECT_EQ(pago.ValorDocumento(), 1234.56_brl);
    EXPECT_EQ(pago.ValorPago, 1300_brl);
    EXPECT_EQ(pago.ValorRecebido, 1297.99_brl);
    // Reasons are read in pairs: the blank pair between 04 and 00 is skipped, but 00 is kept.
    // Descriptions keep one entry for each reason, empty here, so the two lists stay in step.
    EXPECT_EQ(pago.MotivoRejeicaoComando, (Lines{u"04", u"00"}));
    EXPECT_EQ(pago.DescricaoMotivoRejeicaoComando, (Lines{u"", u""}));
}

// The digit covers portfolio, year and number, modulus 11 with weights 2 to 7 repeating from the
// right. For 09, 24 and 000000008 the sum is 111, remainder 1, written P. For 09, 25 and 000012345
// it is 150, remainder 7, digit 4. The same number therefore prints differently once the clock
// enters another year.
TEST_F(SafraBradesco, TheNumberCarriesTheCurrentYear) {
    TOrvoTitulo& titulo = AddTitle();
    titulo.SetNossoNumero(u"8");
    EXPECT_EQ(banco.MontarCampoNossoNumero(titulo), u"09/24 000000008-P");
    titulo.SetNossoNumero(u"12345");
    FixedClock() = EncodeDate(2025, 1, 1);
    EXPECT_EQ(banco.MontarCampoNossoNumero(titulo), u"09/25 000012345-4");
}

TEST_F(SafraBradesco, Remessa400) {
    TOrvoTitulo& titulo = AddTitle();
    AddTerms(titulo);
    titulo.EspecieDoc = u"ds";
    titulo.Instrucao2 = u"10";
    TOrvoTitulo& rebate = AddTitle();
    AddTerms(rebate);
    rebate.OcorrenciaOriginal.Tipo = toRemessaConcederAbatimento;
    // Both titles have terms, but on a rebate order 206-218 carry the rebate, 120.00, where the
    // entry has the fine's date and rate.
    rebate.ValorAbatimento = 120_brl;
    rebate.SeuNumero.clear();
    // A postal code of five digits is filled with zeros on the right, to 01310000.
    rebate.Sacado.CEP = u"01310";

    const Lines file = Remessa(c400);
    EXPECT_TRUE(HasFields(file[0], {{77, u"422BANCO SAFRA"}}));
    EXPECT_TRUE(IsRecord(file[1], {{1, u"1021122233300018101234000678901"},
                                   {63, u"000012345"},
                                   {102, u"000 10101PEDIDO 77 1504240000000123456"},
                                   {140, u"2371234509N1003240010"},
                                   {161, u"00000000000410504240000000001234" + Zeros(13) + u"1704240200000"},
                                   {219, u"0100052998224725MARIA DA CONCEIÇÃO"},
                                   {275, u"AV. PAULISTA 1578"},
                                   {315, u"BELA VISTA  01310100SÃO PAULO      SP"},
                                   {389, u"422042000002"}}));
    EXPECT_TRUE(HasFields(file[2], {{106, u"00104NF-1001"}, {206, u"0000000012000"}, {327, u"01310000"}}));

    rebate.CaracTitulo = tcDescontada;
    EXPECT_TRUE(Contains(ErrorOf([&] { Remessa(c400); }), u"CaracTitulo"));
}

TEST_F(SafraBradesco, Retorno400) {
    LerRetorno({Header400(u"01234000678901"), Detail400(u"06"), kTrailer400});
    EXPECT_EQ(Title(0).OcorrenciaOriginal.Descricao(), u"06-Liquidacao Normal");
    // Unlike Safra's own reader, this one reports the reason on a payment too.
    EXPECT_EQ(Title(0).DescricaoMotivoRejeicaoComando, Lines{u"016-CEP Nao Consta na Tabela Safra"});

    // The code is the agency in five digits, the account in eight and its digit.
    const Lines other = {Header400(u"04321076543219"), Detail400(u"06"), kTrailer400};
    EXPECT_EQ(ErrorOf([&] { LerRetorno(other); }), u"Código da Empresa do arquivo inválido.");
    boleto.LeCedenteRetorno = true;
    LerRetorno(other);
    // From 04321076543219 come agency 4321, account 7654321 and digit 9. The code has no agency
    // digit, so the 5 is the one the beneficiary already had.
    EXPECT_EQ(banco.MontarCampoCodigoCedente(Title(0)), u"4321-5/7654321-9");
}

}  // namespace
}  // namespace pelmo
