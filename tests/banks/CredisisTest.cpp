/*
 * Covers the CrediSIS nosso número, the CNAB 400 and 240 remittances, the return files and the
 * occurrence codes. The 20-digit number links these tests: it is composed from the bank, a digit
 * of the cedente's document, the agency, the agreement and the title's own number, and the return
 * tests take it apart again. Changing the cedente can therefore change the number expected for an
 * untouched title. In the CNAB 400 remittance, an agreement written with seven digits also
 * switches the title's first record from type 1 to type 7.
 */
#include <tuple>

#include "support/RetornoBrasil.h"

namespace pelmo {
namespace {

// Built anew for each TEST_F, so a test may change the cedente, the layout or the number's size
// limit without restoring them.
struct Credisis : ::testing::Test, BankRun {
    Credisis() : BankRun(cobCrediSIS) {}

    // 097, 8 for the sample's CNPJ 11.222.333/0001-81 (remainder 3), agency 0123, agreement 004321 and the number.
    const Text nossoNumero = u"09780123004321012345";
};

TEST_F(Credisis, NossoNumeroIsComposedAsTheBankDoes) {
    TOrvoTitulo& titulo = AddTitle();
    // The bank's own CNAB 240 sample: the CPF's weighted sum is 153, remainder 10, digit 1.
    cedente.TipoInscricao = pFisica;
    // Weights run from 2 to 9 from the right and start again at 2: 3x3 + 2x4 + 8x5 + 2x6 + 9x7 +
    // 9x2 + 1x3 = 153, leaving out the zeros. The digit is 11 - 10 = 1.
    cedente.SetCNPJCPF(u"019.009.282-30");
    cedente.SetAgencia(u"0002");
    cedente.AgenciaDigito = u"7";  // no part of the number
    cedente.Convenio = u"9871";
    titulo.SetNossoNumero(u"138");
    EXPECT_EQ(banco.MontarCampoNossoNumero(titulo), u"09710002009871000138");
    // Skipping 24 of the barcode's 44 digits leaves 20, so the whole number closes the barcode.
    EXPECT_EQ(banco.MontarCodigoBarras(titulo).substr(24), u"09710002009871000138");

    // Remainders 0 and 1 give 1, as 10 does; an agency keeps its four digits.
    for (const auto& [documento, agencia, campo] : {std::tuple{u"407.608.741-07", u"21", u"09710021009871000138"},
                                                    {u"861.425.548-93", u"4321", u"09714321009871000138"}}) {
        // The two CPFs sum to 220 and 254, which leave 0 and 1. Taken from 11 they give 11 and 10,
        // neither of which fits in one digit, so both become 1. Agency 21 is padded to 0021.
        cedente.SetCNPJCPF(documento);
        cedente.SetAgencia(agencia);
        EXPECT_EQ(banco.MontarCampoNossoNumero(titulo), campo) << ToUtf8(documento);
    }
    // A CNPJ of letters counts A as 17, as the Receita does: 12.ABC.345/01DE-35 sums 524, remainder 7, digit 4.
    cedente.TipoInscricao = pJuridica;
    // A letter's value is its character code less 48, so A is 65 - 48 = 17. The digit is 11 - 7 =
    // 4.
    cedente.SetCNPJCPF(u"12.ABC.345/01DE-35");
    EXPECT_EQ(banco.MontarCampoNossoNumero(titulo), u"09744321009871000138");
    cedente.TipoInscricao = pFisica;

    // A higher limit doesn't widen the composed number, which still has six places for the title:
    // 1234567 must be refused, not cut.
    banco.SetTamanhoMaximoNossoNum(10);
    titulo.SetNossoNumero(u"1234567");
    EXPECT_TRUE(Contains(ErrorOf([&] { banco.MontarCodigoBarras(titulo); }), u"NossoNumero (6 dígitos)"));
    // Back to a number that fits, so that the next error comes from the missing document, which
    // the fourth digit depends on.
    titulo.SetNossoNumero(u"138");
    cedente.SetCNPJCPF(u"");
    EXPECT_TRUE(Contains(ErrorOf([&] { banco.MontarCodigoBarras(titulo); }), u"CNPJ ou CPF do cedente não informado"));
}

TEST_F(Credisis, Remessa400) {
    TOrvoTitulo& titulo = AddTitle();
    AddTerms(titulo);
    titulo.Sacado.Fone = u"1133334444";
    titulo.Sacado.Email = u"m@example.com";

    const Lines file = Remessa(c400);
    // Header, records 1 and 2 of the one title, trailer.
    ASSERT_EQ(file.size(), 4u);
    EXPECT_TRUE(IsRecord(file[0], {{1, u"01REMESSA01COBRANCA"},
                                   {27, u"01235000678901004321PADARIA SÃO JOÃO LTDA"},
                                   {77, u"097CENTRALCREDI   1503240000042"},
                                   {392, u"001000001"}}));
    // The agency keeps its check digit here, 0123 and 5; the CNAB 240 file leaves that column
    // blank.
    EXPECT_TRUE(IsRecord(file[1], {{1, u"102112223330001811235000678901"},
                                   {57, nossoNumero + u"01100324"},
                                   {91, u"01330311001"},
                                   {111, u"NF-1001   1504240000000123456150424"},
                                   {151, u"100324 0100052998224725MARIA DA CONCEIÇÃO"},
                                   {214, u"MARIA DA CONCEIÇÃO"},
                                   {239, u"AV. PAULISTA"},
                                   {274, u"1578  BELA VISTA"},
                                   {305, u"SÃO PAULO"},
                                   {330, u"SP013101001133334444 M@EXAMPLE.COM"},
                                   {395, u"000002"}}));
    // The bank's own files write the payer's name and address left-aligned and blank-filled.
    EXPECT_TRUE(IsRecord(file[2], {{1, u"20100052998224725MARIA DA CONCEIÇÃO"},
                                   {58, u"AV. PAULISTA"},
                                   {93, u"1578  AP 12"},
                                   {124, u"BELA VISTA"},
                                   {149, u"SÃO PAULO"},
                                   {174, u"SP01310100"},
                                   {185, Zeros(95) + u"0600"},
                                   {285, u"000000000004100F2  000000000020000P2"},
                                   {395, u"000003"}}));

    // The nosso número has room for six digits of the agreement: the first six of seven were another agreement.
    cedente.Convenio = u"1234567";
    EXPECT_TRUE(
        Contains(ErrorOf([&] { Remessa(c400); }), u"O campo Convenio (6 dígitos) não comporta o valor 1234567"));
    // Seven characters, but the value 123456 fits the six places. The length still selects the
    // longer layout: the header has zeros at column 41 and the agreement at 130.
    cedente.Convenio = u"0123456";
    titulo.SetDiasDeProtesto(4);
    titulo.MultaValorFixo = true;
    const Lines longa = Remessa(c400);
    EXPECT_TRUE(HasFields(longa[0], {{41, u"000000"}, {130, u"0123456"}, {392, u"001000001"}}));
    // The number drops the agreement's leading zero: 097, 8, 0123, 123456, 012345.
    EXPECT_TRUE(HasFields(longa[1], {{1, u"7"}, {57, u"09780123123456012345"}, {98, u"  "}}));
    // Column 319 tells how to read the fine: P for the percentage above, F now that MultaValorFixo
    // is set.
    EXPECT_TRUE(HasFields(longa[2], {{280, u"0400"}, {319, u"F"}}));

    // Giving Instrucao1 turns the 0400 at column 280 into 0000, although the four days of protest
    // are still set.
    titulo.Instrucao1 = u"09";
    EXPECT_TRUE(HasFields(Remessa(c400)[2], {{280, u"0000"}}));
    // The new title takes file[3] and file[4]. It has no terms, and its second record shows 0700.
    AddTitle();
    EXPECT_TRUE(HasFields(Remessa(c400)[4], {{280, u"0700"}}));
}

TEST_F(Credisis, Remessa240) {
    TOrvoTitulo& titulo = AddTitle();
    AddTerms(titulo);
    titulo.EspecieDoc = u"DMI";
    titulo.TipoDesconto2 = tdValorFixoAteDataInformada;
    titulo.DataDesconto2 = EncodeDate(2024, 4, 10);
    titulo.ValorDesconto2 = 6_brl;
    titulo.Instrucao1 = u"um";
    titulo.Instrucao2 = u"dois";
    AddTitle().OcorrenciaOriginal.Tipo = toRemessaBaixar;

    const Lines file = Remessa(c240);
    // Two headers, P, Q and R for each of the two titles, two trailers.
    ASSERT_EQ(file.size(), 10u);
    // The agreement is right-aligned in twenty columns, sixteen zeros and 4321. The blank after
    // 00123 is the agency's digit.
    EXPECT_TRUE(IsRecord(file[0], {{1, u"09700000"},
                                   {18, u"211222333000181" + Zeros(16) + u"432100123 0000000678901"},
                                   {73, u"PADARIA SAO JOAO LTDA"},
                                   {103, u"097CENTRALCREDI"},
                                   {143, u"115032024102030000042101"},
                                   {223, u"CSP"}}));
    EXPECT_TRUE(IsRecord(file[1], {{1, u"09700011R01  060 2011222333000181"},
                                   {34, Zeros(16) + u"432100123 0000000678901 Padaria São João Ltda"},
                                   {184, u"0000004215032024"}}));
    // Interest and discount have four decimals, 0.41 as 4100 and 12.34 as 123400, but the face
    // value has two.
    EXPECT_TRUE(IsRecord(file[2], {{1, u"0970001300001P 0100123 0000000678901 " + nossoNumero},
                                   {58, u"11 22NF-1001"},
                                   {78, u"1504202400000000012345600123 03N10032024"},
                                   {118, u"116042024000000000004100"},
                                   {142, u"105042024000000000123400"},
                                   {196, u"pedido 77"},
                                   {221, u"110    09"}}));
    EXPECT_TRUE(IsRecord(file[3], {{1, u"0970001300002Q 011000052998224725Maria da Conceição"},
                                   {74, u"Av. Paulista 1578 ap 12"},
                                   {114, u"Bela Vista     01310100São Paulo      SP"},
                                   {210, nossoNumero}}));
    // The second discount has two decimals, 6.00 as 600, while the fine in the same record has
    // four, 2 as 20000.
    EXPECT_TRUE(IsRecord(file[4], {{1, u"0970001300003R 01110042024000000000000600"},
                                   {42, u"0"},
                                   {66, u"216042024000000000020000"},
                                   {100, u"um"},
                                   {140, u"dois"}}));
    // A write-off goes out under 50, where the first title has 01. It has no terms but still gets
    // an R, with fine code 1 and an amount of zero.
    EXPECT_TRUE(IsRecord(file[7], {{1, u"0970001300006R 50" + Zeros(9)}, {42, u"0"}, {66, u"1"}, {75, Zeros(15)}}));
    // The lot has 1 + 6 + 1 = 8 records. The zeros after that count show that no title count or
    // total is sent.
    EXPECT_TRUE(IsRecord(file[8], {{1, u"09700015"}, {18, u"000008" + Zeros(23)}}));
    EXPECT_TRUE(IsRecord(file[9], {{1, u"09799999"}, {18, u"000001000010"}}));
}

TEST_F(Credisis, Retorno400WithAShortAgreement) {
    boleto.LeCedenteRetorno = true;
    // The digits at column 57 split into 097, 5, 1235, 007777 and 012345. The 02 after them, at
    // column 77, is the occurrence, which CrediSIS uses for a payment. Columns 109 to 126 are
    // blanked, so the payment can't be recognised from there.
    LerRetorno(RetornoBrasil400(u"097", {},
                                {{1, u"1"},
                                 {31, u"pedido 77"},
                                 {57, u"0975123500777701234502150424NF-1001"},
                                 {109, SpaceString(18)},
                                 {166, u"0000000403"},
                                 {215, Zeros(13)},
                                 {338, u"0211444777000161Pagador"}}));
    ASSERT_NO_FATAL_FAILURE(ExpectPagamentoBrasil(boleto));
    const TOrvoTitulo& titulo = Title(0);
    // The agreement comes from inside the nosso número and keeps its six digits, zeros included.
    // The CNAB 240 return gives 7777 without them.
    EXPECT_EQ(cedente.Convenio + u" " + titulo.NossoNumero(), u"007777 012345");
    EXPECT_EQ(titulo.Sacado.CNPJCPF + TrimRight(titulo.Sacado.NomeSacado), u"11444777000161Pagador");
    EXPECT_EQ(titulo.ValorOutrasDespesas, 3.02_brl);
    EXPECT_TRUE(titulo.MotivoRejeicaoComando.empty());
}

TEST_F(Credisis, Retorno400WithALongAgreement) {
    cedente.Convenio = u"1234567";
    LerRetorno(
        RetornoBrasil400(u"097", {{27, u"0123"}}, {{1, u"7"}, {31, u"pedido 77"}, {71, u"9876543210"}, {87, u"01"}}));
    ASSERT_NO_FATAL_FAILURE(ExpectPagamentoBrasil(boleto));
    // A type 7 record brings back twenty digits, far beyond the usual six: the ten placed at
    // column 71 behind ten zeros.
    EXPECT_EQ(Title(0).NossoNumero(), Zeros(10) + u"9876543210");
    EXPECT_EQ(Title(0).DescricaoMotivoRejeicaoComando, Lines{u"01-Liquidação normal"});
    // Reading accepts the agreement 1234567, but composing a number with it doesn't, so a title
    // from this return can't get a barcode.
    EXPECT_TRUE(Contains(ErrorOf([&] { banco.MontarCodigoBarras(Title(0)); }), u"Convenio (6 dígitos)"));

    EXPECT_TRUE(Contains(ErrorOf([&] {
                             // In the header that Remessa400 pins, column 39 is the account's last
                             // digit. A 9 there makes it another account, which must be refused
                             // because LeCedenteRetorno is off.
                             LerRetorno(RetornoBrasil400(u"097", {{27, u"0123"}, {39, u"9"}}, {{1, u"1"}}));
                         }),
                         u"não correspondem"));
    // The twenty-digit numbers read above and the failed read must not leave a different limit
    // behind.
    EXPECT_EQ(banco.TamanhoMaximoNossoNum(), 6);
}

TEST_F(Credisis, Retorno240) {
    LerRetorno(RetornoBrasil240(u"097", {}, {{38, nossoNumero}, {214, u"02"}}));
    ASSERT_NO_FATAL_FAILURE(ExpectPagamentoBrasil(boleto));
    // Of the twenty digits in the file, the title keeps the last six, its own part.
    EXPECT_EQ(Title(0).NossoNumero(), u"012345");
    EXPECT_EQ(Title(0).DescricaoMotivoRejeicaoComando, Lines{u"Parcial"});

    const Lines deOutro = RetornoBrasil240(u"097", {{18, u"100052998224725" + Zeros(16) + u"7777"}},
                                           {{38, nossoNumero}, {59, SpaceString(15)}});
    // This must run before LeCedenteRetorno is set: the accepted read below replaces the cedente
    // with the file's.
    EXPECT_EQ(ErrorOf([&] { LerRetorno(deOutro); }), u"CNPJ\\CPF do arquivo inválido");
    boleto.LeCedenteRetorno = true;
    LerRetorno(deOutro);
    EXPECT_EQ(cedente.CNPJCPF() + u" " + cedente.Convenio, u"529.982.247-25 7777");
    // The document number at column 59 is blank, so the title's nosso número takes its place.
    EXPECT_EQ(Title(0).NumeroDocumento, u"012345");
}

TEST_F(Credisis, Cnab400CodesAreReportedByWhatTheyMean) {
    // No file is built or read in this test, so the layout that gives the codes their meaning is
    // set by hand.
    boleto.LayoutRemessa = c400;
    // The left side is the code in the file; the text starts with the number of what it means, so
    // 2 is reported as 06 and 9 as 02. An unknown code such as 99 gives an empty text. The first
    // pair names its type so that the plain braces after it can convert to it.
    for (const auto& [codigo, descricao] : {std::pair{2, u"06-Liquidação Normal"},
                                            {4, u"04-Baixa Rejeitada"},
                                            {9, u"02-Confirmação de Entrada de Título"},
                                            {10, u"10-Sustado Judicialmente"},
                                            {17, u"03-Comando recusado"},
                                            {99, u""}}) {
        EXPECT_EQ(banco.TipoOcorrenciaToDescricao(banco.CodOcorrenciaToTipo(codigo)), descricao);
    }
    EXPECT_EQ(banco.TipoOCorrenciaToCod(toRemessaRegistrar), u"02");
    EXPECT_EQ(banco.CodMotivoRejeicaoToDescricao(toRetornoBaixaSolicitada, 15), u"15-Protestado");
    boleto.LayoutRemessa = c240;
    // Reason 15 is a protest in the CNAB 400 check above and an excluded title here, so a reason
    // can't be described without its layout and occurrence.
    EXPECT_EQ(banco.CodMotivoRejeicaoToDescricao(toRetornoBaixaAutomatica, 15), u"15-Título Excluído");
}

}  // namespace
}  // namespace pelmo
