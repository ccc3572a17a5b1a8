/*
 * Runs the cobBancoDoBrasilSICOOB bank through its printed fields, a CNAB 240 remittance and a
 * CNAB 240 return. Titles go out through Remessa and the lines are compared by column; in the
 * other direction, hand-built lines go through LerRetorno and the title and beneficiary are
 * compared. Columns in the field pairs count from 1. The return test is one sequence, so its later
 * steps depend on the boleto and cedente left by the earlier ones.
 */
#include "support/BankRun.h"

namespace pelmo {
namespace {

struct BrasilSicoob : ::testing::Test, BankRun {
    BrasilSicoob() : BankRun(cobBancoDoBrasilSICOOB) {}

    // Ten digits of Convenio padded with zeros, 0001234567, then seven of the title's own number,
    // 0012345.
    const Text nossoNumero = u"00012345670012345";
};

TEST_F(BrasilSicoob, PrintedFields) {
    TOrvoTitulo& titulo = AddTitle();
    EXPECT_EQ(banco.MontarCampoNossoNumero(titulo), nossoNumero);
    // Weights 9 down to 2, repeated from the right over all 17 digits, sum to 283; 283 mod 11 is
    // 8.
    EXPECT_EQ(banco.CalcularDigitoVerificador(titulo), u"8");
    titulo.SetNossoNumero(u"2");
    EXPECT_EQ(banco.CalcularDigitoVerificador(titulo), u"0");  // remainder 10
}

TEST_F(BrasilSicoob, Remessa240) {
    TOrvoTitulo& titulo = AddTitle();
    AddTerms(titulo);
    AddGuarantor(titulo);
    TOrvoTitulo& semNumero = AddTitle();
    // Without a number, the seven last digits go out as zeros after the Convenio.
    semNumero.GuardarNossoNumero(u"");
    semNumero.ValorMoraJuros = 0.41_brl;

    const Lines file = Remessa(c240);
    // One header, segments P and Q for each of the two titles, and one trailer, which counts all
    // six and totals 2 x 1234.56 = 2469.12.
    ASSERT_EQ(file.size(), 6u);
    EXPECT_TRUE(IsRecord(file[0], {{1, u"75600001R0000000  1234000445500000678901"},
                                   {71, u"PADARIA SAO JOAO LTDA"},
                                   {181, u"0000004215032024" + Zeros(11)}}));
    EXPECT_TRUE(IsRecord(file[1], {{1, u"0000000300001P 01"},
                                   {41, nossoNumero + u"9022"},
                                   {63, u"pedido 77      15042024000000000123456000000N  15032024"},
                                   {118, u"3000000000000200" + Zeros(9) + u"05042024000000000001234"},
                                   {181, u"000000000000567"},
                                   {196, u"NF-1001"},
                                   {221, u"110000009" + Zeros(11)}}));
    EXPECT_TRUE(IsRecord(file[2], {{1, u"0000000300002Q 010100052998224725Maria da Conceição"},
                                   {74, u"Av. Paulista, 1578, ap 12"},
                                   {114, u"Bela Vista     01310100São Paulo      SP"},
                                   {154, u"0211444777000161Fiança Certa SA"}}));
    EXPECT_TRUE(HasFields(file[3], {{41, u"00012345670000000"}, {118, u"2000000000000041"}, {221, u"000"}}));
    EXPECT_TRUE(IsRecord(file[5], {{1, u"00000005"}, {18, u"00000600000000000246912000000"}}));
}

TEST_F(BrasilSicoob, Retorno240) {
    Lines file = {
        MakeLine(240, {{1, u"75600001T"}, {71, u"NOME NO BANCO"}, {143, u"2"}, {158, u"000017"}, {189, u"16042024"}}),
        MakeLine(240, {{1, u"0000000300001T 06"},
                       {41, nossoNumero + u"17NF-1001"},
                       {75, u"14042024000000000123456"},
                       {106, u"pedido 77"},
                       {134, u"0211222333000181"},
                       {200, u"000000000000201  09"}}),
        MakeLine(240, {{1, u"0000000300002U 06"},
                       {18, u"000000000000101000000000000202000000000000303000000000123000"},
                       {138, u"1504202417042024"}}),
        MakeLine(240, {{1, u"00000005"}})};
    LerRetorno(file);
    ASSERT_EQ(boleto.ListadeBoletos.Count(), 1);
    TOrvoTitulo& titulo = Title(0);
    EXPECT_EQ(boleto.DataArquivo, EncodeDate(2024, 4, 16));
    EXPECT_EQ(titulo.NossoNumero(), u"000" + nossoNumero);
    EXPECT_EQ(titulo.Vencimento(), EncodeDate(2024, 4, 14));
    // Segment U's fourth amount, columns 63-77, is the 1230.00 received; the 2.02 and 3.03 before
    // it must not turn up as IOF.
    EXPECT_EQ((std::vector{titulo.ValorDocumento(), titulo.ValorDespesaCobranca, titulo.ValorMoraJuros, titulo.ValorIOF,
                           titulo.ValorRecebido}),
              (std::vector{1234.56_brl, 2.01_brl, 1.01_brl, 0_brl, 1230_brl}));
    EXPECT_EQ(titulo.DescricaoMotivoRejeicaoComando, Lines{u"09-Liquidação em cartório"});

    // An instruction for a returned title names the same number, or is refused.
    titulo.OcorrenciaOriginal.Tipo = toRemessaBaixar;
    EXPECT_TRUE(HasFields(Remessa(c240)[1], {{16, u"02"}, {41, nossoNumero}}));
    // The returned number still starts with the old Convenio, so it can no longer be cut to seven
    // digits.
    cedente.Convenio = u"7654321";
    EXPECT_TRUE(Contains(ErrorOf([&] { Remessa(c240); }), u"NossoNumero (7 dígitos)"));

    // Offset 133 is column 134: the beneficiary's document becomes a CPF that is not the
    // cedente's.
    file[1].replace(133, 16, u"0100052998224725");
    EXPECT_TRUE(Contains(ErrorOf([&] { LerRetorno(file); }), u"não corresponde"));
    EXPECT_EQ(banco.TamanhoMaximoNossoNum(), 7);
    EXPECT_EQ(banco.Numero(), 1);
    // With this set, the same file replaces the cedente's document instead of being refused for
    // it.
    boleto.LeCedenteRetorno = true;
    LerRetorno(file);
    EXPECT_EQ(cedente.CNPJCPF(), u"529.982.247-25");
}

}  // namespace
}  // namespace pelmo
