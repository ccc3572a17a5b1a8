/*
 * Checks the cobCaixaEconomica bank: wallets RG and SR, beneficiary codes of six and seven digits,
 * and the CNAB 400 and CNAB 240 files in both directions. Three helpers build the returns from a
 * beneficiary code, a movement and its reasons, so that a test spells out what it varies and the
 * rest of the line stays fixed. The seven-digit code depends on state held by banco, the layout
 * versions, which have to be set before anything is built with it. Reading a return compares its
 * code with the cedente's, or overwrites the cedente when LeCedenteRetorno is set.
 */
#include "support/BankRun.h"

namespace pelmo {
namespace {

struct Caixa : ::testing::Test, BankRun {
    Caixa() : BankRun(cobCaixaEconomica) {}
};

// Builds a header, one refused title and a trailer. The code starts in column 31, right after
// agency 1234, and is up to seven characters wide; a blank or zero that fills it is the caller's
// to give, since its place is what the tests vary.
Lines Retorno400(TextView codigo) {
    return {MakeLine(400, {{1, u"02RETORNO"}, {27, u"1234" + codigo}, {77, u"104"}, {95, u"160424"}, {390, u"00017"}}),
            MakeLine(400, {{1, u"1"},
                           {32, u"77"},
                           {57, u"14123456789012345"},
                           {80, u"012"},
                           {109, u"99150424NF-1001"},
                           {147, u"1404240000000123456"},
                           {176, u"0000000000201"},
                           {254, u"0000000123000"},
                           {294, u"170424"}}),
            MakeLine(400, {{1, u"9"}})};
}

// Puts the segments between the lot header and the file trailer. With no segments the file still
// carries the beneficiary's code from column 59, which is enough to test how the code is compared
// or read.
Lines Retorno240(TextView codigo, const Lines& segments = {}) {
    Lines file{MakeLine(240, {{1, u"10400000"}, {18, u"2"}, {53, u"012345" + codigo}, {143, u"2"}, {158, u"000017"}}),
               MakeLine(240, {{1, u"10400011T"}, {18, u"2011222333000181"}, {192, u"1604202417042024"}})};
    file.insert(file.end(), segments.begin(), segments.end());
    file.push_back(MakeLine(240, {{1, u"10499999"}}));
    return file;
}

// The reasons start in column 214, right after the fifteen digits of the fee, and may be up to ten
// characters, five pairs. Column 97 holds bank 000 and agency 04321.
Text SegmentT(TextView movimento, TextView motivos) {
    return MakeLine(240, {{1, u"1040001300001T " + movimento},
                          {40, u"14123456789012345"},
                          {59, u"NF-1001"},
                          {74, u"1504202400000000012345600004321"},
                          {106, u"pedido 77"},
                          {133, u"2011444777000161MARIA"},
                          {199, u"000000000000201" + motivos}});
}

TEST_F(Caixa, WalletsAndPrintedFields) {
    TOrvoTitulo& titulo = AddTitle();
    // The code's check digit is modulo 11 with weights 2 to 7 from the right: 654321 sums to 112,
    // remainder 2, digit 9.
    EXPECT_EQ(banco.MontarCampoCodigoCedente(titulo), u"1234/654321-9");
    // The prefix 14 counts in the check digit: 14123456789012345 sums to 344, remainder 3, digit
    // 8.
    EXPECT_EQ(banco.MontarCampoNossoNumero(titulo), u"14123456789012345-8");
    // When the bank issues the slip, the second digit of the prefix turns from 4 to 1 and the
    // remittance sends zeros for the number.
    titulo.CarteiraEnvio = tceBanco;
    EXPECT_TRUE(HasFields(Remessa(c400)[1], {{57, u"11" + Zeros(15)}}));
    titulo.SetCarteira(u"SR");
    // tceBanco still holds, hence 21 and not a second digit of 4. The sum is 319, a multiple of
    // 11, so the check digit is 0.
    EXPECT_EQ(banco.MontarCampoNossoNumero(titulo), u"21123456789012345-0");

    // A wallet of letters is taken in capitals, without blanks around it; one that is no wallet of the bank would be
    // taken for another, and is refused where it is set.
    titulo.SetCarteira(u" rg ");
    EXPECT_EQ(titulo.Carteira(), u"RG");
    EXPECT_EQ(ErrorOf([&] { titulo.SetCarteira(u"CR"); }),
              u"Carteira: \"CR\" não é uma carteira do banco, que são RG, SR");
    EXPECT_EQ(titulo.Carteira(), u"RG");

    // One that a return brought as the file has it is refused by the remittance, before the title changes.
    titulo.LidoDeRetorno = true;
    titulo.SetCarteira(u"rg");
    titulo.Instrucao1 = u"33";
    EXPECT_EQ(ErrorOf([&] { Remessa(c400); }), u"Carteira Inválida.\r\nUtilize \"RG\" ou \"SR\"");
    // Building a remittance can change a title's instructions, so the check on the wallet has to
    // come first: 33 must survive the refusal.
    EXPECT_EQ(titulo.Instrucao1, u"33");
}

TEST_F(Caixa, ACodeOfSevenDigitsNeedsItsLayoutVersion) {
    const TOrvoTitulo& titulo = AddTitle();
    // Six digits may come with their check digit, or with zeros in front; any other digit more is another code.
    for (const TextView codigo : {u"6543219", u"0000654321", u"006543219"}) {
        cedente.CodigoCedente = codigo;
        EXPECT_EQ(banco.MontarCodigoBarras(titulo), sample.CodigoBarras) << ToUtf8(codigo);
    }
    cedente.CodigoCedente = u"16543219";
    EXPECT_TRUE(Contains(ErrorOf([&] { banco.MontarCodigoBarras(titulo); }), u"mais que os 6 dígitos"));
    cedente.CodigoCedente = u"7654321";
    EXPECT_TRUE(Contains(ErrorOf([&] { banco.MontarCodigoBarras(titulo); }), u"CodigoCedente 7654321"));

    // Both versions are set before the seven digits are used; until then code 7654321 is refused.
    banco.SetLayoutVersaoArquivo(107);
    banco.SetLayoutVersaoLote(67);
    // The last 25 digits are the code 7654321, then 123, 1, 456, 4, 789012345 and a check digit:
    // the number 123456789012345 in three parts, with the two digits of prefix 14 between them.
    EXPECT_EQ(banco.MontarCodigoBarras(titulo), u"10496968700001234567654321123145647890123450");
    Lines file = Remessa(c400);
    EXPECT_TRUE(HasFields(file[0], {{31, u"7654321"}, {101, u"007"}}));
    EXPECT_TRUE(HasFields(file[1], {{18, u"0007654321"}}));
    file = Remessa(c240);
    // Column 60 holds a six-digit code in this record; the seven-digit one goes in column 34 and
    // leaves zeros here.
    EXPECT_TRUE(HasFields(file[1], {{34, u"7654321"}, {60, u"000000"}}));
    EXPECT_TRUE(HasFields(file[3], {{210, u"000"}}));

    EXPECT_NO_THROW(LerRetorno(Retorno240(u"7654321")));
    boleto.LeCedenteRetorno = true;
    // The account is taken from the code as well: 1234567 gives account 123456 and digit 7.
    LerRetorno(Retorno240(u"1234567"));
    EXPECT_EQ((Lines{cedente.Conta(), cedente.ContaDigito, cedente.CodigoCedente}),
              (Lines{u"0000123456", u"7", u"1234567"}));
}

// A code longer than the layout's version is refused under the title's name, as every field that does not fit.
TEST_F(Caixa, ALongCodeIsRefusedUnderTheTitlesName) {
    cedente.CodigoCedente = u"12345678";
    const TOrvoTitulo& titulo = AddTitle();
    const Text error = ErrorOf([&] { banco.MontarCodigoBarras(titulo); });
    EXPECT_TRUE(error.starts_with(titulo.Identificacao() + u": O CodigoCedente 12345678 tem mais que os 6"))
        << ToUtf8(error);
}

TEST_F(Caixa, Remessa400) {
    TOrvoTitulo& titulo = AddTitle();
    AddTerms(titulo);
    AddGuarantor(titulo);
    titulo.OcorrenciaOriginal.Tipo = toRemessaConcederAbatimento;
    // Six messages of 40 columns fill 143 to 382 of the second record; the seventh has no field
    // there, and the file stays at four records.
    titulo.Mensagem = {u"a", u"b", u"c", u"d", u"e", u"f", u"g"};

    const Lines file = Remessa(c400);
    ASSERT_EQ(file.size(), 4u);
    EXPECT_TRUE(IsRecord(file[0], {{1, u"01REMESSA01COBRANCA"},
                                   {27, u"12346543210"},
                                   {47, u"PADARIA SÃO JOÃO LTDA"},
                                   {77, u"104C ECON FEDERAL 150324"},
                                   {390, u"00042000001"}}));
    // The fine in column 358 is worked out from its percentage, 2% of 1234.56 = 24.69. The
    // guarantor's name follows it in column 368.
    EXPECT_TRUE(IsRecord(file[1], {{1, u"1021122233300018112346543212000"},
                                   {55, u"7714123456789012345"},
                                   {78, u"1604241"},
                                   {107, u"0103NF-1001"},
                                   {121, u"1504240000000123456"},
                                   {140, u"1040000001N1003240100"},
                                   {161, u"00000000000410504240000000001234"},
                                   {193, u"00000000000890000000000567"},
                                   {219, u"0100052998224725MARIA DA CONCEIÇÃO"},
                                   {275, u"AV. PAULISTA, 1578 AP 12"},
                                   {315, u"BELA VISTA  01310100SÃO PAULO"},
                                   {350, u"SP1704240000002469FIANÇA CERTA SA"},
                                   {390, u"00101000002"}}));
    EXPECT_TRUE(IsRecord(file[2], {{1, u"2021122233300018112346543210"},
                                   {57, u"14123456789012345"},
                                   {107, u"0103"},
                                   {140, u"104A"},
                                   {183, u"B"},
                                   {223, u"C"},
                                   {263, u"D"},
                                   {303, u"E"},
                                   {343, u"F"},
                                   {395, u"000003"}}));

    // A cleared discount date goes out as 777777, and a cleared fine date as the day after the due
    // date, 160424. The fixed fine is sent as it is, 2.00. Without days of protest the instruction
    // is 02 and the term 99 days.
    titulo.DataDesconto = titulo.DataMulta = {};
    titulo.MultaValorFixo = true;
    titulo.SetDiasDeProtesto(0);
    EXPECT_TRUE(
        HasFields(Remessa(c400)[1], {{157, u"02"}, {174, u"777777"}, {352, u"1604240000000200"}, {392, u"99"}}));
    // Columns 392-393 hold two digits, so 120 is refused instead of being cut.
    titulo.SetDiasDeProtesto(120);
    EXPECT_TRUE(Contains(ErrorOf([&] { Remessa(c400); }), u"DiasDeProtesto"));
}

TEST_F(Caixa, Remessa240) {
    TOrvoTitulo& titulo = AddTitle();
    AddTerms(titulo);
    AddGuarantor(titulo);
    titulo.Sacado.Email = u"a@b.c";
    titulo.Mensagem = {u"a", u"b"};
    AddTitle().Mensagem = {u"a", u"b", u"c", u"d"};

    const Lines file = Remessa(c240);
    // Two headers, four records for each of the two titles, and two trailers. The lot's trailer
    // counts ten, without the file's own header and trailer; the file's counts all twelve.
    ASSERT_EQ(file.size(), 12u);
    EXPECT_TRUE(IsRecord(file[0], {{1, u"10400000"},
                                   {18, u"211222333000181" + Zeros(20)},
                                   {53, u"01234565432100000000Padaria São João Ltda"},
                                   {103, u"CAIXA ECONOMICA FEDERAL"},
                                   {143, u"11503202410203000004205000000"},
                                   {192, u"REMESSA-PRODUCAO"}}));
    EXPECT_TRUE(IsRecord(file[1], {{1, u"10400011R0100030 20112223330001816543210" + Zeros(13)},
                                   {54, u"01234565432100000000Padaria São João Ltda"},
                                   {184, u"000000421503202400000000"}}));
    EXPECT_TRUE(IsRecord(file[2], {{1, u"1040001300001P 010123456543210" + Zeros(10)},
                                   {41, u"1412345678901234511220NF-1001"},
                                   {78, u"15042024000000000123456"},
                                   {101, u"00000002N10032024"},
                                   {118, u"116042024000000000000041"},
                                   {142, u"105042024000000000001234"},
                                   {166, u"000000000000089000000000000567pedido 77"},
                                   {221, u"110200009" + Zeros(10)}}));
    EXPECT_TRUE(IsRecord(file[3], {{1, u"1040001300002Q 011000052998224725Maria da Conceição"},
                                   {74, u"Av. Paulista 1578 ap 12"},
                                   {114, u"Bela Vista"},
                                   {129, u"01310100São Paulo"},
                                   {152, u"SP2011444777000161Fiança Certa SA"}}));
    EXPECT_TRUE(
        IsRecord(file[4], {{1, u"1040001300003R 01" + Zeros(48)}, {66, u"217042024000000000000200"}, {180, u"a@b.c"}}));
    // Two messages share one segment S, joined by a slash.
    EXPECT_TRUE(IsRecord(file[5], {{1, u"1040001300004S 01200a / b"}, {161, u"00"}}));
    // The second title has no terms: no interest is code 3, and no protest is 3 with 00 days,
    // followed by the write-off after 99 days.
    EXPECT_TRUE(HasFields(file[6], {{118, u"3"}, {221, u"3001099"}}));
    EXPECT_TRUE(IsRecord(file[9], {{1, u"1040001300008S 013c"}, {59, u"d"}}));
    EXPECT_TRUE(IsRecord(file[10], {{1, u"10400015"}, {18, u"00001000000200000000000246912" + Zeros(46)}}));
    EXPECT_TRUE(IsRecord(file[11], {{1, u"10499999"}, {18, u"000001000012"}}));
}

// Segment P, 224-227: what is not protested is written off and returned after a term. Caixa reads "000" as the day
// after the due date, so a title without a write-off date takes the 99 days that CNAB 400 sends.
TEST_F(Caixa, Remessa240ReturnsATitleWithoutAWriteOffDateAfter99Days) {
    TOrvoTitulo& titulo = AddTitle();
    const struct {
        int DiasBaixa, DiasProtesto;
        // Column 224 is 1 with the days to the write-off, or 2 with 000 when the title is
        // protested instead. A write-off date wins over days of protest, as the last case shows.
        // The title is reused, so each case sets both values, zero included.
        TextView Colunas;
    } cases[] = {{0, 0, u"1099"}, {30, 0, u"1030"}, {0, 10, u"2000"}, {30, 10, u"1030"}};
    for (const auto& c : cases) {
        titulo.DataBaixa = c.DiasBaixa == 0 ? TDateTime{} : titulo.Vencimento().AddDays(c.DiasBaixa);
        titulo.SetDiasDeProtesto(c.DiasProtesto);
        EXPECT_TRUE(HasFields(Remessa(c240)[2], {{224, Text(c.Colunas)}})) << c.DiasBaixa << " " << c.DiasProtesto;
    }
}

TEST_F(Caixa, Retorno400) {
    // The six-digit code is recognised with a blank after it, a zero before it or a zero after it;
    // a refusal would throw and fail the test.
    for (const TextView codigo : {u"654321 ", u"0654321", u"6543210"}) LerRetorno(Retorno400(codigo));
    TOrvoTitulo& t = Title(0);
    EXPECT_EQ(banco.MontarCampoNossoNumero(t), u"14123456789012345-8");
    EXPECT_EQ((std::vector{t.ValorDocumento(), t.ValorDespesaCobranca, t.ValorRecebido}),
              (std::vector{1234.56_brl, 2.01_brl, 1230_brl}));
    EXPECT_EQ((std::vector{t.Vencimento(), t.DataOcorrencia, boleto.DataArquivo, t.DataCredito}),
              (std::vector{EncodeDate(2024, 4, 14), EncodeDate(2024, 4, 15), EncodeDate(2024, 4, 16),
                           EncodeDate(2024, 4, 17)}));
    EXPECT_EQ(
        (Lines{t.OcorrenciaOriginal.Descricao(), t.MotivoRejeicaoComando[0], t.DescricaoMotivoRejeicaoComando[0]}),
        (Lines{u"99-Rejeição do Título", u"012", u"012-Movimento duplicado"}));  // three digits (NE032)

    // A seventh digit that is neither a filling zero nor the check digit 9 makes it another
    // beneficiary's code.
    EXPECT_TRUE(Contains(ErrorOf([&] { LerRetorno(Retorno400(u"6543211")); }), u"não correspondem"));
    boleto.LeCedenteRetorno = true;
    LerRetorno(Retorno400(u"0654321"));
    EXPECT_EQ(cedente.CodigoCedente, u"654321");
    // The last zero is taken as filling, so the code that is kept has six digits.
    LerRetorno(Retorno400(u"1111110"));
    EXPECT_EQ(cedente.CodigoCedente, u"111111");
}

TEST_F(Caixa, Retorno240) {
    // Three titles, each a T closed by its U. The W after the second pair belongs to that title
    // and adds reason 08 to the 10 of its T.
    LerRetorno(Retorno240(u"6543210", {SegmentT(u"17", u"0302"),
                                       MakeLine(240, {{1, u"1040001300002U"}, {78, u"000000000123456000000000123255"}}),
                                       SegmentT(u"03", u"10"), MakeLine(240, {{1, u"1040001300002U"}}),
                                       MakeLine(240, {{1, u"1040001300003W 03"}, {29, u"08"}}), SegmentT(u"98", u"10"),
                                       MakeLine(240, {{1, u"1040001300002U"}})}));
    const TOrvoTitulo& t = Title(0);
    // The barcode matches only if number, wallet, due date and amount all came back from the file
    // as they went out.
    EXPECT_EQ(banco.MontarCodigoBarras(t), sample.CodigoBarras);
    // For settlement 17 the pairs 03 and 02 are read as channel and means, not as reasons.
    EXPECT_EQ((Lines{t.OcorrenciaOriginal.CodigoBanco(), t.SeuNumero, t.Sacado.CNPJCPF, t.Liquidacao.Agencia,
                     t.CodigoLiquidacaoDescricao, t.Liquidacao.FormaPagto}),
              (Lines{u"17", u"pedido 77", u"011444777000161", u"04321", u"Agências CAIXA", u"Cheque"}));
    // The received amount is the paid one less the fee: 1234.56 - 2.01 = 1232.55.
    EXPECT_EQ((std::vector{t.ValorPago, t.ValorRecebido, t.ValorDespesaCobranca}),
              (std::vector{1234.56_brl, 1232.55_brl, 2.01_brl}));
    // The segment has bank 000, and the title gets the bank's own number.
    EXPECT_EQ(t.Liquidacao.Banco, 104);
    EXPECT_EQ(boleto.DataCreditoLanc, EncodeDate(2024, 4, 17));
    EXPECT_EQ(Title(1).DescricaoMotivoRejeicaoComando, (Lines{u"10-Carteira Inválida", u"08-Nosso Número Inválido"}));
    // A code that the table lacks is the file's code, without words.
    EXPECT_EQ(Title(2).OcorrenciaOriginal.CodigoBanco(), u"98");
    EXPECT_EQ(Title(2).OcorrenciaOriginal.Descricao(), u"");
}

// Segment T's 214-223 hold up to five reasons of a refusal, of digits or of letters (note C047), each kept as written;
// a settlement's 214-217 are its channel and means.
TEST_F(Caixa, Retorno240ReadsEveryReasonOfARefusal) {
    // One U serves all five titles, as its amounts do not matter here; it is what follows each T.
    const Text u = MakeLine(240, {{1, u"1040001300002U"}});
    LerRetorno(Retorno240(u"6543210",
                          {SegmentT(u"03", u"0910"), u, SegmentT(u"26", u"0800000045"), u, SegmentT(u"06", u"0302"), u,
                           SegmentT(u"03", u"0809AAVTVU"), u, SegmentT(u"30", u"B2A4  CL07"), u}));
    EXPECT_EQ(Title(0).MotivoRejeicaoComando, (Lines{u"09", u"10"}));
    EXPECT_EQ(Title(0).DescricaoMotivoRejeicaoComando, (Lines{u"09-Nosso Número Duplicado", u"10-Carteira Inválida"}));
    // Pairs of zeros between 08 and 45 are filling and give no reason.
    EXPECT_EQ(Title(1).DescricaoMotivoRejeicaoComando,
              (Lines{u"08-Nosso Número Inválido", u"45-Nome do Sacado Não Informado"}));
    EXPECT_EQ(Title(2).MotivoRejeicaoComando, Lines{});
    EXPECT_EQ(Title(3).MotivoRejeicaoComando, (Lines{u"08", u"09", u"AA", u"VT", u"VU"}));
    // The descriptions keep the places of the codes, so a code without a text leaves an empty line
    // and the two lists can be read by the same index.
    EXPECT_EQ(Title(3).DescricaoMotivoRejeicaoComando,
              (Lines{u"08-Nosso Número Inválido", u"09-Nosso Número Duplicado", u"", u"", u""}));
    // A blank pair is skipped, but the reading goes on to the pairs after it.
    EXPECT_EQ(Title(4).MotivoRejeicaoComando, (Lines{u"B2", u"A4", u"CL", u"07"}));
    EXPECT_EQ(Title(4).DescricaoMotivoRejeicaoComando, (Lines{u"", u"", u"", u"07-Agencia/Conta/DV Inválidos"}));
}

}  // namespace
}  // namespace pelmo
