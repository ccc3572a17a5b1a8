#include "support/BankRun.h"

namespace pelmo {
namespace {

// HSBC, and the three layouts that share its occurrence codes.

const Text kTrailer = MakeLine(400, {{1, u"9"}});

// A return record with the values the tests share: due 14/04/2024 for R$ 1.234,56 at 147, R$ 2,01
// at 176 and R$ 1.230,00 at 254. `inscricao` is the kind of inscription, with or without its
// fourteen digits. `ocorrencia` must have two digits, or the date and the title's number behind it
// leave columns 111 and 117.
Text Detail(TextView inscricao, TextView ocorrencia, const Fields& more) {
    Fields fields{{1, u"1" + inscricao},
                  {108, u"1" + ocorrencia + u"150424NF-1001"},
                  {147, u"1404240000000123456"},
                  {176, u"0000000000201"},
                  {254, u"0000000123000"}};
    // The caller's fields go last so that they win over the shared ones: a Nordeste settlement
    // below gives 254 again, as 0000000017500, and is read as R$ 175,00.
    fields.insert(fields.end(), more.begin(), more.end());
    return MakeLine(400, fields);
}

TEST(HSBC, TheTwoWalletsHaveDifferentSlips) {
    BankRun run(cobHSBC);
    TOrvoTitulo& titulo = run.AddTitle();
    EXPECT_EQ(run.banco.MontarCampoNossoNumero(titulo), u"00123123450");
    EXPECT_EQ(run.banco.MontarCampoCodigoCedente(titulo), u"1234-4567890");
    titulo.SetCarteira(u"1");
    EXPECT_EQ(run.banco.MontarCodigoBarras(titulo), run.sample.CodigoBarras);

    titulo.SetCarteira(u"2");
    titulo.SetNossoNumero(u"12345");
    EXPECT_EQ(run.banco.MontarCampoNossoNumero(titulo), u"0000000012345-540");
    // The 19 digits left out are bank, currency, check digit, due factor and value. The 25 of the
    // free field open with the beneficiary's code 4567890 and the number filled to thirteen
    // digits, 0000000012345.
    EXPECT_EQ(run.banco.MontarCodigoBarras(titulo).substr(19), u"4567890000000001234510642");
    // Wallet 2 has a slip but no place in this remittance, so the refusal comes from Remessa and
    // not from the barcode. Wallet 3 is refused already at the barcode.
    EXPECT_TRUE(Contains(ErrorOf([&] { run.Remessa(c400); }), u"somente à Carteira CSB"));
    titulo.SetCarteira(u"3");
    EXPECT_TRUE(Contains(ErrorOf([&] { run.banco.MontarCodigoBarras(titulo); }), u"Carteira Inválida."));
}

TEST(HSBC, Remessa) {
    BankRun run(cobHSBC);
    TOrvoTitulo& titulo = run.AddTitle();
    AddTerms(titulo);
    AddGuarantor(titulo);
    titulo.EspecieDoc = u"DP";
    // Note 9: a protest's days go with the bank's protest instruction, here the host's own.
    titulo.Instrucao2 = u"77";
    const Lines file = run.Remessa(c400);
    EXPECT_TRUE(IsRecord(file[0], {{1, u"01REMESSA01COBRANCA"},
                                   {27, u"012345512346789012  PADARIA SÃO JOÃO LTDA"},
                                   {77, u"399HSBC"},
                                   {95, u"15032401600BPI  LANCV08"},
                                   {395, u"000001"}}));
    // Neither instruction asks for a fine, so 206-218 are zeros although AddTerms gave the title
    // both a fine and a rebate. DP becomes code 01 at 148, and 392-393 hold the ten days that go
    // with the 77 at 159.
    EXPECT_TRUE(IsRecord(file[1], {{1, u"10211222333000181012345512346789012  PEDIDO 77"},
                                   {63, u"00123123450"},
                                   {74, u"0504240000000123405042400000001234101NF-1001"},
                                   {121, u"1504240000000123456"},
                                   {140, u"3990000001N1003240077"},
                                   {161, u"00000000000410504240000000001234"},
                                   {193, u"0000000000089" + Zeros(13)},
                                   {219, u"0100052998224725MARIA DA CONCEIÇÃO"},
                                   {275, u"AV. PAULISTA1578AP 12"},
                                   {315, u"BELA VISTA  01310100SÃO PAULO"},
                                   {350, u"SPFIANÇA CERTA SA"},
                                   {392, u"109000002"}}));

    // Note 9: the fine of 17/04, two days after the due date; 2 % of R$ 1.234,56 is R$ 24,69.
    for (const auto& [instrucao, multa] : {std::pair{u"15", u"1704240200   "},
                                           {u"22", u"0000002469002"},
                                           {u"24", u"0000002469000"},
                                           {u"74", u"      0200002"}}) {
        // Instrucao2 keeps its 77 through the loop, so the protest already has its place and does
        // not compete with the fine's instruction.
        titulo.Instrucao1 = instrucao;
        EXPECT_TRUE(HasFields(run.Remessa(c400)[1], {{206, multa}}));
    }
    // With MultaValorFixo the 2 in PercentualMulta is an amount: 2,00 / 1.234,56 is 0,162 %,
    // written 0016. Instrucao1 is still 74 from the loop's last turn. The 002 survives the
    // clearing of DataMoraJuros because it runs from the due date, 15/04, to the fine's own date,
    // 17/04.
    titulo.MultaValorFixo = true;
    titulo.DataMoraJuros = {};
    EXPECT_TRUE(HasFields(run.Remessa(c400)[1], {{206, u"      0016002"}})) << "R$ 2,00 of R$ 1.234,56";
    // The occurrence outranks the instruction: for a rebate, code 04, the columns carry its R$
    // 5,67, and the fine that the 74 still asks for is not written.
    titulo.OcorrenciaOriginal.Tipo = toRemessaConcederAbatimento;
    EXPECT_TRUE(HasFields(run.Remessa(c400)[1], {{109, u"04"}, {206, u"0000000000567"}}));
}

// Note 9: the instruction, in either place, says what 206-218 carry. The fine is 2 % of R$ 1.234,56 (R$ 24,69) from
// 17/04, two days after the due date; interest runs from 16/04.
TEST(HSBC, Remessa400WritesWhatTheFineInstructionAsksFor) {
    // Valores is all thirteen columns, blanks included. 15 and 16 give date, rate and three
    // blanks; 19 and 22 the amount in ten digits and the days in three; 24 the amount and 000; 29
    // the interest date alone; 73 and 74 six blanks, the rate and the days. With no such
    // instruction the columns are zeros, not blanks.
    const struct {
        TextView Instrucao1;
        TextView Instrucao2;
        TextView Valores;
    } cases[] = {
        {u"15", u"", u"1704240200   "}, {u"", u"15", u"1704240200   "}, {u"16", u"", u"1704240200   "},
        {u"19", u"", u"0000002469002"}, {u"", u"22", u"0000002469002"}, {u"24", u"", u"0000002469000"},
        {u"29", u"", u"160424       "}, {u"73", u"", u"      0200002"}, {u"", u"74", u"      0200002"},
        {u"", u"", u"0000000000000"},   {u"08", u"", u"0000000000000"},
    };
    for (const auto& c : cases) {
        BankRun run(cobHSBC);
        TOrvoTitulo& titulo = run.AddTitle();
        AddTerms(titulo);
        // AddTerms leaves the title with days of protest, which would put a protest code into a
        // free instruction. Zero days keep both places as the case gives them.
        titulo.SetDiasDeProtesto(0);
        titulo.Instrucao1 = c.Instrucao1;
        titulo.Instrucao2 = c.Instrucao2;
        EXPECT_TRUE(HasFields(run.Remessa(c400)[1], {{206, Text(c.Valores)}}))
            << ToUtf8(c.Instrucao1) << "/" << ToUtf8(c.Instrucao2);
    }
    BankRun run(cobHSBC);
    TOrvoTitulo& titulo = run.AddTitle();
    AddTerms(titulo);
    titulo.SetDiasDeProtesto(0);
    // 15 wants the fine's date and 29 the interest date in the same columns. Neither wins: the
    // title is refused, and the message names both instructions.
    titulo.Instrucao1 = u"15";
    titulo.Instrucao2 = u"29";
    EXPECT_TRUE(Contains(ErrorOf([&] { run.Remessa(c400); }), u"Instrucao1 15 e Instrucao2 29 pedem ambas"));
    // The days count from the due date on, and a protest instruction needs the title's days.
    titulo.Instrucao2 = u"";
    titulo.Instrucao1 = u"19";
    // This makes the fine date 10/04, five days before the due date, and the three digits for the
    // days have no way to say -5. Each step here first removes the cause of the refusal before it,
    // so that the next message is not hidden by an earlier one.
    titulo.DataMulta = titulo.Vencimento().AddDays(-5);
    EXPECT_TRUE(Contains(ErrorOf([&] { run.Remessa(c400); }), u"é antes do vencimento"));
    titulo.DataMulta = {};
    // The days are still zero from above, so 75 would ask for a protest without saying when.
    titulo.Instrucao1 = u"75";
    EXPECT_TRUE(Contains(ErrorOf([&] { run.Remessa(c400); }), u"pede os dias de protesto"));
}

// Note 9: 75 protests N calendar days after the due date (2 to 45), 77 N working days (2 to 35), N in 392-393. A
// title that names neither gets the one of its kind in its first free instruction; one with no room, or with days
// the bank does not take, is refused by name.
TEST(HSBC, Remessa400AsksForTheProtestItsDaysNeed) {
    // An instruction of protest that the title already has stands, whatever its kind of days: 20
    // working days with 75 stay 75 and get no 77 beside it. That is also why 08 with 77 is
    // accepted, while 15 with 08 has no room left. The limits are tried on both sides: 45 passes
    // and 46 does not, 35 passes and 36 does not.
    const struct {
        TOrvoTipoDiasIntrucao Tipo;
        int Dias;
        TextView Instrucao1;
        TextView Instrucao2;
        TextView Esperado;  // 157-160 and 392-393, or the refusal
    } cases[] = {
        {diCorridos, 10, u"", u"", u"7500 10"},
        {diUteis, 5, u"", u"", u"7700 05"},
        {diCorridos, 45, u"15", u"", u"1575 45"},
        {diUteis, 35, u"", u"24", u"7724 35"},
        {diUteis, 20, u"75", u"", u"7500 20"},
        {diCorridos, 2, u"08", u"77", u"0877 02"},
        {diCorridos, 46, u"", u"", u"o HSBC protesta de 2 a 45 dias corridos após o vencimento, não 46"},
        {diUteis, 36, u"", u"", u"o HSBC protesta de 2 a 35 dias úteis após o vencimento, não 36"},
        {diCorridos, 1, u"", u"", u"o HSBC protesta de 2 a 45 dias corridos após o vencimento, não 1"},
        {diCorridos, 10, u"15", u"08", u"não há lugar para a instrução de protesto 75 do HSBC"},
    };
    for (const auto& c : cases) {
        BankRun run(cobHSBC);
        TOrvoTitulo& titulo = run.AddTitle();
        titulo.SetTipoDiasProtesto(c.Tipo);
        titulo.SetDiasDeProtesto(c.Dias);
        titulo.Instrucao1 = c.Instrucao1;
        titulo.Instrucao2 = c.Instrucao2;
        // The length tells the two kinds of case apart: "1575 45" has seven characters, four for
        // 157-160, a blank, and two for 392-393. A refusal text added to the table must therefore
        // not be exactly seven characters long.
        if (c.Esperado.size() == 7) {
            const Lines file = run.Remessa(c400);
            const Text esperado(c.Esperado);
            EXPECT_TRUE(HasFields(file[1], {{157, esperado.substr(0, 4)}, {392, esperado.substr(5)}})) << c.Dias;
        } else {
            const Text error = ErrorOf([&] { run.Remessa(c400); });
            EXPECT_TRUE(error.starts_with(u"Título NF-1001")) << ToUtf8(error);
            EXPECT_TRUE(Contains(error, c.Esperado)) << ToUtf8(error);
        }
    }
}

TEST(HSBC, Retorno400) {
    BankRun run(cobHSBC);
    // The record carries two numbers, one at 63 and one at 127, and the service name in the header
    // decides which is read. Both readings below use the same detail, so only that name can make
    // the difference.
    const auto file = [](TextView servico) {
        return Lines{MakeLine(400, {{1, u"02RETORNO01" + servico},
                                    {27, u"012345512346789012  NOME NO BANCO"},
                                    {77, u"399"},
                                    {109, u"00004567890"}}),
                     Detail(u"02", u"34", {{63, u"1234567890123"}, {83, u"170424"}, {127, u"00123123459"}}), kTrailer};
    };
    run.LerRetorno(file(u"COBRANCA"));
    // COBRANCA takes the eleven digits at 127 and fills them to thirteen: 00123123459 becomes
    // 0000123123459.
    EXPECT_EQ((Lines{run.Title(0).NossoNumero(), run.Title(0).OcorrenciaOriginal.CodigoBanco(), run.cedente.Nome,
                     run.cedente.AgenciaDigito, run.cedente.CNPJCPF()}),
              (Lines{u"0000123123459", u"34", u"NOME NO BANCO", u"5", u"11.222.333/0001-81"}));
    EXPECT_EQ(run.Title(0).ValorRecebido, 1230_brl);

    // A reading replaces the titles of the one before, so Title(0) is a new title here. CNR takes
    // the number at 63 and only six columns of the title's own number, which cuts NF-1001 to
    // NF-100.
    run.LerRetorno(file(u"COBRANCA CNR"));
    EXPECT_EQ((Lines{run.Title(0).NossoNumero(), run.Title(0).SeuNumero}), (Lines{u"1234567890123", u"NF-100"}));
    EXPECT_EQ(run.Title(0).DataCredito, EncodeDate(2024, 4, 17));

    // The beneficiary's account must match the file's. "Informado" is the one set here, 5, and
    // "Esperado" is the one in the header, 67890.
    run.cedente.SetConta(u"5");
    EXPECT_EQ(ErrorOf([&] { run.LerRetorno(file(u"COBRANCA")); }),
              u"Conta do arquivo inválido\r\rInformado = 5\rEsperado = 67890");
}

TEST(HSBC, Retorno240OfAPerson) {
    BankRun run(cobHSBC);
    // With this set, the beneficiary is taken from the file. The header's account differs from the
    // sample's, yet the file is read and its last seven digits, 0555557, become CodigoCedente.
    run.boleto.LeCedenteRetorno = true;
    run.LerRetorno(
        {MakeLine(240, {{1, u"39900000"}, {53, u"04321 0000000555557"}, {143, u"2"}}),
         MakeLine(240, {{1, u"39900011"}, {18, u"1000052998224725"}}),
         MakeLine(240, {{1, u"3990001300001T 16"}, {38, u"1234567890123"}, {58, u"1"}, {97, u"000"}, {214, u"00"}}),
         MakeLine(240, {{1, u"3990001300002U"}, {78, u"000000000123000000000000122000"}}),
         MakeLine(240, {{1, u"39999999"}})});
    // Segments T and U together make one title: T brings the number and the reason, U the amounts,
    // R$ 1.230,00 paid at 78 and R$ 1.220,00 received at 93.
    const TOrvoTitulo& t = run.Title(0);
    EXPECT_EQ((Lines{run.cedente.CNPJCPF(), run.cedente.CodigoCedente, t.NossoNumero()}),
              (Lines{u"529.982.247-25", u"0555557", u"1234567890123"}));
    EXPECT_EQ(t.DescricaoMotivoRejeicaoComando, Lines{u"00-Titulo pago com dinheiro"});
    // T has 000 in 97-99, and the settlement then counts as HSBC's own, 399.
    EXPECT_EQ(t.Liquidacao.Banco, 399);
    EXPECT_EQ((std::vector{t.ValorPago, t.ValorRecebido}), (std::vector{1230_brl, 1220_brl}));
}

TEST(Nordeste, Remessa) {
    BankRun run(cobBancoDoNordeste);
    TOrvoTitulo& titulo = run.AddTitle();
    AddTerms(titulo);
    titulo.Mensagem = {u"aviso"};
    EXPECT_EQ((Lines{run.banco.MontarCampoNossoNumero(titulo), run.banco.MontarCampoCodigoCedente(titulo),
                     run.banco.MontarCampoCarteira(titulo)}),
              (Lines{u"0012345-5", u"1234 / 0067890-1", u"21"}));
    const Lines file = run.Remessa(c400);
    EXPECT_TRUE(HasFields(file[0], {{27, u"12340000678901      P"}, {77, u"004B. DO NORDESTE 150324"}}));
    // The protest goes by its days in 392-393 only (note 4); no second discount, so 81-99 are zeros; "B" for a
    // title not accepted.
    EXPECT_TRUE(IsRecord(file[1], {{1, u"1"},
                                   {18, u"1234000067890102    PEDIDO 77"},
                                   {63, u"00123455" + Zeros(29)},
                                   {108, u"401NF-1001"},
                                   {121, u"1504240000000123456"},
                                   {140, u"0000000 01B1003240000"},
                                   {161, u"00000000000410504240000000001234"},
                                   {193, u"00000000000890000000000567"},
                                   {219, u"0100052998224725MARIA DA CONCEIÇÃO"},
                                   {275, u"AV. PAULISTA 1578"},
                                   {315, u"AP 12       01310100SÃO PAULO"},
                                   {350, u"SPAVISO"},
                                   {392, u"100000002"}}));

    // A fixed fine of R$ 2,90 on R$ 10,00 is 29 %, and 32-33 hold whole percents. The rate has to
    // be rounded: cutting off the decimals of the double would write 28.
    titulo.SetValorDocumento(10_brl);
    titulo.MultaValorFixo = true;
    titulo.PercentualMulta = 2.9;  // 28.999999999999996 % in doubles
    EXPECT_TRUE(HasFields(run.Remessa(c400)[1], {{32, u"29"}}));
}

// Note 4: 157-160 take only the codes 05, 08, 12 and 15; column 150 "A" or "B"; 81-99 a second discount.
TEST(Nordeste, Remessa400WritesOnlyTheBanksCodes) {
    // A code of one digit is filled, 5 to 05, and one outside the table is written 00 rather than
    // refused. Unlike at HSBC, days of protest claim no instruction, so 08 in the second place
    // stays there with 00 before it.
    const struct {
        void (*Change)(TOrvoTitulo&);
        Fields Expected;
    } cases[] = {
        {[](TOrvoTitulo& t) { t.Instrucao1 = u"5", t.Instrucao2 = u"15"; }, {{157, u"0515"}}},
        {[](TOrvoTitulo& t) { t.Instrucao1 = u"08", t.Instrucao2 = u"12"; }, {{157, u"0812"}}},
        {[](TOrvoTitulo& t) { t.Instrucao1 = u"06", t.Instrucao2 = u"09"; }, {{157, u"0000"}}},
        {[](TOrvoTitulo& t) { t.SetDiasDeProtesto(10), t.Instrucao2 = u"08"; }, {{157, u"0008"}, {392, u"10"}}},
        {[](TOrvoTitulo& t) { t.Aceite = atSim; }, {{150, u"A"}}},
        {[](TOrvoTitulo& t) { t.Aceite = atNao; }, {{150, u"B"}}},
        {[](TOrvoTitulo& t) { t.ValorDesconto = 12.34_brl, t.DataDesconto = EncodeDate(2024, 4, 5); },
         {{81, Zeros(19)}, {174, u"050424"}}},
        {[](TOrvoTitulo& t) { t.ValorDesconto2 = 6_brl, t.DataDesconto2 = EncodeDate(2024, 4, 10); },
         {{81, u"1004240000000000600"}}},
    };
    for (const auto& c : cases) {
        // A new run for each case keeps one change, such as a second discount, from showing in the
        // next. The title gets no AddTerms, so only the change itself fills the columns.
        BankRun run(cobBancoDoNordeste);
        c.Change(run.AddTitle());
        EXPECT_TRUE(HasFields(run.Remessa(c400)[1], c.Expected)) << ToUtf8(c.Expected[0].Value);
    }
}

// Note 8: the species is a number of the bank's table; one without a code is refused, naming the title.
TEST(HSBC, Remessa400WritesTheSpeciesCode) {
    BankRun run(cobHSBC);
    TOrvoTitulo& titulo = run.AddTitle();
    for (const auto& [especie, codigo] : {std::pair{u"DM", u"01"},
                                          {u"DP", u"01"},
                                          {u"DS", u"10"},
                                          {u"NP", u"02"},
                                          {u"RC", u"05"},
                                          {u"PD", u"98"},
                                          {u"dm", u"01"},
                                          {u" ds ", u"10"},
                                          {u"Np", u"02"}}) {  // whatever its case and blanks
        titulo.EspecieDoc = especie;
        EXPECT_TRUE(HasFields(run.Remessa(c400)[1], {{148, Text(codigo)}})) << ToUtf8(especie);
    }
    // The title has already been written with other species, so the refusal can come only from ME.
    // It must name the title as well, or the user could not find it among many.
    titulo.EspecieDoc = u"ME";
    const Text error = ErrorOf([&] { run.Remessa(c400); });
    EXPECT_TRUE(Contains(error, u"A espécie de documento \"ME\" não tem código no HSBC")) << ToUtf8(error);
    EXPECT_TRUE(Contains(error, titulo.Identificacao())) << ToUtf8(error);
}

TEST(Nordeste, RetornoHasFlagsForReasons) {
    BankRun run(cobBancoDoNordeste);
    run.boleto.LeCedenteRetorno = true;
    // From 280 on, each column is a flag whose place is the reason's number, and "1" raises it:
    // column 280 is reason 01, column 297 is 297 - 280 + 1 = 18. The same "010424" at 296 is the
    // credit date 01/04/2024 for occurrence 06, but for the rejection 51 its "1" at 297 is reason
    // 18. The digits 2 and 4 raise nothing.
    const Fields flags{{63, u"0012345"}, {280, u"1"}, {296, u"010424"}};
    run.LerRetorno({MakeLine(400, {{1, u"02RETORNO"}, {27, u"12340000678901"}, {77, u"004"}}),
                    Detail(u"0100052998224725", u"06", flags), Detail(u"01", u"51", flags), kTrailer});
    EXPECT_EQ(run.cedente.CNPJCPF(), u"529.982.247-25");
    EXPECT_EQ(run.Title(0).DataCredito, EncodeDate(2024, 4, 1));
    EXPECT_EQ(run.Title(0).DescricaoMotivoRejeicaoComando, Lines{u"01-Falta valor do IOC."});
    EXPECT_EQ(run.Title(1).DescricaoMotivoRejeicaoComando,
              (Lines{u"01-Falta valor do IOC.", u"18-Vencimento Inválido."}));
    EXPECT_EQ(run.Title(1).OcorrenciaOriginal.Descricao(), u"51-Entrada rejeitada");
}

// Columns 296-301 "may hold" the credit date of a settlement, among the flags; a real day's file holds "001110" there.
TEST(Nordeste, ASettlementWhoseFlagColumnsHoldNoDateHasNoCreditDateAndNoReasons) {
    BankRun run(cobBancoDoNordeste);
    run.boleto.LeCedenteRetorno = true;
    const Text header = MakeLine(400, {{1, u"02RETORNO"}, {27, u"12340000678901"}, {77, u"004"}});
    // "001110" has day 00, so it is no date. Its ones stand in 298-300, which would be reasons 19
    // to 21 in a rejection, but a settlement takes no reasons from these columns.
    run.LerRetorno({header, Detail(u"02", u"06", {{63, u"0012345"}, {254, u"0000000017500"}, {296, u"001110"}}),
                    Detail(u"02", u"06", {{63, u"0012346"}, {296, u"170424"}}), kTrailer});
    const TOrvoTitulo& pago = run.Title(0);
    EXPECT_EQ(pago.ValorRecebido, 175_brl);
    // An unreadable date leaves the field empty and does not stop the reading: the title keeps its
    // R$ 175,00, and the next one still gets its own date.
    EXPECT_EQ(pago.DataCredito, TDateTime());
    EXPECT_EQ(pago.DescricaoMotivoRejeicaoComando, Lines{});
    EXPECT_EQ(run.Title(1).DataCredito, EncodeDate(2024, 4, 17));
}

TEST(Bic, Remessa) {
    BankRun run(cobBicBanco);
    TOrvoTitulo& titulo = run.AddTitle();
    AddTerms(titulo);
    AddGuarantor(titulo);
    EXPECT_EQ(run.banco.MontarCampoNossoNumero(titulo), u"09/23456012345-4");
    EXPECT_EQ((Lines{titulo.OcorrenciaOriginal.CodigoBanco(), titulo.OcorrenciaOriginal.Descricao()}),
              (Lines{u"01", u""}));

    // A title takes two records here, 1 and 2, so the sequence at 395 goes up by two for each
    // title. The remittance bears bank 320, whereas the slip's barcode and the return file bear
    // 237.
    const Lines file = run.Remessa(c400);
    EXPECT_TRUE(IsRecord(file[0], {{1, u"01REMESSA02COBRANCA"},
                                   {27, u"0007654321"},
                                   {44, u"023PADARIA SÃO JOÃO LTDA"},
                                   {77, u"320BICBANCO"},
                                   {95, u"15032401600BPI0000042"},
                                   {395, u"000001"}}));
    EXPECT_TRUE(IsRecord(file[1], {{1, u"1020112223330001810007654321"},
                                   {63, u"00123457"},
                                   {108, u"401PEDIDO 77"},
                                   {121, u"1504240000000123456"},
                                   {140, u"3200090001N1003240700"},
                                   {161, u"00000000000410504240000000001234"},
                                   {193, u"00000000000890000000000567"},
                                   {219, u"01000052998224725MARIA DA CONCEIÇÃO"},
                                   {276, u"AV. PAULISTA1578"},
                                   {316, u"BELA VISTA  01310100SÃO PAULO"},
                                   {351, u"SP21604240000000000200"},
                                   {392, u"109000002"}}));
    EXPECT_TRUE(IsRecord(file[2], {{1, u"2020112223330001810007654321"},
                                   {63, u"00123457"},
                                   {108, u"MARIA DA CONCEIÇÃO"},
                                   {148, u"02011444777000161"},
                                   {395, u"000003"}}));

    titulo.SetCarteira(u"6");
    EXPECT_TRUE(Contains(ErrorOf([&] { run.Remessa(c400); }), u"somente à Carteira 09"));
}

TEST(Bic, BothRecordsCodeTheBeneficiarysKind) {
    // Only a company and a person have a code. The other two kinds leave blanks, not zeros, and do
    // so in both records of the title.
    for (const auto& [pessoa, codigo] :
         {std::pair{pJuridica, u"02"}, {pFisica, u"01"}, {pOutras, u"  "}, {pNenhum, u"  "}}) {
        BankRun run(cobBicBanco);
        run.AddTitle();
        run.cedente.TipoInscricao = pessoa;
        const Lines file = run.Remessa(c400);
        EXPECT_TRUE(HasFields(file[1], {{1, u"1"}, {2, codigo}})) << static_cast<int>(pessoa);
        EXPECT_TRUE(HasFields(file[2], {{1, u"2"}, {2, codigo}})) << static_cast<int>(pessoa);
    }
}

TEST(Bic, TheCodeTakenFromAReturnKeepsTheSlip) {
    BankRun run(cobBicBanco);
    run.boleto.LeCedenteRetorno = true;
    // The code stands at the right end of 27-46, behind seventeen zeros. If they were kept with
    // it, the code would no longer fit its three digits in the nosso número, and the barcode would
    // differ from the sample's.
    run.LerRetorno({MakeLine(400, {{1, u"02RETORNO"}, {27, Zeros(17) + run.cedente.CodigoCedente}, {77, u"237"}}),
                    MakeLine(400, {{1, u"9"}})});
    // The title is added after the reading, because a reading starts the list of titles anew.
    EXPECT_EQ(run.banco.MontarCodigoBarras(run.AddTitle()), run.sample.CodigoBarras);
}

// The modality and the code are numbers of three digits: "23" and "7" are 023 and 007, never shifted into the nosso
// número's place. The barcode's check digit is worked out apart, modulo 11 with 23007 in place of 23456.
TEST(Bic, TheModalityAndTheCodeAreZeroFilled) {
    BankRun run(cobBicBanco);
    TOrvoTitulo& titulo = run.AddTitle();
    run.cedente.Modalidade = u"23";
    EXPECT_EQ(run.banco.MontarCodigoBarras(titulo), run.sample.CodigoBarras);
    run.cedente.CodigoCedente = u"7";
    // After the first 19 digits come agency 1234, wallet 09, the number 23007012345, account
    // 0067890 and a closing 0. The 7 is filled to 007, which keeps 012345 in its place.
    EXPECT_EQ(run.banco.MontarCodigoBarras(titulo), u"23797968700001234561234092300701234500678900");
    // A value too long is refused and not cut: without its first digit, 1023 would pass as 023 and
    // give a barcode that looks right.
    run.cedente.Modalidade = u"1023";
    EXPECT_TRUE(Contains(ErrorOf([&] { run.banco.MontarCodigoBarras(titulo); }),
                         u"O campo Modalidade (3 dígitos) não comporta o valor 1023"));
}

TEST(BradescoSICOOB, Remessa) {
    BankRun run(cobBradescoSICOOB);
    TOrvoTitulo& titulo = run.AddTitle();
    AddTerms(titulo);
    AddGuarantor(titulo);
    titulo.Mensagem = {u"zero", u"um"};
    const Lines file = run.Remessa(c400);
    EXPECT_TRUE(IsRecord(file[0], {{1, u"01REMESSA01COBRANCA"},
                                   {27, u"00000000123450045678PADARIA SÃO JOÃO LTDA"},
                                   {77, u"756BANCOOB"},
                                   {95, u"150324"},
                                   {109, u"SX0000042"},
                                   {395, u"000001"}}));
    // The address has the forty columns 275-314, so the state SP is cut to "S" and the first
    // message follows directly, which reads as "SZERO". The messages after the first go to record
    // 2.
    EXPECT_TRUE(IsRecord(file[1], {{1, u"1" + Zeros(24) + u"123450045678PEDIDO 77"},
                                   {63, Zeros(8) + u"240120123452" + Zeros(10) + u"2N"},
                                   {109, u"01NF-1001"},
                                   {121, u"1504240000000123456"},
                                   {140, u"0000000001N1003240610"},
                                   {161, u"00000000000410504240000000001234"},
                                   {193, Zeros(23) + u"567"},
                                   {219, u"0100052998224725MARIA DA CONCEIÇÃO"},
                                   {275, u"AV. PAULISTA 1578 BELA VISTA SÃO PAULO SZERO"},
                                   {327, u"01310100 1144477700016102FIANÇA CERTA SA"},
                                   {395, u"000002"}}));
    EXPECT_TRUE(IsRecord(file[2], {{1, u"2UM"}, {367, u"009" + Zeros(25) + u"000003"}}));

    titulo.Sacado.SacadoAvalista.Reset();  // no guarantor: no kind of inscription either
    // 336-349 hold the guarantor's number, 350-351 the kind and 352-394 the name. Without a
    // guarantor the first two are zeros and the name is blank.
    EXPECT_TRUE(HasFields(run.Remessa(c400)[1], {{336, Zeros(16) + SpaceString(43)}}));
}

TEST(BradescoSICOOB, Retorno) {
    BankRun run(cobBradescoSICOOB);
    const auto header = [](TextView banco) {
        return MakeLine(400, {{1, u"02RETORNO"}, {77, Text(banco)}, {101, u"1234900678901"}});
    };
    // The number has eleven columns from 71, and the title keeps the last six: 24012012345 gives
    // 012345.
    run.LerRetorno(
        {header(u"756"), Detail(u"0211222333000181", u"10", {{71, u"24012012345"}, {319, u"001416"}}), kTrailer});
    EXPECT_EQ((Lines{run.Title(0).NossoNumero(), run.cedente.AgenciaDigito}), (Lines{u"012345", u"9"}));
    // The reasons are pairs of digits from 319: 00, 14, 16. Under occurrence 10 the 00 is a reason
    // like the others, not an empty place, and 16, which has no text there, still appears with a
    // general one.
    EXPECT_EQ(run.Title(0).DescricaoMotivoRejeicaoComando,
              (Lines{u"00-Baixa Comandada", u"14-Titulo protestado", u"16 - Outros Motivos"}));
    // The bank number at 77 decides: the same header with 237 in place of 756 is refused.
    EXPECT_EQ(ErrorOf([&] { run.LerRetorno({header(u"237"), kTrailer}); }), u"não é um arquivo de retorno do Bradesco");
}

}  // namespace
}  // namespace pelmo
