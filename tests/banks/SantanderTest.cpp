/*
 * Drives the Santander bank through the objects that BankRun gives the fixture: it prints title
 * fields, builds CNAB 400 and CNAB 240 remittances and loads return files made by hand. Remittance
 * tests fill a title, call Remessa with a layout and compare the lines, giving a one-based column
 * and the text that starts there. Return tests build lines the same way, pass them to LerRetorno
 * and read the outcome from Title, cedente and boleto. Titles and cedente stay in the fixture
 * between calls, so a step often depends on what the one before it left.
 */
#include "support/BankRun.h"

namespace pelmo {
namespace {

struct Santander : ::testing::Test, BankRun {
    Santander() : BankRun(cobSantander) {}
};

TEST_F(Santander, PrintedFieldsTurnAWalletCodeIntoItsNumber) {
    TOrvoTitulo& titulo = AddTitle();
    titulo.SetNossoNumero(u"123");
    titulo.SetCarteira(u"4");
    // The number is padded to twelve digits and followed by its modulo 11 digit: 3×2 + 2×3 + 1×4 =
    // 16, 16 mod 11 = 5, and 11 − 5 = 6.
    EXPECT_EQ(banco.MontarCampoNossoNumero(titulo), u"000000000123 6");
    // Printing rewrites the wallet on the title itself, from "4" to "102", so this check has to
    // follow the call.
    EXPECT_EQ(titulo.Carteira(), u"102");
    EXPECT_EQ(banco.MontarCampoCodigoCedente(titulo), u"1234-5/4567890");

    // A printed number that a check built is taken only while the wallet keeps the form it had then.
    titulo.SetCarteira(u"4");
    const Text conferido = u"antes";
    // This call finds "4", turns it into "102" and so ignores the text passed in. The next call
    // finds "102" already there and returns "antes". Without the reset to "4" both would return
    // "antes".
    EXPECT_EQ(banco.MontarCampoNossoNumero(titulo, &conferido), u"000000000123 6");
    EXPECT_EQ(banco.MontarCampoNossoNumero(titulo, &conferido), u"antes");
}

TEST_F(Santander, Remessa400) {
    TOrvoTitulo& titulo = AddTitle();
    AddTerms(titulo);
    titulo.DataAbatimento = EncodeDate(2024, 4, 1);
    titulo.Instrucao1 = u"2";
    titulo.Mensagem = {u"olá"};

    const Lines file = Remessa(c400);
    ASSERT_EQ(file.size(), 4u);
    EXPECT_TRUE(IsRecord(file[0], {{1, u"01REMESSA01COBRANCA"},
                                   {27, u"00000012340004567891PADARIA SÃO JOÃO LTDA"},
                                   {77, u"033SANTANDER"},
                                   {95, u"150324" + Zeros(16)},
                                   {392, u"000000001"}}));
    // The transmission code has zeros on the left here too, as in the header.
    EXPECT_TRUE(IsRecord(file[1], {{1, u"1021122233300018100000012340004567891PEDIDO 77"},
                                   {63, u"00123455010424 40200" + Zeros(15)},
                                   {102, u"170424501NF-1001"},
                                   {121, u"1504240000000123456"},
                                   {140, u"0331234501N1003240206"},
                                   {161, u"00000000000410504240000000001234"},
                                   {193, u"00000000000890000000000567"},
                                   {219, u"0100052998224725MARIA DA CONCEIÇÃO"},
                                   {275, u"AV. PAULISTA 1578"},
                                   {315, u"BELA VISTA  01310100SÃO PAULO      SP"},
                                   {383, u"I01      10 000002"}}));
    EXPECT_TRUE(
        IsRecord(file[2], {{1, u"2"}, {18, u"00000012340004567891"}, {48, u"01OLÁ"}, {383, u"I01"}, {395, u"000003"}}));
    // The trailer gives 4 lines and a total of 1234.56 in its first 20 columns; 374 zeros and the
    // six-digit line number bring it to 400.
    EXPECT_TRUE(IsRecord(file[3], {{1, u"90000040000000123456" + Zeros(374) + u"000004"}}));
}

TEST_F(Santander, WalletsAndNumbersOfCnab400) {
    TOrvoTitulo& titulo = AddTitle();
    // Naming the array type in the first row fixes the element type, so the other rows can be bare
    // braces. Column 108 takes the one-digit code of the wallet. Of these rows, just wallet 5 also
    // sends the branch with its digit, 12345; the others expect zeros there.
    for (const auto& [carteira, codigo, agencia] : {std::array<const char16_t*, 3>{u"5", u"5", u"12345"},
                                                    {u"201", u"6", u"00000"},
                                                    {u"102", u"4", u"00000"},
                                                    {u"7", u"7", u"00000"},
                                                    {u"301", u"3", u"00000"}}) {
        titulo.SetCarteira(carteira);
        EXPECT_TRUE(HasFields(Remessa(c400)[1], {{108, codigo}, {143, agencia}}));
    }
    // Eight digits leave no room for the check digit in the eight-column field, so the remittance
    // is refused instead of the number being cut.
    titulo.SetNossoNumero(u"12345678");
    EXPECT_TRUE(Contains(ErrorOf([&] { Remessa(c400); }), u"NossoNumero"));
}

TEST_F(Santander, Remessa400CodesOnlyACompanyAs02) {
    AddTitle();
    for (const auto& [pessoa, codigo] :
         {std::pair{pJuridica, u"02"}, {pFisica, u"01"}, {pOutras, u"01"}, {pNenhum, u"01"}}) {
        cedente.TipoInscricao = pessoa;
        EXPECT_TRUE(HasFields(Remessa(c400)[1], {{1, u"1"}, {2, codigo}})) << static_cast<int>(pessoa);
    }
}

TEST_F(Santander, Remessa240) {
    TOrvoTitulo& titulo = AddTitle();
    AddTerms(titulo);
    AddGuarantor(titulo);
    // Thirty days after the due date of 15 April, which segment P sends as 30 in columns 226-227.
    titulo.DataBaixa = EncodeDate(2024, 5, 15);
    // Segment R takes the first two messages and segment S the next five, from column 19 in steps
    // of 40. The eighth has no place in the expected lines.
    titulo.Mensagem = {u"um", u"dois", u"três", u"4", u"5", u"6", u"sete", u"oito"};
    // A title that just grants a discount yields segment P alone. The plain title after it yields
    // P, Q and S, without R.
    AddTitle().OcorrenciaOriginal.Tipo = toRemessaConcederDesconto;
    AddTitle();

    const Lines file = Remessa(c240);
    ASSERT_EQ(file.size(), 12u);  // P Q R S, P, P Q S
    EXPECT_TRUE(IsRecord(file[0], {{1, u"03300000"},
                                   {17, u"2011222333000181 12340004567891"},
                                   {73, u"Padaria São João Ltda"},
                                   {103, u"BANCO SANTANDER"},
                                   {143, u"115032024      000042040"}}));
    EXPECT_TRUE(IsRecord(file[1], {{1, u"03300011R01  030 2011222333000181"},
                                   {55, u"12340004567891     Padaria São João Ltda"},
                                   {184, u"0000004215032024"}}));
    EXPECT_TRUE(IsRecord(file[2], {{1, u"0330001300001P 011234500006789010000678901"},
                                   {45, u"0000000123455121  NF-1001"},
                                   {78, u"1504202400000000012345600000 02N10032024"},
                                   {118, u"116042024000000000000041105042024000000000001234"},
                                   {166, u"000000000000089000000000000567pedido 77"},
                                   {221, u"110203000"}}));
    EXPECT_TRUE(IsRecord(file[3], {{1, u"0330001300002Q 011000052998224725Maria da Conceição"},
                                   {74, u"Av. Paulista 1578 ap 12"},
                                   {114, u"Bela Vista     01310100São Paulo"},
                                   {152, u"SP2011444777000161Fiança Certa SA"},
                                   {210, Zeros(12)}}));
    EXPECT_TRUE(IsRecord(
        file[4],
        {{1, u"0330001300003R 01" + Zeros(24)}, {66, u"217042024000000000000200"}, {100, u"um"}, {140, u"dois"}}));
    EXPECT_TRUE(
        IsRecord(file[5], {{1, u"0330001300004S 012três"}, {59, u"4"}, {99, u"5"}, {139, u"6"}, {179, u"sete"}}));
    EXPECT_TRUE(HasFields(file[6], {{14, u"P 10"}, {118, u"3" + Zeros(47)}, {221, u"000200000"}}));
    // No guarantor: inscription "0", not informed, and no document.
    EXPECT_TRUE(HasFields(file[8], {{14, u"Q"}, {152, u"SP0" + Zeros(15)}, {170, SpaceString(40)}}));
    // The batch counts its own header and trailer, file[1] to file[10], hence 10. The file trailer
    // below gives 1 batch and 12 lines.
    EXPECT_TRUE(IsRecord(file[10], {{1, u"03300015"}, {18, u"000010"}}));
    EXPECT_TRUE(IsRecord(file[11], {{1, u"03399999"}, {18, u"000001000012"}}));
}

TEST_F(Santander, AFixedFineWithoutADate) {
    TOrvoTitulo& titulo = AddTitle();
    titulo.SetValorDocumento(400_brl);
    // With MultaValorFixo the 10 is an amount in reais. CNAB 400 gets it as a rate, 10 / 400 = 2.5
    // %, sent as 0250. CNAB 240 takes the amount itself with code 1, and the missing date becomes
    // eight zeros.
    titulo.PercentualMulta = 10;
    titulo.MultaValorFixo = true;
    EXPECT_TRUE(HasFields(Remessa(c400)[1], {{78, u"40250"}, {102, Zeros(6)}}));  // 2.5 %
    EXPECT_TRUE(HasFields(Remessa(c240)[4], {{66, u"1" + Zeros(8) + u"000000000001000"}}));
}

TEST_F(Santander, Cnab240RefusesUnknownCodes) {
    TOrvoTitulo& titulo = AddTitle();
    titulo.EspecieDoc = u"XX";
    EXPECT_TRUE(Contains(ErrorOf([&] { Remessa(c240); }), u"Espécie de documento informada incorretamente!"));
    titulo.EspecieDoc = u"98";
    EXPECT_TRUE(HasFields(Remessa(c240)[2], {{107, u"98"}}));
    titulo.Instrucao2 = u"4";
    EXPECT_TRUE(Contains(ErrorOf([&] { Remessa(c240); }), u"Código de Baixa/Devolução informado incorretamente!"));
}

TEST_F(Santander, Retorno400) {
    const Text header =
        MakeLine(400, {{1, u"02RETORNO"}, {47, u"NO BANCO"}, {77, u"033"}, {95, u"160424"}, {392, u"017"}});
    const Text detail = MakeLine(400, {{1, u"10211222333000181123400006789"},
                                       {38, u"pedido 77"},
                                       {63, u"00123455"},
                                       {108, u"503150424NF-1001"},
                                       {135, u"03001002   "},
                                       {147, u"1404240000000123456"},
                                       {174, u"07"},
                                       {202, u"0000000000150"},
                                       {254, u"00000001230000000000000050"},
                                       {294, u"A 170424MARIA"},
                                       {384, u"01"}});
    const Text trailer = MakeLine(400, {{1, u"9"}});
    LerRetorno({header, detail, trailer});
    const TOrvoTitulo& titulo = Title(0);
    // The last digit of 00123455 is the check digit. It is dropped and the rest padded to twelve,
    // unlike in the CNAB 240 return below, where the title keeps it.
    EXPECT_EQ(titulo.NossoNumero(), u"000000012345");
    EXPECT_EQ(titulo.Carteira(), u"005");
    // Columns 137-145 hold reasons of three digits: 001 has a text, 002 gets the general one and
    // the blank third adds nothing.
    EXPECT_EQ(titulo.DescricaoMotivoRejeicaoComando,
              (Lines{u"001-NOSSO NUMERO NAO NUMERICO", u"002-Motivo informado pelo banco"}));
    EXPECT_EQ(titulo.EspecieDoc, u"LS");
    // Two fields add up here: 1.50 from columns 202-214 and 0.50 from 267-279.
    EXPECT_EQ(titulo.ValorMoraJuros, 2_brl);
    EXPECT_EQ(titulo.ValorRecebido, 1230_brl);
    EXPECT_EQ(titulo.Aceite, atSim);
    EXPECT_EQ(titulo.DataCredito, EncodeDate(2024, 4, 17));
    EXPECT_EQ(boleto.NumeroArquivo, 17);
    EXPECT_EQ(cedente.Nome, u"NO BANCO");
    EXPECT_EQ(cedente.AgenciaDigito, u"5");
    EXPECT_EQ(banco.CodMotivoRejeicaoToDescricao(toRetornoLiquidado, 23), u"023 - Outros Motivos");

    // The mismatch is found through the detail line: the same wrong account raises nothing in the
    // next load, whose file has no detail. That load also empties the list, so checks on titulo
    // must stay above it.
    cedente.SetConta(u"67891");
    EXPECT_TRUE(Contains(ErrorOf([&] { LerRetorno({header, detail, trailer}); }), u"não correspondem"));
    LerRetorno({header, trailer});
    EXPECT_TRUE(boleto.ListadeBoletos.IsEmpty());

    // Now the cedente is read from the file, so its account replaces "67891" instead of being
    // compared with it. Bank code 353 in the header is accepted as well as 033.
    boleto.LeCedenteRetorno = true;
    LerRetorno({ReplaceAll(header, u"033", u"353"), detail, trailer});
    EXPECT_EQ(cedente.Conta(), u"00000067890");
    EXPECT_EQ(cedente.AgenciaDigito, u"0");
}

// Segment T's 78-92 are the face value; U's the amount paid, which stands in only where T has none.
TEST_F(Santander, Retorno240TakesTheFaceValueFromSegmentT) {
    const auto t = [](TextView valor) {
        return MakeLine(240, {{1, u"0330001300001T 06"}, {41, u"00000001234555NF-1001"}, {70, u"15042024" + valor}});
    };
    // U carries 11.00 both in 78-92 and in 93-107, so a face value of 10 can come from T alone.
    const Text u = MakeLine(240, {{1, u"0330001300002U"}, {78, u"000000000001100000000000001100"}});
    boleto.LeCedenteRetorno = true;
    LerRetorno({MakeLine(240, {{1, u"03300000        2011222333000181432190000111112     006482913"},
                               {143, u"216042024      000017"}}),
                t(u"000000000001000"), u, t(Zeros(15)), u, MakeLine(240, {{1, u"03399999"}})});
    EXPECT_EQ((std::vector{Title(0).ValorDocumento(), Title(0).ValorPago}), (std::vector{10_brl, 11_brl}));
    EXPECT_EQ(Title(1).ValorDocumento(), 11_brl);
}

TEST_F(Santander, Retorno240) {
    const auto t = [](TextView movimento, TextView motivos) {
        return MakeLine(240, {{1, u"0330001300001T " + movimento},
                              {41, u"00000001234555NF-1001"},
                              {70, u"15042024000000000123456"},
                              {128, u"1000052998224725MARIA"},
                              {194, u"000000000000201" + motivos}});
    };
    const Text u = MakeLine(240, {{1, u"0330001300002U"}});
    boleto.LeCedenteRetorno = true;
    LerRetorno({MakeLine(240, {{1, u"03300000        1000052998224725432190000111112     006482913"},
                               {143, u"216042024      000017"}}),
                t(u"06", u"010200"), MakeLine(240, {{1, u"0330001300002U"}, {78, u"000000000130000000000000129799"}}),
                t(u"03", u"086607"), u, t(u"07", u"01"), u, t(u"09", u"10"), u, MakeLine(240, {{1, u"03399999"}})});

    EXPECT_EQ(cedente.CNPJCPF(), u"529.982.247-25");
    EXPECT_EQ(banco.MontarCampoCodigoCedente(Title(0)), u"4321-9/6482913");
    EXPECT_EQ(cedente.Conta(), u"00000011111");
    EXPECT_EQ(banco.TamanhoMaximoNossoNum(), 12);
    const TOrvoTitulo& pago = Title(0);
    EXPECT_EQ(pago.NossoNumero(), u"0000000123455");
    EXPECT_EQ(pago.Vencimento(), EncodeDate(2024, 4, 15));
    EXPECT_EQ(pago.ValorDocumento(), 1234.56_brl);  // segment T's, though more was paid
    EXPECT_EQ(pago.ValorRecebido, 1297.99_brl);
    EXPECT_EQ(pago.ValorDespesaCobranca, 2.01_brl);
    EXPECT_EQ(pago.Sacado.CNPJCPF, u"52998224725");
    EXPECT_EQ(pago.DescricaoMotivoRejeicaoComando, (Lines{u"01-Por saldo", u"02-Por conta"}));
    // Positions are kept: 08 has a text, 66 yields an empty string and 07 the general text, so the
    // three entries line up with the three pairs in the file.
    EXPECT_EQ(Title(1).DescricaoMotivoRejeicaoComando,
              (Lines{u"Nosso numero invalido", u"", u"07-Motivo informado pelo banco"}));
    EXPECT_EQ(Title(2).OcorrenciaOriginal.Descricao(), u"07-Liquidação por Conta");
    EXPECT_TRUE(Title(2).MotivoRejeicaoComando.empty());
    EXPECT_EQ(Title(3).DescricaoMotivoRejeicaoComando, Lines{u"10 - Outros Motivos"});
}

}  // namespace
}  // namespace pelmo
