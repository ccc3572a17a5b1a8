/*
 * Checks the Citibank slip fields, the one-digit modality column and the CNAB 240 remittance. Each
 * test makes its own BankRun, adjusts the cedente, adds titles and compares the resulting text by
 * column, counted from 1. The title's number takes two shapes: with a hyphen before its check
 * digit on the slip, without one in the file.
 */
#include "support/BankRun.h"

namespace pelmo {
namespace {

TEST(CitiBank, Slip) {
    BankRun run(cobCitiBank);
    run.cedente.AgenciaDigito.clear();
    // Eight digits and the check digit stand unpadded after 3100 in the barcode; the slip pads the
    // account to twelve.
    run.cedente.SetConta(u"12345678");
    run.cedente.ContaDigito = u"9";
    TOrvoTitulo& titulo = run.AddTitle();
    // Weights 2 to 6 from the right give 10 + 12 + 12 + 10 + 6 = 50. That leaves 6 modulo 11, and
    // 11 - 6 = 5.
    EXPECT_EQ(run.banco.MontarCampoNossoNumero(titulo), u"00000012345-5");
    EXPECT_EQ(run.banco.MontarCampoCodigoCedente(titulo), u"01234/000012345678-9");
    EXPECT_TRUE(HasFields(run.banco.MontarCodigoBarras(titulo), {{20, u"3100123456789"}}));
}

// Segment P's column 58 holds one digit of modality: "01" is 1, and "12" is refused rather than sent as its "1".
TEST(CitiBank, AModalityOfTwoDigitsIsRefused) {
    BankRun run(cobCitiBank);
    run.AddTitle();
    run.cedente.Modalidade = u"01";
    const Lines file = run.Remessa(c240);
    // Two headers come first. Column 58 means the modality only in segment P, so the test stops if
    // file[2] is another record.
    ASSERT_EQ(MidText(file[2], 14, 1), u"P");
    EXPECT_EQ(MidText(file[2], 58, 1), u"1");
    run.cedente.Modalidade = u"12";
    EXPECT_TRUE(
        Contains(ErrorOf([&] { run.Remessa(c240); }), u"O campo Modalidade (1 dígitos) não comporta o valor 12"));
}

TEST(CitiBank, Remessa240) {
    BankRun run(cobCitiBank);
    run.cedente.Modalidade = u"1";
    TOrvoTitulo& titulo = run.AddTitle();
    AddTerms(titulo);
    AddGuarantor(titulo);
    run.AddTitle().OcorrenciaOriginal.Tipo = toRemessaSustarProtesto;

    const Lines file = run.Remessa(c240);
    ASSERT_EQ(file.size(), 8u);
    EXPECT_TRUE(IsRecord(file[0], {{1, u"74500000"},
                                   {18, u"2112223330001814567890"},
                                   {53, u"00000 000000067890  Padaria São João Ltda"},
                                   {103, u"CITIBANK"},
                                   {143, u"11503202410203000004204001600"}}));
    EXPECT_TRUE(IsRecord(file[1], {{1, u"74500011R01  030 20112223330001814567890"},
                                   {54, u"00000 000000067890  Padaria São João Ltda"},
                                   {184, u"000000001503202400000000"}}));
    // The number ends in its check digit, 00000012345 and 5. The agency is zeros, and the check
    // digits of agency and account are blank.
    EXPECT_TRUE(IsRecord(file[2], {{1, u"7450001300001P 0100000 000000067890  000000123455"},
                                   {58, u"11 2 NF-1001"},
                                   {78, u"1504202400000000012345600000 03N10032024"},
                                   {118, u"100000000000000000000041"},
                                   {142, u"115042024000000000001234"},
                                   {166, u"000000000000089000000000000567NF-1001"},
                                   {221, u"1102   09" + Zeros(10)}}));
    EXPECT_TRUE(IsRecord(file[3], {{1, u"7450001300002Q 011000052998224725Maria da Conceição"},
                                   {74, u"Av. Paulista, 1578"},
                                   {114, u"Bela Vista"},
                                   {129, u"01310100São Paulo"},
                                   {152, u"SP2011444777000161Fiança Certa SA"},
                                   {210, Zeros(9)}}));
    // The second title's Q carries its own command, 11, and has 0 at column 154, where the first
    // title has the guarantor's type 2.
    EXPECT_TRUE(HasFields(file[5], {{14, u"Q 11"}, {154, u"0"}}));
    // Header, four segments and trailer make 6 records; the two titles total 2469.12.
    EXPECT_TRUE(HasFields(file[6], {{18, u"00000600000200000000000246912"}}));
}

}  // namespace
}  // namespace pelmo
