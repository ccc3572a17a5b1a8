/*
 * Pins down how one bank's boletos are numbered, printed, written into 400- and 240-column
 * remittance files and read back from return files. The length of the agreement in
 * cedente.Convenio, together with the wallet, decides the shape of the bank's number, and that
 * shape then shows in the barcode, the record type and the file columns. The tests work on the
 * banco, boleto and cedente of their fixture, so what a table row changes on the beneficiary stays
 * for the next row, while OnlyTitle starts the title list afresh. The return tests go the other
 * way and expect agreement and number to be taken apart again.
 */
#include "support/RetornoBrasil.h"

namespace pelmo {
namespace {

struct BancoDoBrasil : ::testing::Test, BankRun {
    BancoDoBrasil() : BankRun(cobBancoDoBrasil) {}

    // Replaces whatever titles there are with a single one, numbered under the given agreement and
    // wallet. The order of the setters matters: SetNossoNumero checks the number against both and
    // refuses it while the wallet or the agreement is still empty, as the last checks of the first
    // test show. Do not keep the returned reference past the next call, which clears the list.
    TOrvoTitulo& OnlyTitle(TextView convenio, TextView carteira, TextView numero) {
        boleto.ListadeBoletos.Clear();
        TOrvoTitulo& titulo = AddTitle();
        cedente.Convenio = convenio;
        titulo.SetCarteira(carteira);
        titulo.SetNossoNumero(numero);
        return titulo;
    }
};

// One row of a variants table: what to alter on a fresh title, and the columns that its record
// must then show. The change is a plain function pointer, so its lambdas cannot capture; they
// reach the beneficiary through the title's OrvoBoleto().
struct Variant {
    void (*change)(TOrvoTitulo&);
    Fields expected;
};

TEST_F(BancoDoBrasil, TheAgreementShapesNumberAndBarcode) {
    // Short agreements give eleven digits, agreement first, plus a check digit: modulo 11 with
    // weights 9 down to 2 from the right, where 10 prints as X. So 12340000002 sums to 76,
    // remainder 10, and 12340000007 to 121, remainder 0. A seven-digit agreement gives seventeen
    // digits and no check digit. Six digits go either way: an eleven-digit number under wallet 18,
    // or even 42 under wallet 16, becomes seventeen digits, while wallet 11 keeps to eleven.
    const struct {
        TextView convenio, carteira, numero, impresso, campoLivre;
    } cases[] = {
        {u"1234", u"17", u"2", u"12340000002-X", u"1234000000212340006789017"},
        {u"1234", u"17", u"7", u"12340000007-0", u"1234000000712340006789017"},
        {u"12345", u"17", u"42", u"01234500042-4", u"0123450004212340006789017"},
        {u"123456", u"18", u"42", u"12345600042-4", u"1234560004212340006789018"},
        {u"123456", u"11", u"42", u"12345600042-4", u"1234560004212340006789011"},
        {u"123456", u"11", u"65432100042", u"65432100042-8", u"6543210004212340006789011"},
        {u"123456", u"18", u"98765432101", u"00000098765432101", u"1234560000009876543210121"},
        {u"123456", u"16", u"42", u"00000000000000042", u"1234560000000000000004221"},
        {u"1234567", u"18", u"12345670000000042", u"12345670000000042", u"0000001234567000000004218"},
    };
    for (const auto& c : cases) {
        TOrvoTitulo& titulo = OnlyTitle(c.convenio, c.carteira, c.numero);
        EXPECT_EQ(banco.MontarCampoNossoNumero(titulo), c.impresso);
        // The first 19 of the 44 digits are bank, currency, check digit, due factor and value; the
        // other 25 are the bank's own. An eleven-digit number is followed there by agency, account
        // and wallet, 11 + 4 + 8 + 2. A seventeen-digit one leaves no room for agency and account:
        // it is 6 + 17 and a fixed 21 under a six-digit agreement, and six zeros, the number and
        // the wallet under a seven-digit one.
        EXPECT_EQ(banco.MontarCodigoBarras(titulo).substr(19), c.campoLivre);
    }
    EXPECT_EQ(banco.MontarCampoCodigoCedente(Title(0)), u"1234-5/67890-1");
    EXPECT_EQ(banco.MontarCampoCarteira(Title(0)), u"18/19");
    // A six-digit agreement leaves five of the eleven places to the title, so six digits are
    // refused.
    EXPECT_TRUE(Contains(ErrorOf([&] { OnlyTitle(u"123456", u"17", u"123456"); }), u"Nosso Número é: 5"));
    EXPECT_TRUE(Contains(ErrorOf([&] { OnlyTitle(u"1234", u"", u"1"); }), u"carteira seja informada antes"));
    EXPECT_TRUE(Contains(ErrorOf([&] { OnlyTitle(u"", u"17", u"1"); }), u"Convênio do Cedente"));
}

TEST_F(BancoDoBrasil, Remessa400) {
    TOrvoTitulo& titulo = AddTitle();
    AddTerms(titulo);
    AddGuarantor(titulo);

    const Lines file = Remessa(c400);
    // Header, detail, a type 5 record that holds the fine, and trailer.
    ASSERT_EQ(file.size(), 4u);
    EXPECT_TRUE(IsRecord(file[0], {{1, u"01REMESSA01COBRANCA"},
                                   {27, u"12345000678901000000PADARIA SÃO JOÃO LTDA"},
                                   {77, u"001BANCODOBRASIL  1503240000042"},  // the manual's field 13.0
                                   {130, u"1234567"},
                                   {395, u"000001"}}));
    // The seven-digit agreement goes with record type 7 and its seventeen-digit number at 64.
    // Amounts are in cents without a separator, so 41 at the end of 161-173 is R$ 0,41 a day. The
    // protest is split in two: instruction 06 at 157 and its 10 days at 392.
    EXPECT_TRUE(IsRecord(file[1], {{1, u"70211222333000181123450006789011234567PEDIDO 77"},
                                   {64, u"123456700000123450000   A   0190000000"},
                                   {107, u"1701NF-1001"},
                                   {121, u"15042400000001234560010000 01N1003240600"},
                                   {161, u"00000000000410504240000000001234"},
                                   {193, u"00000000000890000000000567"},
                                   {219, u"0100052998224725MARIA DA CONCEIÇÃO"},
                                   {275, u"AV. PAULISTA, 1578, AP 12"},
                                   {315, u"BELA VISTA  01310100SÃO PAULO"},
                                   {350, u"SPFIANÇA CERTA SA"},
                                   {374, u"CNPJ11444777000161"},
                                   {392, u"10 000002"}}));
    EXPECT_TRUE(IsRecord(file[2], {{1, u"5992170424000000000200"}, {395, u"000003"}}));
}

TEST_F(BancoDoBrasil, AShortAgreementWritesType1) {
    // A four-digit agreement goes into record type 1, right-aligned at 32. The number takes twelve
    // columns at 63 with its check digit but no hyphen: 12340000002-X becomes 12340000002X.
    OnlyTitle(u"1234", u"17", u"2");
    const Lines file = Remessa(c400);
    EXPECT_TRUE(HasFields(file[0], {{41, u"001234"}, {130, u"       "}}));
    EXPECT_TRUE(
        HasFields(file[1], {{1, u"1"}, {32, u"  1234PEDIDO 77"}, {63, u"12340000002X0000       019" + Zeros(13)}}));
    // A title without terms still gets its type 5 record, with a 9 and zeros in place of the fine.
    EXPECT_TRUE(HasFields(file[2], {{1, u"5999" + Zeros(18)}}));

    // These values make a seventeen-digit number, which the eleven places of type 1 cannot hold.
    // The setter accepts it, and the refusal comes when the file is written.
    OnlyTitle(u"123456", u"18", u"98765432101");
    EXPECT_TRUE(Contains(ErrorOf([&] { Remessa(c400); }), u"NossoNumero (11 dígitos)"));
}

TEST_F(BancoDoBrasil, Remessa400Variants) {
    // Columns 157-160 hold two instructions and 392-393 the protest days. Four days have a code of
    // their own, 04, and leave 392 blank; when the title names an instruction, that code gives way
    // and the days move to 392, as in 0900 with 20 or 0088 with 03. A discount that comes without
    // a date writes 777777 at 174. Wallet 11, or a bank that issues the slip, turns the number at
    // 64 into zeros.
    const Variant cases[] = {
        {[](TOrvoTitulo& t) { t.Instrucao1 = u"09", t.Instrucao2 = u"1"; }, {{157, u"0701"}, {392, u"  "}}},
        {[](TOrvoTitulo& t) { t.SetDiasDeProtesto(4); }, {{157, u"0400"}, {392, u"  "}}},
        {[](TOrvoTitulo& t) { t.SetDiasDeProtesto(20), t.Instrucao1 = u"9"; }, {{157, u"0900"}, {392, u"20"}}},
        {[](TOrvoTitulo& t) { t.SetDiasDeProtesto(3), t.Instrucao2 = u"88"; }, {{157, u"0088"}, {392, u"03"}}},
        {[](TOrvoTitulo& t) { t.ValorDesconto = 1_brl; }, {{174, u"777777"}}},
        {[](TOrvoTitulo& t) { t.SetCarteira(u"11"); }, {{64, Zeros(17)}}},
        // The guarantor's flag makes 352-391 the guarantor's, message or not.
        {[](TOrvoTitulo& t) { AddGuarantor(t), t.Mensagem = {u"aviso"}; },
         {{88, u"A"}, {352, u"FIANÇA CERTA SA       CNPJ11444777000161"}}},
        {[](TOrvoTitulo& t) {
             AddGuarantor(t);
             t.Sacado.SacadoAvalista.Edit().Pessoa = pFisica;
             t.Sacado.SacadoAvalista.Edit().NomeAvalista = u"Antônio Avalista";
             t.Sacado.SacadoAvalista.Edit().CNPJCPF = u"529.982.247-25";
         },
         {{352, u"ANTÔNIO AVALISTA          CPF52998224725"}}},
        {[](TOrvoTitulo& t) { t.Mensagem = {u"aviso"}; }, {{88, u" "}, {352, u"AVISO "}}},
        {[](TOrvoTitulo& t) { t.OcorrenciaOriginal.Tipo = toRemessaAlterarModalidade; }, {{109, u"40"}}},
        {[](TOrvoTitulo& t) { t.OrvoBoleto().Cedente.CaracTitulo = tcDescontada; }, {{102, u"04DSC"}}},
        {[](TOrvoTitulo& t) { t.OrvoBoleto().Cedente.ResponEmissao = tbBancoEmite; }, {{64, Zeros(17)}}},
    };
    // The last two rows alter the beneficiary, of which OnlyTitle resets nothing but the
    // agreement. Being last, they leave the rows above them untouched; a row added below would run
    // with their settings.
    for (const auto& [change, expected] : cases) {
        change(OnlyTitle(u"1234567", u"17", u"1"));
        EXPECT_TRUE(HasFields(Remessa(c400)[1], expected));
    }
}

TEST_F(BancoDoBrasil, Remessa240) {
    TOrvoTitulo& titulo = AddTitle();
    AddTerms(titulo);
    AddGuarantor(titulo);
    // Segment R is expected to carry the first message line only, at column 100.
    titulo.Mensagem = {u"aviso", u"não enviada"};
    titulo.CarteiraEnvio = tceBancoEmail;
    titulo.Sacado.Email = u"maria@example.com";

    const Lines file = Remessa(c240);
    // File header, batch header, segments P, Q, R and S, batch trailer, file trailer. Segment S
    // carries the payer's e-mail address.
    ASSERT_EQ(file.size(), 8u);
    // The file header writes the name in capitals without accents, while the batch header keeps
    // accents and case.
    EXPECT_TRUE(IsRecord(file[0], {{1, u"00100000"},
                                   {18, u"211222333000181001234567001417019  0123450000000678901"},
                                   {73, u"PADARIA SAO JOAO LTDA"},
                                   {103, u"BANCO DO BRASIL"},
                                   {143, u"11503202410203000004203000000"},
                                   {192, Zeros(20)},
                                   {223, u"CSP000"}}));
    EXPECT_TRUE(IsRecord(file[1], {{1, u"00100011R0100020 2011222333000181"},
                                   {34, u"001234567001417019  0123450000000678901 Padaria São João Ltda"},
                                   {184, u"000000421503202400000000"}}));
    // Column 62 stays 2 although the title asks for delivery by e-mail. The 3 for that shows up in
    // SegmentPVariants, where the bank also issues the slip.
    EXPECT_TRUE(IsRecord(file[2], {{1, u"0010001300001P 010123450000000678901 12345670000012345"},
                                   {58, u"71022NF-1001"},
                                   {78, u"1504202400000000012345600000 02N10032024"},
                                   {118, u"116042024000000000000041"},
                                   {142, u"105042024000000000001234"},
                                   {166, u"000000000000089000000000000567pedido 77"},
                                   {221, u"110000009" + Zeros(10)}}));
    EXPECT_TRUE(IsRecord(file[3], {{1, u"0010001300002Q 011000052998224725Maria da Conceição"},
                                   {74, u"Av. Paulista 1578 ap 12"},
                                   {114, u"Bela Vista     01310100São Paulo"},
                                   {152, u"SP2011444777000161Fiança Certa SA"},
                                   {210, u"000"}}));
    EXPECT_TRUE(IsRecord(
        file[4],
        {{1, u"0010001300003R 01" + Zeros(48)}, {66, u"217042024000000000000200"}, {100, u"aviso"}, {200, Zeros(32)}}));
    EXPECT_TRUE(IsRecord(file[5], {{1, u"0010001300004S 01800maria@example.com"}, {161, u"00"}}));
    // The batch counts its own header and trailer too: 1 + 4 + 1 = 6. The file trailer then gives
    // one batch and all 8 lines.
    EXPECT_TRUE(IsRecord(file[6], {{1, u"00100015"}, {18, u"000006" + Zeros(92)}}));
    EXPECT_TRUE(IsRecord(file[7], {{1, u"00199999"}, {18, u"000001000008"}}));

    // File version 83 also moves the batch version from 020 to 042 and drops the CSP mark at 223.
    // The setting stays on banco, so it has to follow the checks of the default layout.
    banco.SetLayoutVersaoArquivo(83);
    EXPECT_TRUE(HasFields(Remessa(c240)[0], {{164, u"083"}, {223, u"   "}}));
    EXPECT_TRUE(HasFields(Remessa(c240)[1], {{14, u"042"}}));
}

TEST_F(BancoDoBrasil, SegmentPVariants) {
    cedente.ResponEmissao = tbBancoEmite;
    // A number of 0 writes twenty zeros at 38, but a number that was given is written in full even
    // though the bank issues; the 400 layout puts zeros there. Columns 221-223 are a code and two
    // digits of days: 210 is a protest after ten working days, 807 a negativation after seven, 300
    // neither.
    const Variant cases[] = {
        {[](TOrvoTitulo& t) { t.SetNossoNumero(u"0"); }, {{38, Zeros(20)}, {61, u"11"}, {118, u"3"}, {221, u"300"}}},
        {[](TOrvoTitulo& t) { t.SetNossoNumero(u"9999999999"); }, {{38, u"12345679999999999   "}}},
        {[](TOrvoTitulo& t) { t.CarteiraEnvio = tceBancoEmail; }, {{61, u"13"}}},
        {[](TOrvoTitulo& t) { t.SetCarteira(u"11"); }, {{58, u"1"}}},
        {[](TOrvoTitulo& t) { t.CaracTitulo = tcDescontada; }, {{58, u"4"}}},
        {[](TOrvoTitulo& t) { t.CaracTitulo = tcVendor; }, {{58, u"7"}}},
        {[](TOrvoTitulo& t) { t.ValorDesconto = 1_brl; }, {{142, u"300000000"}}},
        {[](TOrvoTitulo& t) { AddTerms(t), t.TipoDesconto = tdPercentualAteDataInformada; }, {{142, u"2"}}},
        {[](TOrvoTitulo& t) { AddTerms(t), t.CodigoNegativacao = cnProtestarUteis; }, {{221, u"210"}}},
        {[](TOrvoTitulo& t) { t.SetDiasDeNegativacao(7), t.CodigoNegativacao = cnNegativar; }, {{221, u"807"}}},
        {[](TOrvoTitulo& t) { t.OrvoBoleto().Cedente.Convenio = u"1234", t.SetNossoNumero(u"2"); },
         {{38, u"12340000002X "}}},
    };
    for (const auto& [change, expected] : cases) {
        // OnlyTitle puts the seven-digit agreement back on each pass, so the 1234 of the last row
        // does not outlive it. Within that row the agreement has to change before the number is
        // set, because the setter checks one against the other.
        change(OnlyTitle(u"1234567", u"17", u"1"));
        EXPECT_TRUE(HasFields(Remessa(c240)[2], expected));
    }
}

TEST_F(BancoDoBrasil, ATitleThatTheBankNumbersStillNeedsTheAgreement) {
    OnlyTitle(u"1234567", u"17", u"0");
    cedente.ResponEmissao = tbBancoEmite;
    // Cleared only now because the setters of OnlyTitle work under an agreement. The error must
    // therefore come from writing the file.
    cedente.Convenio.clear();
    for (const auto layout : {c240, c400}) {
        EXPECT_TRUE(Contains(ErrorOf([&] { Remessa(layout); }), u"Convênio do Cedente"));
    }
}

TEST_F(BancoDoBrasil, Retorno400Type7) {
    LerRetorno(RetornoBrasil400(u"001", {}, {{1, u"7"}, {39, u"pedido 77"}, {64, u"12345670000012345"}, {87, u"02"}}));
    // A fatal failure inside the helper ends only the helper. The macro stops the test as well,
    // before it reads a title that may not be there.
    ASSERT_NO_FATAL_FAILURE(ExpectPagamentoBrasil(boleto));
    TOrvoTitulo& titulo = Title(0);
    EXPECT_EQ(banco.MontarCampoNossoNumero(titulo), u"12345670000012345");
    EXPECT_EQ((std::vector{titulo.ValorRecebido, titulo.ValorOutrasDespesas, titulo.ValorOutrosCreditos}),
              (std::vector{1230_brl, 3.02_brl, 8.07_brl}));
    // Code and text are joined for one comparison: 06, then 06-Liquidação Normal.
    EXPECT_EQ(titulo.CodigoLiquidacao + titulo.CodigoLiquidacaoDescricao, u"0606-Liquidação Normal");
    EXPECT_EQ(titulo.DescricaoMotivoRejeicaoComando, Lines{u"02-Liquidação parcial"});

    // LeCedenteRetorno is not turned on here, so the file has to match the beneficiary. In the
    // header as the remittance writes it, column 39 is the last place of the account, and the 9
    // makes it another account.
    EXPECT_TRUE(Contains(ErrorOf([&] {
                             LerRetorno(RetornoBrasil400(u"001", {{39, u"9"}}, {{1, u"1"}}));
                         }),
                         u"não correspondem"));
}

TEST_F(BancoDoBrasil, Retorno400Type1FindsTheNumberThatWasSent) {
    // Takes the beneficiary from the file, so that each row can bring its own agreement.
    boleto.LeCedenteRetorno = true;
    // The agreement comes off the front of the number: 12347654321 under 1234 leaves 7654321. A
    // number that does not begin with it, 65432100042 under 123456, stays whole.
    const struct {
        Text header, carteira, enviado, convenio, numero;
    } cases[] = {
        {u"001234", u"17", u"12347654321", u"1234", u"7654321"},
        {u"123456", u"17", u"12345600042", u"123456", u"00042"},
        {u"123456", u"11", u"65432100042", u"123456", u"65432100042"},
    };
    for (const auto& c : cases) {
        LerRetorno(RetornoBrasil400(u"001", {{41, c.header}},
                                    {{1, u"1"}, {38, u"pedido 77"}, {63, c.enviado}, {107, c.carteira}}));
        ASSERT_NO_FATAL_FAILURE(ExpectPagamentoBrasil(boleto));
        EXPECT_EQ(cedente.Convenio, c.convenio);
        EXPECT_EQ(Title(0).NossoNumero(), c.numero);
        // The printed form adds a hyphen and the check digit, so only its start can equal what the
        // file holds.
        EXPECT_TRUE(banco.MontarCampoNossoNumero(Title(0)).starts_with(c.enviado));
    }
    EXPECT_EQ(Title(0).CodigoLiquidacao, u"6");
    EXPECT_EQ(Title(0).MotivoRejeicaoComando, Lines{u"00"});

    // Type 1 has its reason at 81, where the type 7 test has it at 87.
    LerRetorno(RetornoBrasil400(u"001", {}, {{1, u"1"}, {81, u"03"}, {109, u"85"}}));
    EXPECT_EQ(Title(0).DescricaoMotivoRejeicaoComando, Lines{u"03-Inclusão cancelada"});
    // With zeros for the agreement at 41, it is taken from column 150.
    LerRetorno(RetornoBrasil400(u"001", {{41, u"000000"}, {150, u"7654321"}}, {{1, u"7"}}));
    EXPECT_EQ(cedente.Convenio, u"7654321");
}

TEST_F(BancoDoBrasil, Retorno240) {
    boleto.LeCedenteRetorno = true;
    // The number in the file may end in its check digit: 123400000070 is 1234, 0000007 and 0.
    // Under a six-digit agreement the remaining 00042 is filled to eleven places, and still prints
    // with the agreement in front as 12345600042-4.
    const struct {
        Text header, enviado, numero, impresso;
    } cases[] = {
        {u"000001234", u"123400000070", u"0000007", u"12340000007-0"},
        {u"000123456", u"123456000424", u"00000000042", u"12345600042-4"},
        {u"000123456", u"98765432109876543", u"98765432109876543", u"98765432109876543"},
        {u"001234567", u"12345670000012345", u"0000012345", u"12345670000012345"},
    };
    for (const auto& c : cases) {
        LerRetorno(RetornoBrasil240(u"001", {{33, c.header + u"001417019"}}, {{38, c.enviado}}));
        ASSERT_NO_FATAL_FAILURE(ExpectPagamentoBrasil(boleto));
        EXPECT_EQ(Title(0).NossoNumero(), c.numero);
        EXPECT_EQ(banco.MontarCampoNossoNumero(Title(0)), c.impresso);
    }
    EXPECT_EQ((std::vector{Title(0).ValorPago, Title(0).ValorRecebido}), (std::vector{1230_brl, 1220_brl}));
    EXPECT_EQ(Title(0).Carteira() + Title(0).CodigoLiquidacao, u"0706");

    // Blanks for the agreement are no error, and the beneficiary ends up with 1234567, as in the
    // loop's last row.
    LerRetorno(RetornoBrasil240(u"001", {{33, SpaceString(9) + u"001417019"}}, {}));
    EXPECT_EQ(cedente.Convenio, u"1234567");

    // Reasons are two characters each from 214, and the blank pair between A4 and 03 is skipped.
    LerRetorno(RetornoBrasil240(u"001", {}, {{16, u"03"}, {214, u"A4  03"}}));
    EXPECT_EQ(Title(0).MotivoRejeicaoComando, (Lines{u"A4", u"03"}));
    EXPECT_EQ(Title(0).DescricaoMotivoRejeicaoComando, (Lines{u"Pagador DDA", u"03-Codigo do segmento invalido"}));
}

TEST_F(BancoDoBrasil, TheLayoutChoosesTheReasonsAndTheirFallback) {
    // The layout decides the text: reason 0 of a confirmed entry has one in 240 and falls back in
    // 400. Known texts read 01-Por saldo, the fallback 05 - Outros Motivos, with blanks round the
    // hyphen. Not every event has a fallback: 50 and 78 give an empty text here. In the last row
    // the text brings its own code, 09, for reason 15.
    const struct {
        TOrvoLayoutRemessa layout;
        TOrvoTipoOcorrencia tipo;
        int motivo;
        TextView texto;
    } cases[] = {
        {c240, toRetornoBaixaAutomatica, 1, u"01-Por saldo"},
        {c240, toRetornoBaixaAutomatica, 15, u"15-Título Excluído"},
        {c240, toRetornoLiquidado, 99, u"99-Liquidado por agendamento"},
        {c240, toRetornoLiquidado, 50, u""},
        {c240, toRetornoRegistroConfirmado, 0, u"00-Por meio magnético"},
        {c240, toRetornoRegistroConfirmado, 5, u"05 - Outros Motivos"},
        {c400, toRetornoRegistroConfirmado, 0, u"00 - Outros Motivos"},
        {c400, toRetornoComandoRecusado, 21, u"21-Carteira inválida"},
        {c400, toRetornoComandoRecusado, 78, u""},
        {c400, toRetornoExclusaoNegativacao, 15, u"09-Exclusão negativação recusada - motivos diversos"},
    };
    for (const auto& c : cases) {
        boleto.LayoutRemessa = c.layout;
        EXPECT_EQ(banco.CodMotivoRejeicaoToDescricao(c.tipo, c.motivo), c.texto);
    }
}

}  // namespace
}  // namespace pelmo
