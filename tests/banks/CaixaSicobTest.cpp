/*
 * Checks the cobCaixaSicob bank: how the wallet shapes the printed number, which codes and numbers
 * are accepted, and the CNAB 400 and CNAB 240 files in both directions. A test changes the title
 * or cedente in steps and builds the output again after each change, so the order of its lines
 * matters. Remittances are compared by column, with the first column being 1, and returns are
 * built by hand as fixed-width lines. Refusals are checked by the text of the error, since that
 * text has to name the field and its width.
 */
#include "support/BankRun.h"

namespace pelmo {
namespace {

// GoogleTest builds a new fixture for each test, so a changed cedente or boleto does not reach the
// next one.
struct CaixaSicob : ::testing::Test, BankRun {
    CaixaSicob() : BankRun(cobCaixaSicob) {}
};

TEST_F(CaixaSicob, WalletsAndPrintedFields) {
    TOrvoTitulo& titulo = AddTitle();
    // CR writes 9 and nine digits, SR 82 and eight, CS ten digits without a prefix. The check
    // digit is modulo 11 with weights 2 to 9 from the right: 0000012345 sums to 50, remainder 6,
    // digit 11 - 6 = 5. The sums 77 and 78 leave 0 and 1, which would give 11 and 10, and are
    // written 0. For CS the remittance sends ten zeros and a blank in place of the number.
    const struct {
        TextView Carteira, Impresso, Remessa;
    } cases[] = {{u"CR", u"9000012345-0", u"90000123450"},
                 {u"SR", u"8200012345-0", u"82000123450"},
                 {u"CS", u"0000012345-5", u"0000000000 "}};
    for (const auto& [carteira, impresso, remessa] : cases) {
        titulo.SetCarteira(carteira);
        EXPECT_EQ(banco.MontarCampoNossoNumero(titulo), impresso);
        EXPECT_TRUE(HasFields(Remessa(c400)[1], {{63, Text(remessa)}}));
    }
    // The check digit covers agency, operation and account together: 123487000000414 sums to 140,
    // remainder 8, digit 3.
    EXPECT_EQ(banco.MontarCampoCodigoCedente(titulo), u"1234.870.00000414-3");
    // Eight digits are filled with zeros to eleven, so the operation reads 000 and the check digit
    // becomes 4.
    cedente.CodigoCedente = u"12345678";
    EXPECT_EQ(banco.MontarCampoCodigoCedente(titulo), u"1234.000.12345678-4");
    EXPECT_TRUE(HasFields(Remessa(c240)[0], {{33, u"1234000123456784"}}));
}

// The code is eleven digits, operation and account: its last eleven of thirteen were another beneficiary's.
TEST_F(CaixaSicob, ACodeOrNumberMayLoseOnlyItsZerosOrItsWalletsPrefix) {
    TOrvoTitulo& titulo = AddTitle();
    // Thirteen digits are accepted here because the two in excess are zeros; with 12 in their
    // place the code is refused.
    cedente.CodigoCedente = u"0087000000414";
    EXPECT_EQ(banco.MontarCodigoBarras(titulo), sample.CodigoBarras);
    cedente.CodigoCedente = u"1287000000414";
    for (const auto layout : {c400, c240}) {
        EXPECT_TRUE(Contains(ErrorOf([&] { Remessa(layout); }), u"O campo CodigoCedente (11 dígitos)"));
    }
    EXPECT_TRUE(Contains(ErrorOf([&] { banco.MontarCodigoBarras(titulo); }), u"NF-1001"));
    cedente.CodigoCedente = sample.CodigoCedente;

    // Wallet CR puts "9" before nine digits: a host may give the number with that "9", but with no other digit.
    titulo.SetNossoNumero(u"9000012345");
    EXPECT_EQ(banco.MontarCodigoBarras(titulo), sample.CodigoBarras);
    titulo.SetNossoNumero(u"8000012345");
    // The whole message is compared: it gives the field, its width for this wallet and the value
    // as the host wrote it.
    EXPECT_EQ(ErrorOf([&] { banco.MontarCampoNossoNumero(titulo); }),
              u"O campo NossoNumero (9 dígitos) não comporta o valor 8000012345");
    // SR's prefix is 82 before eight digits, so the width in the error changes with the wallet,
    // from 9 to 8.
    titulo.SetCarteira(u"SR");
    titulo.SetNossoNumero(u"8200012345");
    EXPECT_EQ(banco.MontarCampoNossoNumero(titulo), u"8200012345-0");
    titulo.SetNossoNumero(u"9200012345");
    EXPECT_TRUE(Contains(ErrorOf([&] { Remessa(c400); }), u"NossoNumero (8 dígitos)"));
}

TEST_F(CaixaSicob, TheLongNumberPrintsButFitsNoRemittance) {
    // This Convenio, the electronic type and wallet SR together select the long number: 8 and
    // fourteen digits, then the check digit. The barcode ends with the same fourteen digits,
    // 00000000012345.
    cedente.Convenio = u"870123";
    cedente.TipoCarteira = tctEletronica;
    TOrvoTitulo& titulo = AddTitle();
    titulo.SetCarteira(u"SR");
    EXPECT_EQ(banco.MontarCampoNossoNumero(titulo), u"800000000012345-7");
    EXPECT_EQ(banco.MontarCodigoBarras(titulo), u"10491968700001234560041412348700000000012345");
    // The remittances give the number ten digits and a check digit, as in column 63 of CNAB 400,
    // so fifteen digits must be refused rather than cut.
    for (const auto layout : {c400, c240}) EXPECT_TRUE(Contains(ErrorOf([&] { Remessa(layout); }), u"NossoNumero"));
}

TEST_F(CaixaSicob, Remessa400) {
    TOrvoTitulo& titulo = AddTitle();
    AddTerms(titulo);
    titulo.Mensagem = {u"a", u"b"};
    AddTitle();

    const Lines file = Remessa(c400);
    // Header, two titles and trailer: the two messages add no record of their own.
    ASSERT_EQ(file.size(), 4u);
    EXPECT_TRUE(HasFields(file[0], {{27, u"1234870000004143    PADARIA"}}));
    // CNAB 400 text goes out in capitals. The fine in column 358 is an amount, 2% of 1234.56 =
    // 24.69, and without a guarantor the payer's name stands again in column 368.
    EXPECT_TRUE(IsRecord(file[1], {{1, u"102112223330001811234870000004143  00PEDIDO 77"},
                                   {63, u"90000123450   A"},
                                   {107, u"1201NF-1001"},
                                   {121, u"1504240000000123456"},
                                   {140, u"1040000001N1003240000"},
                                   {161, u"00000000000410504240000000001234"},
                                   {193, u"00000000000890000000000567"},
                                   {219, u"0100052998224725MARIA DA CONCEIÇÃO"},
                                   {275, u"AV. PAULISTA, 1578 AP 12"},
                                   {315, u"BELA VISTA  01310100SÃO PAULO"},
                                   {350, u"SP1604240000002469MARIA DA CONCEIÇÃO"},
                                   {390, u"00101000002"}}));
    EXPECT_TRUE(HasFields(file[2], {{157, u"07"}, {392, u"00"}}));
}

TEST_F(CaixaSicob, Remessa240) {
    boleto.Homologacao = true;
    TOrvoTitulo& titulo = AddTitle();
    AddTerms(titulo);
    // Without a date, interest starts on the day after the due date: 15/04 gives 16042024 in
    // segment P.
    titulo.DataMoraJuros = {};
    // A fixed fine is marked 1 in column 66 of segment R, and its 200 then means 2.00 in money.
    titulo.MultaValorFixo = true;
    titulo.Sacado.Pessoa = titulo.Sacado.SacadoAvalista.Edit().Pessoa = pNenhum;
    titulo.OcorrenciaOriginal.Tipo = toRemessaDispensarJuros;

    const Lines file = Remessa(c240);
    ASSERT_EQ(file.size(), 7u);
    EXPECT_TRUE(IsRecord(file[0], {{1, u"10400000"},
                                   {18, u"2112223330001811234870000004143"},
                                   {53, u"01234500000000041469Padaria São João Ltda"},
                                   {103, u"CAIXA ECONOMICA FEDERAL"},
                                   {143, u"11503202410203000004203000000"},
                                   {192, u"REMESSA-TESTE"}}));
    EXPECT_TRUE(IsRecord(file[1], {{1, u"10400011R0100020 20112223330001811234870000004143"},
                                   {54, u"01234500000000041469Padaria São João Ltda"},
                                   {184, u"000000421503202400000000"}}));
    EXPECT_TRUE(IsRecord(file[2], {{1, u"1040001300001P 3101234500000000041462"},
                                   {47, u"9000012345011222NF-1001"},
                                   {78, u"15042024000000000123456"},
                                   {101, u"00000002N10032024"},
                                   {118, u"116042024000000000000041"},
                                   {142, u"105042024000000000001234"},
                                   {166, u"000000000000089000000000000567pedido 77"},
                                   {221, u"110200009"}}));
    // The payer's CPF makes it a person, whatever Pessoa says; the guarantor without a document has no kind.
    EXPECT_TRUE(HasFields(file[3], {{14, u"Q 311000052998224725"}, {152, u"SP " + Zeros(15) + SpaceString(71)}}));
    EXPECT_TRUE(IsRecord(file[4], {{1, u"1040001300003R 31"}, {66, u"117042024000000000000200"}}));
    // The five records of the lot are its header, P, Q, R and its trailer; the totals after the
    // count stay zero.
    EXPECT_TRUE(IsRecord(file[5], {{1, u"10400015"}, {18, u"000005" + Zeros(23)}, {70, Zeros(23)}}));

    // With neither document nor Pessoa, the kind in column 18 is 9.
    titulo.Sacado.CNPJCPF.clear();  // Pessoa decides alone
    EXPECT_TRUE(HasFields(Remessa(c240)[3], {{14, u"Q 319" + Zeros(15)}}));
}

TEST_F(CaixaSicob, Retorno400) {
    const Lines file{MakeLine(400, {{1, u"02RETORNO"}, {27, u"12349000678908"}, {77, u"104"}, {95, u"1604240000017"}}),
                     MakeLine(400, {{1, u"7"},
                                    {38, u"pedido 77"},
                                    {63, u"90000123450"},
                                    {107, u"1202150424"},
                                    {176, u"00000000002010000000000302"},
                                    {294, u"170424"}}),
                     MakeLine(400, {{1, u"9"}})};
    LerRetorno(file);
    const TOrvoTitulo& t = Title(0);
    // CNAB 400 keeps all eleven digits of the number, the check digit included. The cedente's
    // ContaDigito is still its own 1, as LeCedenteRetorno is not set yet.
    EXPECT_EQ((Lines{Text(Trim(t.SeuNumero)), t.NossoNumero(), t.OcorrenciaOriginal.Descricao(),
                     t.MotivoRejeicaoComando[0], cedente.ContaDigito}),
              (Lines{u"pedido 77", u"90000123450", u"02-Baixa Confirmada", u"00", u"1"}));
    EXPECT_EQ((std::vector{t.ValorDespesaCobranca, t.ValorOutrasDespesas}), (std::vector{2.01_brl, 3.02_brl}));
    EXPECT_EQ(t.Carteira(), u"12");
    EXPECT_EQ(t.DataCredito, EncodeDate(2024, 4, 17));

    boleto.LeCedenteRetorno = true;
    LerRetorno(file);
    // The account's digit now comes from the file, but CodigoCedente stays as the host set it.
    EXPECT_EQ((Lines{cedente.ContaDigito, cedente.CodigoCedente}), (Lines{u"8", u"87000000414"}));
}

TEST_F(CaixaSicob, Retorno240) {
    Lines file{MakeLine(240, {{1, u"10400000"}, {53, u"01234"}, {63, u"00067890"}, {143, u"216042024"}}),
               MakeLine(240, {{1, u"10400011T"}, {18, u"2011222333000181"}}),
               MakeLine(240, {{1, u"1040001300001T 03"}, {47, u"90000123450"}, {214, u"09"}}),
               MakeLine(240, {{1, u"1040001300002U 03"}}), MakeLine(240, {{1, u"10499999"}})};
    LerRetorno(file);
    // Unlike the CNAB 400 return, this one drops the check digit: 90000123450 is read as
    // 9000012345.
    EXPECT_EQ(Title(0).NossoNumero(), u"9000012345");
    EXPECT_EQ(Title(0).DescricaoMotivoRejeicaoComando, Lines{u"09-Nosso número duplicado."});
    EXPECT_EQ(banco.CodMotivoRejeicaoToDescricao(toRetornoDebitoTarifas, 11), u"11-Custas de Edital");
    // A reason that the table lacks gives an empty text, not an error.
    EXPECT_EQ(banco.CodMotivoRejeicaoToDescricao(toRetornoDebitoTarifas, 12), u"");

    // Offset 142 is column 143, where 2 marks a return.
    file[0][142] = u'1';  // a remittance
    EXPECT_TRUE(Contains(ErrorOf([&] { banco.LerRetorno240(file); }), u"não é um arquivo de retorno"));
}

}  // namespace
}  // namespace pelmo
