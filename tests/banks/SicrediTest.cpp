/*
 * Checks the Sicredi bank on printed fields, the barcode, remittance file names, both CNAB layouts
 * in both directions and the texts of return reasons. AddFullTitle supplies a title with enough
 * data to bring out the optional records, and Retorno400 a three-line return that tests vary
 * through its arguments or by overwriting columns. What a load does depends on flags and cedente
 * data set on the fixture beforehand: by default the file must match the cedente, and with
 * LeCedenteRetorno the cedente is taken from the file.
 */
#include "platform/files/Files.h"
#include "support/BankRun.h"

namespace pelmo {
namespace {

struct Sicredi : ::testing::Test, BankRun {
    Sicredi() : BankRun(cobSicred) {}

    // In CNAB 400 these extras add four lines to the title's own: five messages need two records
    // of type 5, the guarantor a type 6 and the second discount a type 7. The two discounts differ
    // in kind, an amount and a percentage, so mixing them up would show.
    TOrvoTitulo& AddFullTitle() {
        TOrvoTitulo& titulo = AddTitle();
        AddTerms(titulo);
        AddGuarantor(titulo);
        titulo.EspecieDoc = u"DR";
        titulo.TipoDesconto = tdValorFixoAteDataInformada;
        titulo.TipoDesconto2 = tdPercentualAteDataInformada;
        titulo.ValorDesconto2 = 6_brl;
        titulo.DataDesconto2 = EncodeDate(2024, 4, 10);
        titulo.Mensagem = {u"a", u"b", u"c", u"d", u"e"};
        return titulo;
    }
};

// The document follows the cedente code in the header, and an empty one leaves those columns
// blank, which by itself does not stop a load. The default number has nine digits: eight and the
// check digit.
Lines Retorno400(TextView documento, TextView nossoNumero = u"242123454") {
    return {MakeLine(400, {{1, u"02RETORNO"}, {27, u"54321" + documento}, {77, u"748"}, {95, u"20240416"}}),
            MakeLine(400, {{1, u"1"},
                           {14, u"A"},
                           {48, Text(nossoNumero)},
                           {109, u"06150424NF-1001"},
                           {147, u"1404240000000123456"},
                           {175, u"B0000000000201"},
                           {254, u"0000000123000"},
                           {321, u"A800ZZ  20240417"}}),
            MakeLine(400, {{1, u"9"}})};
}

TEST_F(Sicredi, PrintedFields) {
    TOrvoTitulo& titulo = AddTitle();
    // The check digit covers branch, 05, cedente code and number together. The digits 1234 05
    // 54321 24212345, weighted 2 to 9 from the right and over again, sum to 271; 271 mod 11 = 7,
    // and 11 − 7 = 4.
    EXPECT_EQ(banco.MontarCampoNossoNumero(titulo), u"24/212345-4");
    EXPECT_EQ(banco.MontarCampoCodigoCedente(titulo), u"1234.05.54321");
}

// The barcode and the remittance both take the modality's first character, so that they cannot tell the bank two
// kinds of collection: "12" was registered in the barcode and sent as unregistered.
TEST_F(Sicredi, TheBarcodeAndTheRemittanceTakeOneKindOfCollection) {
    TOrvoTitulo& titulo = AddTitle();
    cedente.Modalidade = u"1";
    const Text barcode = banco.MontarCodigoBarras(titulo);
    const Lines file = Remessa(c400);
    cedente.Modalidade = u"12";
    EXPECT_EQ(banco.MontarCodigoBarras(titulo), barcode);
    EXPECT_EQ(Remessa(c400), file);
}

TEST_F(Sicredi, ADayHasTenFileNames) {
    const TempDirectory directory;
    boleto.DirArqRemessa = directory.Path();
    // The name takes its date from the clock: N stands for November, followed by the day, 05.
    FixedClock() = EncodeDate(2024, 11, 5);
    for (const TextView extension : {u"crm", u"rm2", u"rm3", u"rm4", u"rm5", u"rm6", u"rm7", u"rm8", u"rm9", u"rm0"}) {
        const Text name = banco.CalcularNomeArquivoRemessa();
        ASSERT_EQ(name, directory / (u"54321N05." + extension));
        // The next name depends on which files already exist in the directory. Without this empty
        // file the following call would give the same name again.
        WriteAllBytes(name, "");
    }
    EXPECT_EQ(ErrorOf([&] { banco.CalcularNomeArquivoRemessa(); }),
              u"Número máximo de 10 arquivos de remessa alcançado");
}

TEST_F(Sicredi, Remessa400) {
    TOrvoTitulo& titulo = AddFullTitle();
    // Occurrence 31 goes with a letter in column 71 that tells which field changed; the limit date
    // of the discount gives the D after 20240315.
    titulo.OcorrenciaOriginal.Tipo = toRemessaOutrasOcorrencias;
    titulo.OcorrenciaOriginal.ComplementoOutrosDados = TCompDataLimiteDesconto;
    titulo.SetDiasDeNegativacao(2);  // too soon

    const Lines file = Remessa(c400);
    ASSERT_EQ(file.size(), 7u);
    EXPECT_TRUE(IsRecord(file[0], {{1, u"01REMESSA01COBRANCA"},
                                   {27, u"5432111222333000181"},
                                   {77, u"748SICREDI"},
                                   {95, u"20240315"},
                                   {111, u"0000042"},
                                   {391, u"2.00000001"}}));
    // The address is joined with commas and cut at 40 columns, so the state "SP" loses its P, and
    // eleven zeros follow. Accents are dropped, unlike in the Santander file.
    EXPECT_TRUE(IsRecord(file[1], {{1, u"1AAA"},
                                   {17, u"AAA"},
                                   {48, u"242123454"},
                                   {63, u"20240315DN B"},
                                   {83, u"00000000000200"},
                                   {109, u"31NF-1001"},
                                   {121, u"1504240000000123456"},
                                   {149, u"BN1003240610"},
                                   {161, u"00000000000410504240000000001234"},
                                   {193, Zeros(13) + u"0000000000567"},
                                   {219, u"1000052998224725MARIA DA CONCEICAO"},
                                   {275, u"AV. PAULISTA,1578,BELA VISTA,SAO PAULO,S" + Zeros(11)},
                                   {327, u"013101000000011444777000161FIANCA CERTA SA"},
                                   {395, u"000002"}}));
    // A type 5 record holds four numbered messages, 82 columns apart from column 20: two for the
    // number and 80 for the text. The fifth message opens a second record, where 06 to 08 are
    // still numbered though they have no text.
    EXPECT_TRUE(HasFields(file[2], {{1, u"5E54321NF-1001    A01A"}, {266, u"04D"}}));
    EXPECT_TRUE(IsRecord(file[3],
                         {{1, u"5E54321NF-1001    A05E"}, {102, u"06"}, {184, u"07"}, {266, u"08"}, {395, u"000004"}}));
    EXPECT_TRUE(IsRecord(file[4], {{1, u"6      242123454NF-1001   0000011444777000161FIANCA CERTA SA"},
                                   {87, u"RUA DA PRAIA,9,CENTRO,"},
                                   {132, u"PORTO ALEGRE"},
                                   {152, u"90010123RS"},
                                   {395, u"000005"}}));
    EXPECT_TRUE(IsRecord(file[5], {{1, u"7      242123454NF-1001   0005299822472511444777000161"},
                                   {55, u"1004240000000000600" + Zeros(19)},
                                   {395, u"000006"}}));
    EXPECT_TRUE(IsRecord(file[6], {{1, u"9174854321"}, {395, u"000007"}}));
    // The file carries the bank's letter B for DR, but building it must leave the title's own
    // species as it was.
    EXPECT_EQ(titulo.EspecieDoc, u"DR");
}

// Manual 9.2: the guarantor's document is right-aligned with zeros on the left, in record 1 as in record 6.
TEST_F(Sicredi, Remessa400ZeroFillsAGuarantorsCpf) {
    TOrvoTitulo& titulo = AddFullTitle();
    titulo.Sacado.SacadoAvalista.Edit().Pessoa = pFisica;
    titulo.Sacado.SacadoAvalista.Edit().CNPJCPF = u"529.982.247-25";
    const Lines file = Remessa(c400);
    EXPECT_TRUE(HasFields(file[1], {{340, u"00052998224725FIANCA CERTA SA"}}));
    // file[5] is the type 7 record of the second discount, with the payer's document in columns
    // 27-40 and the guarantor's in 41-54.
    EXPECT_TRUE(HasFields(file[5], {{41, u"00052998224725"}}));
}

TEST_F(Sicredi, Remessa400WithoutRegistration) {
    cedente.Modalidade = u"3";
    TOrvoTitulo& titulo = AddFullTitle();
    titulo.TipoImpressao = tipCarne;
    titulo.SetTotalParcelas(12);
    titulo.SetParcela(3);
    // The fixed fine of 10 reais is sent as a rate here too: 10 / 1234.56 is 0.81 %, hence 0081 in
    // column 93.
    titulo.PercentualMulta = 10;
    titulo.MultaValorFixo = true;

    const Lines file = Remessa(c400);
    EXPECT_TRUE(HasFields(file[1], {{1, u"1C B"},
                                    {57, u" B             N  0312"},
                                    {93, u"0081"},
                                    {150, u" 100324    "},
                                    {193, u"    " + Zeros(22) + u"1 "},
                                    {275, u"AV. PAULISTA,1578,BELA VISTA "},
                                    {335, u"SAO PAULO                SP00000 "}}));
    // Without registration the message records carry the nosso número, with a zero in front, where
    // the registered ones carry the document number.
    EXPECT_TRUE(HasFields(file[2], {{8, u"0242123454 C"}}));
    EXPECT_TRUE(HasFields(file[3], {{8, u"0242123454 A"}}));
}

TEST_F(Sicredi, Remessa240) {
    cedente.ResponEmissao = tbBancoPreEmite;
    cedente.TipoDocumento = 2;
    AddFullTitle();
    TOrvoTitulo& second = AddTitle();
    second.ValorDesconto = 1_brl;
    second.SetDiasDeNegativacao(5);
    second.OcorrenciaOriginal.Tipo = toRemessaExcluirNegativacaoSerasa;

    const Lines file = Remessa(c240);
    // Two headers, P Q R for both titles and two trailers make ten. Five messages bring no segment
    // S: just the first two appear, in R. The batch trailer counts 8, from file[1] to file[8].
    ASSERT_EQ(file.size(), 10u);
    EXPECT_TRUE(IsRecord(file[0], {{1, u"74800000"},
                                   {18, u"211222333000181"},
                                   {53, u"01234 0000000678901 PADARIA SÃO JOÃO LTDA"},
                                   {103, u"SICREDI"},
                                   {143, u"11503202410203000004208101600"}}));
    EXPECT_TRUE(IsRecord(file[1], {{1, u"74800011R01  040 2011222333000181"},
                                   {54, u"01234 0000000678901 PADARIA SÃO JOÃO LTDA"},
                                   {184, u"000000421503202400000000"}}));
    EXPECT_TRUE(IsRecord(file[2], {{1, u"7480001300001P 0101234 0000000678901 242123454" + Zeros(11)},
                                   {58, u"11222NF-1001"},
                                   {78, u"1504202400000000012345600000 06N10032024"},
                                   {118, u"116042024000000000000041"},
                                   {142, u"105042024000000000001234"},
                                   {166, u"000000000000089000000000000567PEDIDO 77"},
                                   {221, u"110106009" + Zeros(10)}}));
    EXPECT_TRUE(IsRecord(file[3], {{1, u"7480001300002Q 011000052998224725MARIA DA CONCEICAO"},
                                   {74, u"AV. PAULISTA, 1578"},
                                   {114, u"BELA VISTA"},
                                   {129, u"01310100SAO PAULO"},
                                   {152, u"SP2011444777000161FIANCA CERTA SA"},
                                   {210, u"000"}}));
    EXPECT_TRUE(IsRecord(file[4], {{1, u"7480001300003R 012100420240000000000006002" + Zeros(23)},
                                   {66, u"217042024000000000000200"},
                                   {100, u"A"},
                                   {140, u"B"},
                                   {200, Zeros(16) + u" " + Zeros(12) + u"  0"}}));
    // This test sets no date for the second title's discount, and segment P sends 15 April, the
    // day the first title falls due. The 905 is code 9 with the five days of SetDiasDeNegativacao.
    EXPECT_TRUE(HasFields(file[5], {{16, u"75"}, {143, u"15042024"}, {221, u"905"}}));
    EXPECT_TRUE(IsRecord(file[8], {{1, u"74800015"}, {18, u"000008" + Zeros(92)}}));
}

// Sicredi's CNAB 240 manual (August 2019): segment P 107-108 takes the bank's species codes. Its duplicatas are by
// indication, so a DM goes as 03 (DMI) and a DS as 05 (DSI); a species it has no code for is 99.
TEST_F(Sicredi, Remessa240SendsTheBanksSpeciesCodes) {
    // The last two rows show that the lookup ignores letter case and surrounding spaces.
    const std::pair<TextView, TextView> cases[] = {
        {u"DM", u"03"}, {u"DMI", u"03"}, {u"DS", u"05"},  {u"DSI", u"05"}, {u"DR", u"06"},
        {u"LC", u"07"}, {u"NP", u"12"},  {u"NPR", u"13"}, {u"NS", u"16"},  {u"RC", u"17"},
        {u"ND", u"19"}, {u"BP", u"99"},  {u"CH", u"99"},  {u"dm", u"03"},  {u" np ", u"12"},
    };
    TOrvoTitulo& titulo = AddTitle();
    for (const auto& [especie, codigo] : cases) {
        titulo.EspecieDoc = especie;
        EXPECT_TRUE(HasFields(Remessa(c240)[2], {{107, Text(codigo)}})) << ToUtf8(especie);
    }
}

TEST_F(Sicredi, Retorno400) {
    LerRetorno(Retorno400(u"11222333000181"));
    const TOrvoTitulo& t = Title(0);
    EXPECT_EQ((Lines{t.NossoNumero(), t.EspecieDoc, cedente.Conta()}), (Lines{u"242123454", u"DR", u"67890"}));
    EXPECT_EQ((std::vector{t.ValorDocumento(), t.ValorDespesaCobranca, t.ValorRecebido}),
              (std::vector{1234.56_brl, 2.01_brl, 1230_brl}));
    EXPECT_EQ((std::vector{t.Vencimento(), boleto.DataArquivo, t.DataCredito}),
              (std::vector{EncodeDate(2024, 4, 14), EncodeDate(2024, 4, 16), EncodeDate(2024, 4, 17)}));
    // The five pairs in columns 319-328 are blank, A8, 00, ZZ and blank. The blank first pair
    // reads as "00", while the later 00 and the blank at the end add nothing.
    EXPECT_EQ(t.MotivoRejeicaoComando, (Lines{u"00", u"A8", u"ZZ"}));

    // Ten digits are too many for a load that takes nine. The limit reads five again afterwards,
    // even though an error ended the load.
    EXPECT_TRUE(Contains(ErrorOf([&] { LerRetorno(Retorno400(u"", u"1234567890")); }), u"Tamanho Máximo"));
    EXPECT_EQ(banco.TamanhoMaximoNossoNum(), 5);
    // The header still says 54321. With the document blank, the cedente code is what gives the
    // mismatch.
    cedente.CodigoCedente = u"11111";
    EXPECT_EQ(ErrorOf([&] { LerRetorno(Retorno400(u"")); }), u"Agencia\\Conta do arquivo inválido");
}

// "Cada dois dígitos... um motivo": five reasons, in a wallet without registration too.
TEST_F(Sicredi, Retorno400ReadsEveryReasonInEveryWallet) {
    Lines file = Retorno400(u"11222333000181");
    // String indexes are one less than the columns: 13 is the wallet letter in column 14, and 318
    // starts the ten columns of reasons at 319.
    file[1].replace(13, 1, u"C");
    file[1].replace(318, 10, u"0314A8B2ZZ");
    LerRetorno(file);
    EXPECT_EQ(Title(0).MotivoRejeicaoComando, (Lines{u"03", u"14", u"A8", u"B2", u"ZZ"}));
}

TEST_F(Sicredi, Retorno400TellsACpfFromACnpjThatBeginsWithZeros) {
    // Both documents begin with 000, so counting zeros cannot decide. The last eleven digits of
    // the first form a valid CPF. Those of the second do not, as its first check digit would have
    // to be 9 and is 6, while its fourteen digits form a valid CNPJ.
    boleto.LeCedenteRetorno = true;
    LerRetorno(Retorno400(u"00052998224725"));
    EXPECT_EQ(cedente.CNPJCPF(), u"529.982.247-25");
    LerRetorno(Retorno400(u"00012345000165"));
    EXPECT_EQ(cedente.CNPJCPF(), u"00.012.345/0001-65");
}

TEST_F(Sicredi, Retorno240) {
    Lines file{
        MakeLine(240, {{1, u"74800000"}, {18, u"211222333000181"}, {53, u"0123490000000678901"}, {143, u"2"}}),
        MakeLine(240, {{1, u"7480001300001T 10"}, {38, u"242123454"}, {133, u"1000052998224725MARIA"}, {214, u"00A4"}}),
        MakeLine(240, {{1, u"7480001300002U"}, {78, u"000000000123456000000000123255"}, {138, u"15042024"}}),
        MakeLine(240, {{1, u"74899999"}})};
    LerRetorno(file);
    const TOrvoTitulo& t = Title(0);
    EXPECT_EQ((Lines{t.NossoNumero(), t.OcorrenciaOriginal.CodigoBanco(), t.Sacado.CNPJCPF, t.Sacado.NomeSacado}),
              (Lines{u"242123454", u"10", u"52998224725", u"MARIA"}));
    EXPECT_EQ(t.MotivoRejeicaoComando, (Lines{u"00", u"A4"}));
    EXPECT_EQ((std::vector{t.ValorPago, t.ValorRecebido}), (std::vector{1234.56_brl, 1232.55_brl}));
    EXPECT_EQ(t.DataCredito, EncodeDate(2024, 4, 15));
    // The header gives 9 as the branch digit, but the cedente keeps its 5: without
    // LeCedenteRetorno the file does not overwrite it.
    EXPECT_EQ((Lines{cedente.CNPJCPF(), cedente.AgenciaDigito, cedente.CodigoCedente}),
              (Lines{u"11.222.333/0001-81", u"5", u"54321"}));

    // Index 69 is column 70, the last digit of the account before its check digit, so 67890
    // becomes 67891.
    file[0][69] = u'1';  // another account
    EXPECT_TRUE(Contains(ErrorOf([&] { LerRetorno(file); }), u"não correspondem"));
}

// Columns 38-46 hold the nosso número as the bank prints it, eight digits and the check digit: "172000595" is
// 17/200059-5, and "017200059" would be 01/720005-9.
TEST_F(Sicredi, Retorno240ReadsTheNossoNumeroAsTheBankWroteIt) {
    const Lines file{
        MakeLine(240, {{1, u"74800000"}, {18, u"211222333000181"}, {53, u"0123490000000678901"}, {143, u"2"}}),
        MakeLine(240, {{1, u"7480001300001T 06"}, {38, u"172000595"}}), MakeLine(240, {{1, u"7480001300002U 06"}}),
        MakeLine(240, {{1, u"74899999"}})};
    LerRetorno(file);
    EXPECT_EQ(Title(0).NossoNumero(), u"172000595");
}

TEST_F(Sicredi, Retorno240ReadsTheWholeNossoNumeroWhenAsked) {
    const Lines file{
        MakeLine(240, {{1, u"74800000"}, {18, u"211222333000181"}, {53, u"0123490000000678901"}, {143, u"2"}}),
        MakeLine(240, {{1, u"7480001300001T 06"}, {38, u"242123454"}}), MakeLine(240, {{1, u"7480001300002U 06"}}),
        MakeLine(240, {{1, u"74899999"}})};
    // The flag has to be set before the load. The title gets the same nine digits as without it,
    // and the limit still reads five afterwards.
    boleto.LerNossoNumeroCompleto = true;
    LerRetorno(file);
    EXPECT_EQ(Title(0).NossoNumero(), u"242123454");
    EXPECT_EQ(banco.TamanhoMaximoNossoNum(), 5);
}

TEST_F(Sicredi, Reasons) {
    // One-character codes are padded to two, "7" to "07" and "A" to "0A", and "123" stays whole.
    // The answer to a protest instruction is the exception, with "A" used as it is. The wording
    // for an unknown code varies with the occurrence and the layout.
    const struct {
        TOrvoLayoutRemessa Layout;
        TOrvoTipoOcorrencia Tipo;
        TextView Codigo, Texto;
    } cases[] = {
        {c400, toRetornoBaixaRejeitada, u"7", u"07-Agência\\Conta\\dígito inválidos"},
        {c400, toRetornoRegistroRecusado, u"A6", u"A6-Data da instrução/ocorrência inválida"},
        {c400, toRetornoRegistroRecusado, u"A", u"0A - Outros Motivos"},
        {c400, toRetornoRegistroRecusado, u"123", u"123 - Outros Motivos"},
        {c400, toRetornoInstrucaoRejeitada, u"ZZ", u"ZZ - Motivos não identificados"},
        {c400, toRetornoRecebimentoInstrucaoProtestar, u"A", u"A-Aceito"},
        {c400, toRetornoAceiteSacado, u"5", u"05 - Motivos não identificados"},
        {c240, toRetornoDebitoTarifas, u"S4", u"S4 - Tarifa de Inclusão Negativação"},
        {c240, toRetornoBaixado, u"15", u"15 - Título excluído"},
        {c240, toRetornoLiquidado, u"ZZ", u"ZZ - Outros motivos"},
    };
    for (const auto& [layout, tipo, codigo, texto] : cases) {
        // The layout is set before the lookup because the bank class reads it from boleto, not
        // from an argument.
        boleto.LayoutRemessa = layout;
        EXPECT_EQ(banco.BancoClass().CodMotivoRejeicaoToDescricao(tipo, codigo), texto);
    }
}

}  // namespace
}  // namespace pelmo
