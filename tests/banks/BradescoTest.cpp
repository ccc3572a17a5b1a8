// Bradesco, and through it the base class's headers, trailers and readers.

#include "support/BankRun.h"

namespace pelmo {
namespace {

// The members used without a prefix in these tests, such as cedente, boleto, banco and sample,
// come from BankRun. Tests that go through several banks or need a clean start per case build a
// BankRun of their own instead.
struct Bradesco : ::testing::Test, BankRun {
    Bradesco() : BankRun(cobBradesco) {}
};

// The twenty digits from column 27 are the company's code, which the reader compares with the
// beneficiary's. Column 109 holds the file's number, 17, and 380 the credit date that ends up in
// DataCreditoLanc.
Text Header400() {
    return MakeLine(400, {{1, u"02RETORNO"},
                          {27, u"00000000000004567890"},
                          {47, u"NOME NO BANCO"},
                          {77, u"237"},
                          {95, u"160424"},
                          {109, u"00017"},
                          {380, u"170424"}});
}

// A valid settlement of the sample's own company, agency 1234 and account 0067890. A test passes
// just the columns that it wants different.
Text Detail400(const Fields& changes = {}) {
    Fields fields{{1, u"10211222333000181"},
                  {22, u"009012340067890"},
                  {37, u"1pedido 77"},
                  {71, u"00000012345"},
                  {109, u"06150424NF-1001"},
                  {147, u"1404240000000123456"},
                  {166, u"3410987"},
                  {176, u"00000000002010000000000302"},
                  {215, u"000000000040300000000005040000000000605"},
                  {254, u"000000012300000000000007060000000000807"},
                  {296, u"170424"}};
    // The changes go after the defaults so that they overwrite them. A change replaces as many
    // columns as its text is long: {109, "03"} alters the event and leaves the date that starts in
    // 111.
    fields.insert(fields.end(), changes.begin(), changes.end());
    return MakeLine(400, fields);
}

// Both layouts need their trailer to be read at all; a file without one counts as cut short.
const Text kTrailer400 = MakeLine(400, {{1, u"9"}});

// The argument is the kind of person and fourteen digits, 1 for a CPF and 2 for a CNPJ. The agency
// 4321, its digit 9 and the account 55555-7 are deliberately not the sample's: a file with the
// right document is accepted all the same, and the values show up when the beneficiary is adopted.
Text Header240(TextView inscricao = u"211222333000181") {
    return MakeLine(240, {{1, u"23700000"},
                          {18, Text(inscricao)},
                          {33, u"777"},
                          {53, u"0432190000000555557"},
                          {73, u"NOME NO BANCO"},
                          {143, u"216042024"},
                          {158, u"000017"}});
}

// Columns 214 onwards hold the reasons in pairs, here 00, 15 and A1. The 3 in column 58 is the
// kind of wallet that is read as tcCaucionada.
const Text kSegmentT = MakeLine(240, {{1, u"2370001300001T 06"},
                                      {38, u"009"},
                                      {46, u"00000012345"},
                                      {58, u"3NF-1001"},
                                      {74, u"14042024000000000123456"},
                                      {106, u"pedido 77"},
                                      {199, u"0000000000002010015A1"}});
// Amounts take fifteen digits here, against thirteen in CNAB 400, and each one is different, so
// that two swapped fields cannot pass unnoticed. The two dates from 138 are the event's and the
// credit's.
const Text kSegmentU = MakeLine(240, {{1, u"2370001300002U 06"},
                                      {18, u"000000000000101000000000000202000000000000303"},
                                      {63, u"000000000000404000000000123000000000000122000"},
                                      {108, u"000000000000505000000000000606"},
                                      {138, u"1504202417042024"}});
const Text kTrailer240 = MakeLine(240, {{1, u"23799999"}});

TEST_F(Bradesco, PrintedFields) {
    TOrvoTitulo& titulo = AddTitle();
    // The last block holds the due date and the amount: 9687 days from 7 October 1997 lead to 15
    // April 2024, and 0000123456 is 1234.56.
    EXPECT_EQ(banco.MontarLinhaDigitavel(sample.CodigoBarras, titulo),
              u"23791.23405 90000.001231 45006.789007 3 96870000123456");
    EXPECT_EQ(banco.MontarCampoCodigoCedente(titulo), u"1234-5/0067890-1");
    // The check digit covers the wallet too, with weights 2 to 7 from the right. The wallet's 9
    // adds 63: for number 2 the sum is 67, remainder 1 by 11, which is printed as P; for 7 it is
    // 77, remainder 0, printed as 0; for 12345 it is 113, remainder 3, hence 8.
    for (const auto& [numero, impresso] :
         {std::pair{u"12345", u"09/00000012345-8"}, {u"2", u"09/00000000002-P"}, {u"7", u"09/00000000007-0"}}) {
        titulo.SetNossoNumero(numero);
        EXPECT_EQ(banco.MontarCampoNossoNumero(titulo), impresso);
    }
}

TEST_F(Bradesco, Remessa400) {
    TOrvoTitulo& titulo = AddTitle();
    AddTerms(titulo);
    titulo.ValorDescontoAntDia = 0.25_brl;
    titulo.Sacado.Mensagem = u"aviso";
    titulo.Mensagem = {u"linha zero", u"linha um", u"linha dois"};

    const Lines file = Remessa(c400);
    // One title makes two records here: its further messages need a record of type 2 after the
    // detail. That record takes a sequence number of its own, so the trailer is 000004.
    ASSERT_EQ(file.size(), 4u);
    EXPECT_TRUE(IsRecord(file[0], {{1, u"01REMESSA01COBRANCA"},
                                   {27, u"00000000000004567890"},
                                   {47, u"PADARIA SÃO JOÃO LTDA"},
                                   {77, u"237BRADESCO"},
                                   {95, u"150324"},
                                   {109, u"MX0000042"},
                                   {395, u"000001"}}));
    // In 66-70 the 2 marks a percentage and 0200 is 2.00%. The daily discount of 0.25 fills 83-92,
    // and the 2 right after it is a separate field. In 157-160, 06 asks for protest and 10 is its
    // number of days.
    EXPECT_TRUE(IsRecord(file[1], {{1, u"1" + Zeros(20)},
                                   {22, u"009"},
                                   {25, u"01234"},
                                   {30, u"00678901"},
                                   {38, u"PEDIDO 77"},
                                   {63, u"00020200"},
                                   {71, u"000000123458"},
                                   {83, u"00000000252"},
                                   {106, u"2"},
                                   {109, u"01NF-1001"},
                                   {121, u"1504240000000123456"},
                                   {140, u"0000000001N100324"},
                                   {157, u"0610"},
                                   {161, u"0000000000041"},
                                   {174, u"0504240000000001234"},
                                   {193, u"0000000000089"},
                                   {206, u"0000000000567"},
                                   {219, u"0100052998224725"},
                                   {235, u"MARIA DA CONCEIÇÃO"},
                                   {275, u"AV. PAULISTA 1578 AP 12"},
                                   {315, u"AVISO"},
                                   {327, u"01310100LINHA ZERO"},
                                   {395, u"000002"}}));
    // The first message went into the detail, so this record starts with the second. It repeats
    // the wallet, agency, account and number with its check digit, which tie it to its title.
    EXPECT_TRUE(IsRecord(file[2], {{1, u"2linha um"},
                                   {82, u"linha dois"},
                                   {322, Zeros(38)},
                                   {367, u"0090123400678901"},
                                   {383, u"000000123458000003"}}));
    EXPECT_TRUE(IsRecord(file[3], {{1, u"9"}, {395, u"000004"}}));
}

TEST_F(Bradesco, Remessa400Variants) {
    // The lambdas capture nothing, so they fit a plain function pointer. They get the title alone,
    // and the case that changes the beneficiary reaches it through OrvoBoleto(). Among the
    // results, 5.00 on 250.00 becomes 2.00%, a one-digit instruction is padded to 09, 30 days to
    // the write-off follow the instruction 18, and the species is found in lower case too.
    const struct {
        void (*change)(TOrvoTitulo&);
        Field expected;
    } cases[] = {
        {[](TOrvoTitulo& t) { t.OrvoBoleto().Cedente.ResponEmissao = tbBancoEmite; }, {71, Zeros(12)}},
        {[](TOrvoTitulo& t) { t.SetValorDocumento(250_brl), t.PercentualMulta = 5, t.MultaValorFixo = true; },
         {66, u"20200"}},
        {[](TOrvoTitulo& t) { t.OcorrenciaOriginal.Tipo = toRemessaAlterarValorTitulo; }, {109, u"20"}},
        {[](TOrvoTitulo& t) { t.OcorrenciaOriginal.Tipo = toRemessaOutrasOcorrencias; }, {157, u"9999"}},
        {[](TOrvoTitulo& t) { t.Instrucao1 = u"9"; }, {157, u"0900"}},
        {[](TOrvoTitulo& t) { t.Instrucao2 = u"18", t.DataBaixa = t.Vencimento().AddDays(30); }, {157, u"1830"}},
        {[](TOrvoTitulo& t) { t.EspecieDoc = u"ds"; }, {148, u"12N"}},
    };
    for (const auto& [change, expected] : cases) {
        // A new run per case keeps one case's change out of the next one's record.
        BankRun run(cobBradesco);
        change(run.AddTitle());
        EXPECT_TRUE(HasFields(run.Remessa(c400)[1], {expected}));
    }
}

// CNAB 400's species and instruction fields hold numbers of the bank's tables: letters there are no code the bank
// can read, and Banrisul's "AB" pushed aside the code of its fine. Each is refused, naming the title and the field.
TEST(Cnab400Codes, LettersInANumericCodeAreRefusedByName) {
    struct Case {
        TOrvoTipoCobranca tipo;
        void (*change)(TOrvoTitulo&);
        TextView field;
    } const cases[] = {
        {cobBradesco, [](TOrvoTitulo& t) { t.EspecieDoc = u"ZZ"; }, u"EspecieDoc: \"ZZ\" não tem código neste banco"},
        {cobSantander, [](TOrvoTitulo& t) { t.EspecieDoc = u"ZZ"; }, u"EspecieDoc: \"ZZ\" não tem código neste banco"},
        {cobBancoob, [](TOrvoTitulo& t) { t.EspecieDoc = u"ZZ"; }, u"EspecieDoc: \"ZZ\" não tem código neste banco"},
        {cobBradesco, [](TOrvoTitulo& t) { t.Instrucao1 = u"AB"; }, u"Instrucao1: \"AB\" deve ter só dígitos"},
        {cobBradesco, [](TOrvoTitulo& t) { t.Instrucao2 = u"ZZ"; }, u"Instrucao2: \"ZZ\" deve ter só dígitos"},
        {cobBanrisul, [](TOrvoTitulo& t) { t.Instrucao2 = u"AB"; }, u"Instrucao2: \"AB\" deve ter só dígitos"},
        {cobItau, [](TOrvoTitulo& t) { t.Instrucao1 = u"X1"; }, u"Instrucao1: \"X1\" deve ter só dígitos"},
        {cobSantander, [](TOrvoTitulo& t) { t.Instrucao2 = u"A"; }, u"Instrucao2: \"A\" deve ter só dígitos"},
        {cobHSBC, [](TOrvoTitulo& t) { t.Instrucao2 = u"B7"; }, u"Instrucao2: \"B7\" deve ter só dígitos"},
    };
    for (const Case& c : cases) {
        BankRun run(c.tipo);
        TOrvoTitulo& titulo = run.AddTitle();
        c.change(titulo);
        // The error must come while the file is built, before any record could be handed over with
        // the letters in it.
        const Text error = ErrorOf([&] { run.Remessa(c400); });
        EXPECT_TRUE(Contains(error, c.field) && Contains(error, titulo.Identificacao()))
            << run.sample.Name << ": " << ToUtf8(error);
    }
}

TEST_F(Bradesco, ADayCountIsNeverCut) {
    // Cut to two digits, 120 would become 12 or 20, and the bank would protest the title on a
    // wrong day. Both layouts must refuse it.
    AddTitle().SetDiasDeProtesto(120);
    for (const auto layout : {c400, c240}) {
        EXPECT_EQ(
            ErrorOf([&] { Remessa(layout); }),
            u"Título NF-1001 (nosso número 00000012345): O campo DiasDeProtesto (2 dígitos) não comporta o valor 120");
    }
}

TEST_F(Bradesco, Remessa240) {
    cedente.Convenio = u"777";
    cedente.ContaDigito = u"1";
    // This digit belongs to agency and account together and has its own column after the account's
    // digit: in 59-72 the header reads 000000067890, then 1, then 7.
    cedente.DigitoVerificadorAgenciaConta = u"7";
    TOrvoTitulo& titulo = AddTitle();
    AddTerms(titulo);
    // The write-off is sent as days after the due date, so these sixty appear as 060 in columns
    // 225-227 of segment P.
    titulo.DataBaixa = titulo.Vencimento().AddDays(60);

    const Lines file = Remessa(c240);
    ASSERT_EQ(file.size(), 7u);
    EXPECT_TRUE(IsRecord(file[0], {{1, u"23700000"},
                                   {18, u"211222333000181"},
                                   {33, Zeros(17) + u"777"},
                                   {53, u"012345"},
                                   {59, u"00000006789017"},
                                   {73, u"Padaria São João Ltda"},
                                   {103, u"BRADESCO"},
                                   {143, u"115032024102030"},
                                   {158, u"00004208406250"},
                                   {192, u"REMESSA-PRODUCAO"}}));
    EXPECT_TRUE(IsRecord(file[1], {{1, u"23700011R01  042"},
                                   {18, u"2011222333000181"},
                                   {34, Zeros(17) + u"777"},
                                   {54, u"012345"},
                                   {60, u"00000006789017"},
                                   {74, u"Padaria São João Ltda"},
                                   {184, u"000000421503202400000000"}}));
    // The number takes twenty columns: wallet 009, five zeros, eleven digits and the check digit
    // 8, the same as in print.
    EXPECT_TRUE(IsRecord(file[2], {{1, u"2370001300001P 01"},
                                   {18, u"0123450000000678901"},
                                   {38, u"00900000000000123458"},
                                   {58, u"11122NF-1001"},
                                   {78, u"15042024000000000123456"},
                                   {101, u"00000002N10032024"},
                                   {118, u"116042024000000000000041"},
                                   {142, u"105042024000000000001234"},
                                   {166, u"000000000000089000000000000567"},
                                   {196, u"pedido 77"},
                                   {221, u"110106009" + Zeros(10)}}));
    EXPECT_TRUE(IsRecord(file[3], {{1, u"2370001300002Q 01"},
                                   {18, u"1000052998224725Maria da Conceição"},
                                   {74, u"Av. Paulista 1578 ap 12"},
                                   {114, u"Bela Vista"},
                                   {129, u"01310100São Paulo"},
                                   {152, u"SP" + Zeros(16)},
                                   {210, u"000"}}));
    // Bradesco receives the percentage itself, kind 2 and 2.00, where Banrisul's record has the
    // amount worked out.
    EXPECT_TRUE(IsRecord(file[4], {{1, u"2370001300003R 01"},
                                   {18, Zeros(48)},
                                   {66, u"217042024000000000000200"},
                                   {200, Zeros(16)},
                                   {217, Zeros(12)},
                                   {231, u"3"}}));
    // Three segments plus the batch's own header and trailer make 000005; the file's two records
    // bring the total below to 000007.
    EXPECT_TRUE(IsRecord(file[5], {{1, u"23700015"}, {18, u"000005" + Zeros(92)}}));
    EXPECT_TRUE(IsRecord(file[6], {{1, u"23799999"}, {18, u"000001000007000000"}}));
    // Two digits are no account digit: the second would go into the column of the agency's and account's own one.
    cedente.ContaDigito = u"17";
    EXPECT_EQ(ErrorOf([&] { Remessa(c240); }),
              u"ContaDigito: \"17\" deve ser um só dígito ou a letra P que o banco usa");
    // The digit is put back because the next file is built from the same beneficiary and would be
    // refused again.
    cedente.ContaDigito = u"1";

    // The same 2 now means 2.00 in money, so the kind changes to 1 while the digits of the value
    // stay as they were. Without a date, the fine starts on the day after the due date.
    titulo.MultaValorFixo = true;
    titulo.DataMulta = {};
    EXPECT_TRUE(HasFields(Remessa(c240)[4], {{66, u"116042024000000000000200"}}));
}

TEST_F(Bradesco, Retorno400) {
    // A record of type 3, an empty line and the end-of-file character 0x1A must neither create a
    // title nor stop the reading.
    LerRetorno({Header400(), Detail400(), MakeLine(400, {{1, u"3"}}), kTrailer400, u"", u"\x1A"});
    ASSERT_EQ(boleto.ListadeBoletos.Count(), 1);
    EXPECT_EQ(boleto.NumeroArquivo, 17);
    EXPECT_EQ(boleto.DataArquivo, EncodeDate(2024, 4, 16));
    EXPECT_EQ(boleto.DataCreditoLanc, EncodeDate(2024, 4, 17));

    // Text columns come back at their full width: the document number keeps its ten places and the
    // participant's text its twenty-five, blanks included. A host that compares them must trim
    // first.
    const TOrvoTitulo& t = Title(0);
    EXPECT_EQ((Lines{t.NossoNumero(), t.Carteira(), t.NumeroDocumento, t.Liquidacao.Agencia,
                     t.OcorrenciaOriginal.Descricao()}),
              (Lines{u"00000012345", u"09", u"NF-1001   ", u"0987", u"06-Liquidação Normal"}));
    EXPECT_EQ(t.SeuNumero, PadRightText(u"pedido 77", 25));
    EXPECT_EQ(t.Liquidacao.Banco, 341);
    EXPECT_EQ((std::vector{t.Vencimento(), t.DataOcorrencia, t.DataCredito}),
              (std::vector{EncodeDate(2024, 4, 14), EncodeDate(2024, 4, 15), EncodeDate(2024, 4, 17)}));
    // All ten amounts are compared at once. Received and paid are both 1230.00, since this layout
    // gives one figure for the two.
    EXPECT_EQ(
        (std::vector{t.ValorDocumento(), t.ValorDespesaCobranca, t.ValorOutrasDespesas, t.ValorIOF, t.ValorAbatimento,
                     t.ValorDesconto, t.ValorRecebido, t.ValorPago, t.ValorMoraJuros, t.ValorOutrosCreditos}),
        (std::vector{1234.56_brl, 2.01_brl, 3.02_brl, 4.03_brl, 5.04_brl, 6.05_brl, 1230_brl, 1230_brl, 7.06_brl,
                     8.07_brl}));
}

// A host's nosso número with a blank or a hyphen in it is refused; the bank's own columns are read as they come.
TEST_F(Bradesco, Retorno400KeepsTheDigitsOfTheFilesNossoNumero) {
    // The eleven columns hold a blank and a hyphen. Their nine digits, 000012345, are kept in
    // order and padded on the left to eleven.
    LerRetorno({Header400(), Detail400({{71, u"00 001234-5"}}), kTrailer400});
    EXPECT_EQ(Title(0).NossoNumero(), u"00000012345");
}

TEST_F(Bradesco, Retorno400Reasons) {
    // Columns 319-328 hold five pairs of digits. A 00 counts as a reason in the first place alone:
    // 0000000009 gives 00 and 09, but 0900  0099 gives 09 and 99, and blank pairs are dropped.
    // Blanks in all five places count as 00. Event 19 looks at the single character in column 295
    // instead, where A is accepted and a blank means refused.
    const struct {
        Fields columns;
        Lines codes;
        Lines texts;
    } cases[] = {
        {{{109, u"06"}}, {u"00"}, {u"00-Titulo pago com dinheiro"}},
        {{{109, u"03"}}, {u"00"}, {u"Sem Motivo"}},
        // As most banks write no reason: zeros in all five places.
        {{{109, u"06"}, {319, u"0000000000"}}, {u"00"}, {u"00-Titulo pago com dinheiro"}},
        {{{109, u"03"}, {319, u"0000000000"}}, {u"00"}, {u"Sem Motivo"}},
        {{{109, u"03"}, {319, u"0000000009"}}, {u"00", u"09"}, {u"Sem Motivo", u"Nosso numero duplicado"}},
        {{{109, u"03"}, {319, u"0900  0099"}}, {u"09", u"99"}, {u"Nosso numero duplicado", u"99 - Outros Motivos"}},
        {{{109, u"19"}, {295, u"A"}}, {u"A"}, {u"A - Aceito"}},
        {{{109, u"19"}}, {u" "}, {u"D - Desprezado"}},
        // One reason, two events: the bank words it for each.
        {{{109, u"02"}, {319, u"4600000000"}}, {u"46"}, {u"46-Tipo/num. de inscrição do Sacado inválidos"}},
        {{{109, u"03"}, {319, u"4600000000"}}, {u"46"}, {u"Tipo/numero inscricao sacado invalido"}},
        {{{109, u"06"}}, {u"00"}, {u"00-Titulo pago com dinheiro"}},
    };
    // The files are read one after another into the same boleto, so words kept from an earlier
    // event would show up in the next row.
    for (const auto& [columns, codes, texts] : cases) {
        LerRetorno({Header400(), Detail400(columns), kTrailer400});
        EXPECT_EQ(Title(0).MotivoRejeicaoComando, codes);
        EXPECT_EQ(Title(0).DescricaoMotivoRejeicaoComando, texts);
    }

    // The same details in one file, one after another: each title has its own event's words for its reasons.
    Lines file{Header400()};
    for (const auto& each : cases) file.push_back(Detail400(each.columns));
    file.push_back(kTrailer400);
    LerRetorno(file);
    // Ten details would still pass the loop below if the last were lost, so the count is compared
    // first.
    ASSERT_EQ(boleto.ListadeBoletos.Count(), std::ssize(cases));
    for (int i = 0; i < boleto.ListadeBoletos.Count(); ++i) {
        EXPECT_EQ(Title(i).MotivoRejeicaoComando, cases[i].codes) << i;
        EXPECT_EQ(Title(i).DescricaoMotivoRejeicaoComando, cases[i].texts) << i;
    }
}

TEST_F(Bradesco, Retorno400OfAnotherBeneficiaryIsRefusedOrAdopted) {
    const Lines person{Header400(), Detail400({{2, u"0100052998224725"}, {26, u"432100555557"}}), kTrailer400};
    // This file differs in its document and also in its account. The document is compared first,
    // so the message names it.
    EXPECT_EQ(ErrorOf([&] { LerRetorno(person); }),
              u"CNPJ\\CPF: 52998224725 do arquivo não corresponde aos dados do Cedente!");
    EXPECT_EQ(ErrorOf([&] {
                  LerRetorno({Header400(), Detail400({{26, u"432100555557"}}), kTrailer400});
              }),
              u"Agencia: 4321 \\ Conta: 0055555 do arquivo não correspondem aos dados do Cedente!");

    // A detail that calls the company a person is another's: its CPF is the CNPJ's last eleven digits.
    EXPECT_EQ(ErrorOf([&] {
                  LerRetorno({Header400(), Detail400({{2, u"01"}}), kTrailer400});
              }),
              u"CNPJ\\CPF: 22333000181 do arquivo não corresponde aos dados do Cedente!");
    EXPECT_EQ(cedente.TipoInscricao, pJuridica);
    // A detail without a document is compared by its agency and account alone.
    LerRetorno({Header400(), Detail400({{2, Zeros(16)}}), kTrailer400});
    EXPECT_EQ(cedente.TipoInscricao, pJuridica);

    // The header's company code is compared as well: 4567890 against 1 refuses the file even
    // though the detail matches.
    cedente.CodigoCedente = u"1";
    EXPECT_EQ(ErrorOf([&] {
                  LerRetorno({Header400(), Detail400(), kTrailer400});
              }),
              u"Código da Empresa do arquivo inválido");
    // A refused file must leave the beneficiary untouched; a half-made change would send later
    // files out under mixed data.
    EXPECT_EQ((Lines{cedente.CNPJCPF(), cedente.Agencia()}), (Lines{u"11.222.333/0001-81", u"1234"}));

    // From here on, the file's beneficiary replaces the host's instead of being compared with it,
    // so these reads must come after the refusals above.
    boleto.LeCedenteRetorno = true;
    LerRetorno({Header400(), kTrailer400});
    EXPECT_EQ(cedente.Conta(), u"0067890") << "a day without movement carries no account";
    // The person's file now passes and brings its data along: the name from the header, the rest
    // from the detail's columns 2-17 and 26-37.
    LerRetorno(person);
    EXPECT_EQ(cedente.TipoInscricao, pFisica);
    EXPECT_EQ((Lines{cedente.CNPJCPF(), cedente.Nome, cedente.Agencia(), cedente.Conta(), cedente.ContaDigito}),
              (Lines{u"529.982.247-25", u"NOME NO BANCO", u"4321", u"0055555", u"7"}));
}

TEST_F(Bradesco, Retorno240) {
    const Text segmentY = MakeLine(240, {{1, u"2370001300003Y 06"}, {18, Zeros(140)}});
    // A U before any T belongs to no title: the file lost that title's T.
    EXPECT_EQ(ErrorOf([&] {
                  LerRetorno({Header240(), kSegmentU, kSegmentT, kSegmentU, segmentY, kTrailer240});
              }),
              u"Linha 2, coluna 14: segmento U sem o segmento T antes dele");
    // The Y is skipped without disturbing the title that T opened and U completed.
    LerRetorno({Header240(), kSegmentT, kSegmentU, segmentY, kTrailer240});
    ASSERT_EQ(boleto.ListadeBoletos.Count(), 1);
    // Reading sets the layout from the file itself, and later code lookups depend on it.
    EXPECT_EQ(boleto.LayoutRemessa, c240);
    EXPECT_EQ(boleto.NumeroArquivo, 17);

    const TOrvoTitulo& t = Title(0);
    EXPECT_EQ((Lines{t.NossoNumero(), t.Carteira(), t.NumeroDocumento}),
              (Lines{u"00000012345", u"09", u"NF-1001        "}));
    EXPECT_EQ(t.CaracTitulo, tcCaucionada);
    // Column 214 starts with 00, which this layout drops even in the first place, whereas CNAB 400
    // keeps it there.
    EXPECT_EQ(t.MotivoRejeicaoComando, (Lines{u"15", u"A1"}));
    EXPECT_EQ(t.DescricaoMotivoRejeicaoComando[0], u"15-Titulo pago com cheque");
    EXPECT_EQ((std::vector{t.Vencimento(), t.DataOcorrencia, t.DataCredito}),
              (std::vector{EncodeDate(2024, 4, 14), EncodeDate(2024, 4, 15), EncodeDate(2024, 4, 17)}));
    // What counts as received is the 1230.00 from columns 78-92; Banrisul's reader takes the next
    // amount, 1220.00, for the same field.
    EXPECT_EQ(
        (std::vector{t.ValorDocumento(), t.ValorDespesaCobranca, t.ValorMoraJuros, t.ValorDesconto, t.ValorAbatimento,
                     t.ValorIOF, t.ValorRecebido, t.ValorOutrasDespesas, t.ValorOutrosCreditos}),
        (std::vector{1234.56_brl, 2.01_brl, 1.01_brl, 2.02_brl, 3.03_brl, 4.04_brl, 1230_brl, 5.05_brl, 6.06_brl}));
}

TEST_F(Bradesco, Retorno240OfAPerson) {
    const Lines file{Header240(u"100052998224725"), kSegmentT, kSegmentU, kTrailer240};
    EXPECT_EQ(ErrorOf([&] { LerRetorno(file); }),
              u"CNPJ\\CPF: 52998224725 do arquivo não corresponde aos dados do Cedente!");

    boleto.LeCedenteRetorno = true;
    LerRetorno(file);
    // The header's 432190000000555557 is split into agency, its digit, account and its digit, with
    // the account brought to Bradesco's seven places.
    EXPECT_EQ((Lines{cedente.CNPJCPF(), cedente.Convenio, cedente.Agencia(), cedente.AgenciaDigito, cedente.Conta(),
                     cedente.ContaDigito}),
              (Lines{u"529.982.247-25", u"777", u"4321", u"9", u"0055555", u"7"}));
    boleto.LeCedenteRetorno = false;
    // With adoption off again, the same file passes, because the CPF taken from it is now the
    // beneficiary's own.
    EXPECT_NO_THROW(LerRetorno(file));
}

TEST_F(Bradesco, AFileCutShortIsRefusedAndOneWithoutMovementIsEmpty) {
    // A header alone is a file cut after its first line, as much as one cut after a detail.
    for (const Lines& file : {Lines{Header400(), Detail400()},
                              {Header400()},
                              {Header240()},
                              {Header240(), kSegmentT, kSegmentU},
                              {Header240(), kSegmentT, u"23700"},
                              {Header240(), u"23700011T"}}) {
        EXPECT_TRUE(Contains(ErrorOf([&] { LerRetorno(file); }), u"incompleto"));
    }
    for (const Lines& file : {Lines{Header400(), kTrailer400}, {Header240(), kTrailer240}}) {
        // A title is added before each read so that an empty list proves that the reader cleared
        // it, not that it was empty all along.
        AddTitle();
        LerRetorno(file);
        EXPECT_TRUE(boleto.ListadeBoletos.IsEmpty());
    }
}

TEST_F(Bradesco, CodesDependOnTheLayout) {
    // The same number means different events in the two layouts: 15 is a settlement at the
    // notary's office in CNAB 400 and a write-off in CNAB 240. Setting LayoutRemessa switches the
    // table in both directions, from code to type and from type to code.
    EXPECT_EQ(banco.CodOcorrenciaToTipo(15), toRetornoLiquidadoEmCartorio);
    EXPECT_EQ(banco.TipoOCorrenciaToCod(toRetornoRecebimentoInstrucaoSustarProtesto), u"20");
    boleto.LayoutRemessa = c240;
    EXPECT_EQ(banco.CodOcorrenciaToTipo(15), toRetornoBaixadoFrancoPagamento);
    EXPECT_EQ(banco.TipoOCorrenciaToCod(toRetornoRecebimentoInstrucaoSustarProtesto), u"46");
    EXPECT_EQ(banco.CodOcorrenciaToTipoRemessa(7), toRemessaAlterarControleParticipante);

    EXPECT_EQ(banco.TipoOcorrenciaToDescricao(toRemessaRegistrar), u"02-Entrada Confirmada");
    // A code outside the table, such as 99, still yields a type, and that type's description is
    // empty instead of an error.
    EXPECT_EQ(banco.TipoOcorrenciaToDescricao(banco.CodOcorrenciaToTipo(99)), u"");
    // A reason without words of its own keeps its number in front of a general text, so the host
    // can still look it up.
    EXPECT_EQ(banco.CodMotivoRejeicaoToDescricao(toRetornoDebitoTarifas, 110), u"110 - Outros Motivos");
}

}  // namespace
}  // namespace pelmo
