/*
 * Pins down, column by column, the files exchanged for cobBancoABCBrasil: both remittances, the
 * CNAB 240 return and the refusal of a CNAB 400 one. A test changes the beneficiary or the titles,
 * has the helpers write or read a whole file as lines, and compares fields. Columns count from 1,
 * but file[n] counts records from 0. GoogleTest builds the fixture anew for each test, so a
 * changed beneficiary does not reach the next one.
 */
#include "support/BankRun.h"

namespace pelmo {
namespace {

struct ABCBrasil : ::testing::Test, BankRun {
    ABCBrasil() : BankRun(cobBancoABCBrasil) {}

    // Kind and number change together because files carry both: "01" in column 2 of the CNAB 400
    // title record, and this CPF in the header of the return.
    void BecomeANaturalPerson() {
        cedente.TipoInscricao = pFisica;
        cedente.SetCNPJCPF(u"52998224725");
    }
};

TEST_F(ABCBrasil, PrintedNumber) {
    EXPECT_EQ(banco.MontarCampoNossoNumero(AddTitle()), u"110/0000012345-8");
}

TEST_F(ABCBrasil, Remessa400WhereItLeavesSantanders) {
    BecomeANaturalPerson();
    TOrvoTitulo& titulo = AddTitle();
    AddTerms(titulo);
    AddGuarantor(titulo);
    titulo.EspecieDoc = u"BDP";
    titulo.Instrucao2 = u"7";
    titulo.Mensagem = {u"oi"};

    const Lines file = Remessa(c400);
    // The CNAB 400 goes out under Santander's number and name, while the CNAB 240 records open
    // with 246.
    EXPECT_TRUE(HasFields(file[0], {{77, u"033SANTANDER"}}));
    // Text goes out in capitals here, whereas the CNAB 240 keeps the case as given. Instrucao2 "7"
    // is padded to the "07" that ends columns 157 to 160.
    EXPECT_TRUE(HasFields(file[1], {{2, u"01"},
                                    {18, u"12340004567891000000"},  // as in the message record
                                    {63, u"00123458"},
                                    {102, u"1604241"},
                                    {140, u"03300000BD"},
                                    {157, u"0607"},
                                    {352, u"FIANÇA CERTA SA"}}));
    EXPECT_TRUE(HasFields(file[2], {{18, u"12340004567891000000"}, {50, u"OI"}}));

    // The setter stands outside ErrorOf, so it has to accept this wallet; the refusal comes when
    // the file is written.
    titulo.SetCarteira(u"110");
    EXPECT_TRUE(Contains(ErrorOf([&] { Remessa(c400); }), u"Carteira (110)"));
}

TEST_F(ABCBrasil, Remessa240) {
    TOrvoTitulo& titulo = AddTitle();
    AddTerms(titulo);
    AddGuarantor(titulo);
    titulo.Mensagem = {u"um"};
    titulo.CriarNFeNaLista() = {u"CHAVE", EncodeDate(2024, 3, 9), u"1001", 99.9_brl};
    // `titulo` is used again after this second title is added, so the list must not move the
    // titles it holds.
    TOrvoTitulo& other = AddTitle();
    other.CaracTitulo = tcCaucionada;
    other.Sacado.Pessoa = pNenhum;  // which decides only for a payer without a document
    other.Sacado.CNPJCPF.clear();
    other.OcorrenciaOriginal.Tipo = toRemessaConcederDesconto;

    const Lines file = Remessa(c240);
    // Two headers, four records of the first title, three of the second and two trailers. ASSERT
    // stops the test before a shorter file is indexed past its end.
    ASSERT_EQ(file.size(), 11u);
    EXPECT_TRUE(IsRecord(file[0], {{1, u"24600000         211222333000181ABC4567"},
                                   {53, u"ABC4567             PADARIA SAO JOAO LTDA"},
                                   {103, u"BANCO ABC BRASIL"},
                                   {143, u"11503202410203000004204000000"},
                                   {192, Zeros(20)},
                                   {226, u"000"}}));
    // The remittance number 42 and the date of the file header come again here, the number now
    // eight digits wide.
    EXPECT_TRUE(IsRecord(file[1], {{1, u"24600011R01  030 2011222333000181ABC4567"},
                                   {54, u"ABC4567             PADARIA SAO JOAO LTDA"},
                                   {184, u"000000421503202400000000"}}));
    // Column 44 starts the wallet 110, followed by 0000012345 and its digit 8. From 118 come
    // interest of 0.41 from 16/04/2024 and, from 142, a discount of 12.34 until 05/04/2024.
    EXPECT_TRUE(IsRecord(file[2], {{1, u"2460001300001P 01ABC4567"},
                                   {38, u"5000001100000012345811222pedido 77"},
                                   {78, u"1504202400000000012345600000002N10032024"},
                                   {118, u"116042024000000000000041105042024000000000001234"},
                                   {166, u"00000000000008900000000000056700000123458"},
                                   {221, u"110200009" + Zeros(10)}}));
    EXPECT_TRUE(IsRecord(file[3], {{1, u"2460001300002Q 011000052998224725Maria da Conceição"},
                                   {74, u"Av. Paulista 1578 ap 12"},
                                   {114, u"Bela Vista     01310100São Paulo"},
                                   {152, u"SP2011444777000161Fiança Certa SA"},
                                   {210, u"000"}}));
    EXPECT_TRUE(IsRecord(file[4], {{1, u"2460001300003R 01" + Zeros(48) + u"216042024000000000020000"}, {100, u"um"}}));
    // An invoice takes 15 digits of value, 8 of date and 44 of key; the 67 zeros at 117 are those
    // same widths for an empty second one.
    EXPECT_TRUE(
        IsRecord(file[5], {{1, u"2460001300004Y 01521001"}, {35, u"00000000000999009032024CHAVE"}, {117, Zeros(67)}}));
    EXPECT_TRUE(HasFields(file[6], {{16, u"07"}, {58, u"3"}, {118, u"3" + Zeros(47)}, {221, u"3002"}}));
    // "07" repeats the movement of segment P, and "9" is the kind written for pNenhum without a
    // document.
    EXPECT_TRUE(HasFields(file[7], {{14, u"Q 079"}}));
    const Text one = u"00000100000000000123456";
    // Each total is 6 digits of count and 17 of value. The pledged title, code 3 in column 58,
    // goes to the third total instead of adding to the first.
    EXPECT_TRUE(IsRecord(file[9], {{1, u"24600015"}, {18, u"000009" + one + Zeros(23) + one + Zeros(23)}}));
    EXPECT_TRUE(IsRecord(file[10], {{1, u"24699999"}, {18, u"000001000011000000"}}));

    other.CaracTitulo = tcVendor;
    EXPECT_TRUE(Contains(ErrorOf([&] { Remessa(c240); }), u"CaracTitulo"));
    // `other` still has the refused tcVendor, but `titulo` comes first in the list and its error
    // is the one raised.
    titulo.Instrucao1 = u"5";
    EXPECT_TRUE(Contains(ErrorOf([&] { Remessa(c240); }), u"Código de protesto informado incorretamente!"));
}

TEST_F(ABCBrasil, Retorno240) {
    const auto t = [](TextView movimento, TextView motivos) {
        return MakeLine(240, {{1, u"2460001300001T " + movimento},
                              {47, u"000001234581pedido 77      15042024000000000123456"},
                              {133, u"2011444777000161MARIA"},
                              {214, Text(motivos)}});
    };
    const Text u = MakeLine(240, {{1, u"2460001300002U"}});
    // Each T is followed by its U, and the four pairs become Title(0) to Title(3) in file order.
    const Lines file = {MakeLine(240, {{1, u"24600000         100052998224725"}, {143, u"216042024"}}),
                        t(u"06", u"08"),
                        MakeLine(240, {{1, u"2460001300002U"}, {78, u"000000000130000"}}),
                        t(u"03", u"00  AB77"),
                        u,
                        t(u"15", u"08"),
                        u,
                        t(u"99", u"A1"),
                        u,
                        MakeLine(240, {{1, u"24699999"}})};
    // The beneficiary is still a company here, so the CPF in the header does not match; the same
    // lines load once it has changed.
    EXPECT_EQ(ErrorOf([&] { LerRetorno(file); }), u"CNPJ\\CPF do arquivo inválido");
    BecomeANaturalPerson();
    LerRetorno(file);

    const TOrvoTitulo& pago = Title(0);
    EXPECT_EQ(pago.NossoNumero(), u"0000012345");
    EXPECT_EQ(pago.ValorDocumento(), 1234.56_brl);
    EXPECT_EQ(pago.ValorPago, 1300_brl);
    EXPECT_EQ(pago.Sacado.NomeSacado, u"MARIA");
    EXPECT_EQ(pago.DescricaoMotivoRejeicaoComando, Lines{u"Em Cartório"});
    EXPECT_EQ(Title(1).DescricaoMotivoRejeicaoComando,
              (Lines{u"SERVIÇO DE \"0\" OU \"5\" E BANCO COBRADOR <> ZEROS", u""}));
    EXPECT_EQ(Title(2).OcorrenciaOriginal.CodigoBanco(), u"15");
    EXPECT_EQ(Title(3).DescricaoMotivoRejeicaoComando, Lines{u"A1 - Outros Motivos"});
    EXPECT_EQ(banco.TipoOCorrenciaToCod(toRetornoRetiradoDeCartorio), u"24");
    EXPECT_EQ(AddTitle().OcorrenciaOriginal.Descricao(), u"");
}

TEST_F(ABCBrasil, ACnab400ReturnIsRefusedAndNotTakenForEmpty) {
    // Only a header and a trailer, so the error has to come from the layout itself and not from a
    // title record.
    const Lines file = {MakeLine(400, {{1, u"02RETORNO"}, {77, u"246"}}), MakeLine(400, {{1, u"9"}})};
    EXPECT_TRUE(Contains(ErrorOf([&] { LerRetorno(file); }), u"não suportado"));
}

}  // namespace
}  // namespace pelmo
