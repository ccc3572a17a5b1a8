#include "support/BankRun.h"

namespace pelmo {
namespace {

struct Itau : ::testing::Test, BankRun {
    Itau() : BankRun(cobItau) {}
};

// Itaú's account has five digits. "1234567" was kept as "12345", another account, in the barcode and every record.
TEST_F(Itau, ALongerAccountIsRefusedNotCut) {
    EXPECT_EQ(ErrorOf([&] { cedente.SetConta(u"1234567"); }),
              u"O campo Conta (5 dígitos) não comporta o valor 1234567");
    cedente.SetConta(u"0067890");
    TOrvoTitulo& titulo = AddTitle();
    EXPECT_EQ(banco.MontarCodigoBarras(titulo), sample.CodigoBarras);

    // Given while another bank was chosen, the account reaches no slip and no file either.
    banco.SetTipoCobranca(cobBancoDoBrasil);
    cedente.SetConta(u"1234567");
    banco.SetTipoCobranca(cobItau);
    titulo.SetCarteira(sample.Carteira);
    const Text error = u"O campo Conta (5 dígitos) não comporta o valor 000001234567";
    EXPECT_EQ(ErrorOf([&] { banco.MontarCodigoBarras(titulo); }), u"Título NF-1001 (nosso número 00012345): " + error);
    for (const auto layout : {c400, c240}) EXPECT_TRUE(Contains(ErrorOf([&] { Remessa(layout); }), error)) << layout;
}

const Text kHeader400 = MakeLine(400, {{1, u"02RETORNO"},
                                       {27, u"123400678901"},
                                       {47, u"NOME NO BANCO"},
                                       {77, u"341"},
                                       {95, u"160424"},
                                       {109, u"00017170424"}});
const Text kTrailer400 = MakeLine(400, {{1, u"9201341"}});

Text Detail400(TextView ocorrencia) {
    return MakeLine(400, {{1, u"10211222333000181"},
                          {38, u"pedido 77"},
                          {63, u"00012345"},
                          {83, u"109"},
                          {109, ocorrencia + u"150424NF-1001"},
                          {147, u"1404240000000123456"},
                          {166, u"2370987"},
                          {174, u"080000000000201"},
                          {254, u"0000000123000"},
                          {296, u"1704243104"},
                          {325, u"MARIA"},
                          {378, u"00140017"},
                          {393, u"b1"}});
}

TEST_F(Itau, PrintedFields) {
    TOrvoTitulo& titulo = AddTitle();
    EXPECT_EQ(banco.MontarCampoCodigoCedente(titulo), u"1234/67890-1");
    EXPECT_EQ(banco.MontarCampoNossoNumero(titulo), u"109/00012345-0");
    titulo.SetCarteira(u"112");  // a wallet whose digit leaves the account out
    EXPECT_EQ(banco.MontarCampoNossoNumero(titulo), u"112/00012345-8");
}

// Itaú's boleto manual: the escriturais wallets, 115 and 188 among them, take the DAC over wallet and number
// alone (modulo 10 of "115" + "00012345" is 1; with agency and account it would be 7). The barcode carries the same
// digit right after the number.
TEST_F(Itau, EscrituralWalletsLeaveAgencyAndAccountOutOfTheDigit) {
    TOrvoTitulo& titulo = AddTitle();
    for (const auto& [carteira, digito] : {std::pair{u"115", u"1"}, {u"188", u"8"}, {u"109", u"0"}}) {
        titulo.SetCarteira(carteira);
        EXPECT_EQ(banco.MontarCampoNossoNumero(titulo), Text(carteira) + u"/00012345-" + digito) << ToUtf8(carteira);
        EXPECT_EQ(banco.MontarCodigoBarras(titulo).substr(19, 12), Text(carteira) + u"00012345" + digito)
            << ToUtf8(carteira);
    }
}

// Note 11 of the CNAB 400 manual (July 2021): a protest printed on the slip is 81 after calendar days and 82 after
// working days, the days in 392-393; 34 and 35 are no longer in it.
TEST_F(Itau, Remessa400ProtestsWithTheCodesOfTheCurrentManual) {
    for (const auto& [tipo, codigo] : {std::pair{diCorridos, u"81"}, {diUteis, u"82"}}) {
        BankRun run(cobItau);
        TOrvoTitulo& titulo = run.AddTitle();
        titulo.SetTipoDiasProtesto(tipo);
        titulo.SetDiasDeProtesto(7);
        EXPECT_TRUE(HasFields(run.Remessa(c400)[1], {{157, Text(codigo) + u"00"}, {392, u"07"}})) << ToUtf8(codigo);
    }
}

// The protest goes in the first instruction that the title leaves free; an instruction of protest of its own stands,
// and a title with no room for one is refused by name rather than sent with days that ask for nothing.
TEST_F(Itau, Remessa400PutsTheProtestInTheFirstFreeInstruction) {
    const struct {
        TextView Instrucao1;
        TextView Instrucao2;
        TextView Esperado;
    } cases[] = {
        {u"05", u"", u"0581"},
        {u"09", u"", u"0900"},
        {u"05", u"82", u"0582"},
        {u"05", u"06", u"não há lugar para a instrução de protesto 81 do Itaú"},
    };
    for (const auto& c : cases) {
        BankRun run(cobItau);
        TOrvoTitulo& titulo = run.AddTitle();
        titulo.SetDiasDeProtesto(7);
        titulo.Instrucao1 = c.Instrucao1;
        titulo.Instrucao2 = c.Instrucao2;
        if (c.Esperado.size() == 4) {
            EXPECT_TRUE(HasFields(run.Remessa(c400)[1], {{157, Text(c.Esperado)}, {392, u"07"}})) << ToUtf8(c.Esperado);
        } else {
            EXPECT_TRUE(Contains(ErrorOf([&] { run.Remessa(c400); }), u"Título NF-1001 (nosso número 00012345): "))
                << ToUtf8(c.Esperado);
            EXPECT_TRUE(Contains(ErrorOf([&] { run.Remessa(c400); }), c.Esperado));
        }
    }
}

TEST_F(Itau, Remessa400) {
    TOrvoTitulo& titulo = AddTitle();
    AddTerms(titulo);
    AddGuarantor(titulo);
    titulo.Sacado.SacadoAvalista.Edit().Email = u"a@b.c";
    titulo.SetTipoDiasProtesto(diUteis);

    const Lines file = Remessa(c400);
    ASSERT_EQ(file.size(), 5u);
    EXPECT_TRUE(IsRecord(file[0], {{1, u"01REMESSA01COBRANCA"},
                                   {27, u"123400678901"},
                                   {47, u"PADARIA SÃO JOÃO LTDA"},
                                   {77, u"341BANCO ITAU SA"},
                                   {95, u"150324"},
                                   {395, u"000001"}}));
    EXPECT_TRUE(IsRecord(file[1], {{1, u"10211222333000181123400678901"},
                                   {34, u"0000PEDIDO 77"},
                                   {63, u"00012345" + Zeros(13) + u"109"},
                                   {108, u"I01NF-1001"},
                                   {121, u"1504240000000123456"},
                                   {140, u"3410000001N1003248200"},
                                   {161, u"00000000000410504240000000001234"},
                                   {193, u"00000000000890000000000567"},
                                   {219, u"0100052998224725MARIA DA CONCEIÇÃO"},
                                   {275, u"AV. PAULISTA 1578 AP 12"},
                                   {315, u"BELA VISTA  01310100SÃO PAULO"},
                                   {350, u"SPFIANÇA CERTA SA"},
                                   {386, u"16042410 000002"}}));
    // Note 36: the fine starts after the date written, so a fine from 17/04 is dated 16/04.
    EXPECT_TRUE(IsRecord(file[2], {{1, u"22160420240000000000200"}, {395, u"000003"}}));
    EXPECT_TRUE(IsRecord(file[3], {{1, u"5A@B.C"},
                                   {122, u"0211444777000161RUA DA PRAIA 9"},
                                   {178, u"CENTRO      90010123PORTO ALEGRE   RS"},
                                   {395, u"000004"}}));
    EXPECT_EQ(titulo.Instrucao1, u"82");

    // An e-mail without a guarantor: record 5 names no kind of inscription.
    titulo.Sacado.SacadoAvalista.Reset();
    titulo.Sacado.SacadoAvalista.Edit().Email = u"a@b.c";
    EXPECT_TRUE(HasFields(Remessa(c400)[3], {{1, u"5A@B.C"}, {122, Zeros(16)}}));

    // Without a DataMulta the fine starts the day after the due date, so the record gives the due date itself; nor may
    // a DataMulta before the due date take the record before it.
    titulo.DataMulta = {};
    EXPECT_TRUE(HasFields(Remessa(c400)[2], {{1, u"2215042024"}}));
    titulo.DataMulta = EncodeDate(2024, 4, 10);
    EXPECT_TRUE(HasFields(Remessa(c400)[2], {{1, u"2215042024"}}));
}

// The special wallets' barcode holds part of the document number and a client code; this layout builds only the
// ordinary one, which the bank could not read.
TEST_F(Itau, SpecialWalletsAreRefusedByName) {
    TOrvoTitulo& titulo = AddTitle();
    titulo.SetDiasDeProtesto(10);  // CNAB 400 would put its instruction into the title
    for (const TextView carteira : {u"107", u"122", u"142", u"143", u"196", u"198"}) {
        titulo.SetCarteira(carteira);
        titulo.Instrucao1.clear();
        const Text refusal = u"A carteira " + Text(carteira) + u" do Itaú é especial, e não é atendida";
        EXPECT_TRUE(Contains(ErrorOf([&] { banco.MontarCodigoBarras(titulo); }), refusal)) << ToUtf8(carteira);
        for (const auto layout : {c400, c240}) {
            EXPECT_TRUE(Contains(ErrorOf([&] { Remessa(layout); }), refusal)) << ToUtf8(carteira);
        }
        EXPECT_TRUE(titulo.Instrucao1.empty());
    }
    for (const TextView carteira : {u"102", u"109", u"112", u"175"}) {
        titulo.SetCarteira(carteira);
        EXPECT_EQ(banco.MontarCodigoBarras(titulo).size(), 44u);
        EXPECT_EQ(Remessa(c240).size(), 7u);
    }
}

TEST_F(Itau, Remessa400OfAWalletThatTheBankPrints) {
    TOrvoTitulo& titulo = AddTitle();
    AddTerms(titulo);
    AddGuarantor(titulo);
    titulo.SetCarteira(u"102");
    titulo.LocalPagamento = u"em qualquer agência";
    titulo.Mensagem = {u"a", u"b", u"c", u"d", u"e", u"f"};

    const Lines file = Remessa(c400);
    ASSERT_EQ(file.size(), 4u);
    EXPECT_TRUE(IsRecord(file[1], {{1, u"611234006789011020001234550R$"},
                                   {32, u"0000000123456PEDIDO 77"},
                                   {55, u"15042401N10032401000052998224725"},
                                   {87, u"MARIA DA CONCEIÇÃO"},
                                   {126, u"AV. PAULISTA 1578 AP 12"},
                                   {166, u"BELA VISTA  01310100SÃO PAULO"},
                                   {201, u"SPFIANÇA CERTA SA"},
                                   {237, u"EM QUALQUER AGENCIA"},
                                   {347, u"01011444777000161"},
                                   {395, u"000002"}}));
    EXPECT_TRUE(IsRecord(file[2], {{1, u"62A"}, {72, u"B"}, {141, u"C"}, {210, u"D"}, {279, u"E"}, {395, u"000003"}}));
}

TEST_F(Itau, Remessa240MixesEntriesAndInstructions) {
    TOrvoTitulo& titulo = AddTitle();
    AddTerms(titulo);
    AddGuarantor(titulo);
    titulo.NumeroDocumento = u"123456789012";
    titulo.DataMulta = {};
    titulo.CodigoNegativacao = cnNegativar;
    titulo.SetDiasDeNegativacao(20);
    titulo.DataBaixa = titulo.Vencimento().AddDays(60);
    AddTitle().OcorrenciaOriginal.Tipo = toRemessaBaixar;

    const Lines file = Remessa(c240);
    ASSERT_EQ(file.size(), 9u);
    EXPECT_TRUE(IsRecord(file[0], {{1, u"34100000"},
                                   {18, u"211222333000181"},
                                   {53, u"01234 000000067890 1Padaria São João Ltda"},
                                   {103, u"BANCO ITAU SA"},
                                   {143, u"11503202410203000004204000000"},
                                   {226, u"000"}}));
    EXPECT_TRUE(IsRecord(file[2], {{1, u"3410001300001P 0101234 000000067890 1109000123450"},
                                   {58, u"000001234567890"},
                                   {78, u"15042024000000000123456"},
                                   {101, u"00000001N10032024"},
                                   {118, u"016042024000000000000041"},
                                   {142, u"105042024000000000001234"},
                                   {166, u"000000000000089000000000000567pedido 77"},
                                   {221, u"720160" + Zeros(13)}}));
    EXPECT_TRUE(IsRecord(file[3], {{1, u"3410001300002Q 011000052998224725Maria da Conceição"},
                                   {74, u"Av. Paulista 1578 ap 12"},
                                   {114, u"Bela Vista"},
                                   {129, u"01310100São Paulo"},
                                   {152, u"SP2011444777000161Fiança Certa SA"},
                                   {210, u"000"}}));
    EXPECT_TRUE(IsRecord(file[4], {{1, u"3410001300003R 01" + Zeros(48)},
                                   {66, u"216042024000000000000200"},  // no DataMulta: the day after
                                   {200, Zeros(16)},
                                   {217, Zeros(12)},
                                   {231, u"0"}}));
    EXPECT_TRUE(HasFields(file[6], {{9, u"00005Q 02"}}));
    EXPECT_TRUE(HasFields(file[7], {{18, u"00000700000200000000000246912"}}));
}

// Segment P 221-223 takes the protest that the title has, as any other layout does, unless the title names an
// instruction in words.
TEST_F(Itau, Remessa240ProtestsWhatTheTitleAsks) {
    const struct {
        void (*Change)(TOrvoTitulo&);
        TextView Expected;
    } cases[] = {
        {[](TOrvoTitulo& t) { t.SetDiasDeProtesto(10); }, u"110"},
        {[](TOrvoTitulo& t) { t.SetDiasDeProtesto(5), t.SetTipoDiasProtesto(diUteis); }, u"205"},
        {[](TOrvoTitulo&) {}, u"000"},
        {[](TOrvoTitulo& t) { t.SetDiasDeProtesto(10), t.CodigoNegativacao = cnNaoProtestar; }, u"300"},
    };
    for (const auto& c : cases) {
        BankRun run(cobItau);
        c.Change(run.AddTitle());
        EXPECT_TRUE(HasFields(run.Remessa(c240)[2], {{221, Text(c.Expected)}})) << ToUtf8(c.Expected);
    }
}

// Note 5: column 108 is the wallet's code, "E" for 147, "U" for 150 and "I" for the others.
TEST_F(Itau, Remessa400WritesTheWalletsCode) {
    TOrvoTitulo& titulo = AddTitle();
    for (const auto& [carteira, codigo] : {std::pair{u"147", u"E"}, {u"150", u"U"}, {u"109", u"I"}, {u"112", u"I"}}) {
        titulo.SetCarteira(carteira);
        EXPECT_TRUE(HasFields(Remessa(c400)[1], {{84, Text(carteira)}, {108, Text(codigo)}})) << ToUtf8(carteira);
    }
}

TEST_F(Itau, Retorno400) {
    LerRetorno({kHeader400, Detail400(u"03"), Detail400(u"24"), kTrailer400});
    const TOrvoTitulo& t = Title(0);
    EXPECT_EQ(
        (Lines{t.NossoNumero(), t.Carteira(), t.EspecieDoc, Text(Trim(t.Sacado.NomeSacado)),
               t.CodigoLiquidacaoDescricao, cedente.Nome}),
        (Lines{u"00012345", u"109", u"DS", u"MARIA", u"OUTROS BANCOS – PELO CÓDIGO DE BARRAS", u"NOME NO BANCO"}));
    EXPECT_EQ((std::vector{t.ValorDocumento(), t.ValorDespesaCobranca, t.ValorRecebido}),
              (std::vector{1234.56_brl, 2.01_brl, 1230_brl}));
    EXPECT_EQ((std::vector{t.Vencimento(), t.DataBaixa, boleto.DataArquivo, t.DataCredito}),
              (std::vector{EncodeDate(2024, 4, 14), EncodeDate(2024, 4, 15), EncodeDate(2024, 4, 16),
                           EncodeDate(2024, 4, 17)}));
    EXPECT_EQ(t.MotivoRejeicaoComando, (Lines{u"14", u"17"}));
    EXPECT_TRUE(Contains(t.DescricaoMotivoRejeicaoComando[0], u"NOSSO NÚMERO JÁ REGISTRADO"));
    EXPECT_EQ(Title(1).DescricaoMotivoRejeicaoComando, Lines{u"3104 - Outros Motivos"});
    EXPECT_EQ(banco.CodMotivoRejeicaoToDescricao(toRetornoAlegacaoDoSacado, 1313), u"1313-Motivo informado pelo banco");

    LerRetorno({kHeader400, kTrailer400});
    EXPECT_TRUE(boleto.ListadeBoletos.IsEmpty());
    EXPECT_EQ(cedente.CNPJCPF(), u"11.222.333/0001-81");
}

TEST_F(Itau, Retorno240TakesTheAccountDigitFromItsOwnColumn) {
    boleto.LeCedenteRetorno = true;
    LerRetorno({MakeLine(240, {{1, u"34100000"}, {18, u"211222333000181"}, {53, u"04321 000000055555 7"}, {143, u"2"}}),
                MakeLine(240, {{1, u"3410001300001T 94"}, {38, u"10900012345"}, {58, u"0NF-1001"}}),
                MakeLine(240, {{1, u"3410001300002U 94"}}), MakeLine(240, {{1, u"34199999"}})});
    EXPECT_EQ((Lines{cedente.Conta(), cedente.ContaDigito, Title(0).Carteira(), Title(0).NossoNumero(),
                     Title(0).OcorrenciaOriginal.CodigoBanco()}),
              (Lines{u"55555", u"7", u"109", u"00012345", u"94"}));
}

}  // namespace
}  // namespace pelmo
