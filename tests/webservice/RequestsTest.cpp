// The SOAP messages, built without a server. Itaú's needs a token, and is among the loopback tests.

#include "platform/files/Files.h"
#include "webservice/Fixtures.h"
#include "webservice/OrvoBoletoWS.h"

namespace pelmo {
namespace {

// The tests build messages from the boleto and settings prepared by the base fixture and compare
// the text without sending it.
class Requests : public RunFixture {
protected:
    // Every call starts a new run over the same boleto, so a test may change a title or a setting
    // and call again to see the effect. An error raised while generating passes through to the
    // caller, where ErrorOf turns it into text.
    Text Message() {
        TBoletoWS run(boleto);
        run.GerarRemessa();
        return run.BoletoWSClass().DadosMsg();
    }
};

TEST_F(Requests, CaixaInclusion) {
    Choose(cobCaixaEconomica);
    AddFullTitle();
    // The message is compared whole, which fixes the order of elements as well as their content.
    // The number 14000000012345678 is the prefix 14 followed by 12345678 padded to 15 digits.
    // Amounts have two decimals and percentages four, so the first discount is VALOR 10.00 and the
    // second PERCENTUAL 1.5000. DATA_HORA is part of the text, so the test needs a clock that
    // stands at 15 March 2024, 10:20:30.
    EXPECT_EQ(
        Message(),
        u"<manutencaocobrancabancaria:SERVICO_ENTRADA xmlns:manutencaocobrancabancaria="
        u"\"http://caixa.example/sibar/manutencao_cobranca_bancaria/boleto/externo\" "
        u"xmlns:sib=\"http://caixa.example/sibar\">"
        u"<sib:HEADER><VERSAO>1.2</VERSAO><AUTENTICACAO>AEvAu0e0hOq8eZFE2GXRQ8gJKA5SvYk4Ahfe9BwaqSU=</AUTENTICACAO>"
        u"<USUARIO_SERVICO>ZAOTQ18O</USUARIO_SERVICO><OPERACAO>INCLUI_BOLETO</OPERACAO>"
        u"<SISTEMA_ORIGEM>SIGCB</SISTEMA_ORIGEM><UNIDADE>01234</UNIDADE><DATA_HORA>20240315102030</DATA_HORA>"
        u"</sib:HEADER><DADOS><INCLUI_BOLETO><CODIGO_BENEFICIARIO>123456</CODIGO_BENEFICIARIO><TITULO>"
        u"<NOSSO_NUMERO>14000000012345678</NOSSO_NUMERO><NUMERO_DOCUMENTO>123</NUMERO_DOCUMENTO>"
        u"<DATA_VENCIMENTO>2021-03-15</DATA_VENCIMENTO><VALOR>150.00</VALOR><TIPO_ESPECIE>DM</TIPO_ESPECIE>"
        u"<FLAG_ACEITE>N</FLAG_ACEITE><DATA_EMISSAO>2021-03-01</DATA_EMISSAO>"
        u"<JUROS_MORA><TIPO>TAXA_MENSAL</TIPO><DATA>2021-03-16</DATA><PERCENTUAL>2.5000</PERCENTUAL></JUROS_MORA>"
        u"<VALOR_ABATIMENTO>0.05</VALOR_ABATIMENTO>"
        u"<POS_VENCIMENTO><ACAO>PROTESTAR</ACAO><NUMERO_DIAS>005</NUMERO_DIAS></POS_VENCIMENTO>"
        u"<CODIGO_MOEDA>9</CODIGO_MOEDA>"
        u"<PAGADOR><CPF>52998224725</CPF><NOME>Joao D&apos;Avila &amp; &lt;Filhos&gt;</NOME>"
        u"<ENDERECO><LOGRADOURO>Rua das Flores, 10</LOGRADOURO><BAIRRO>Centro</BAIRRO><CIDADE>Sao Paulo</CIDADE>"
        u"<UF>SP</UF><CEP>01310100</CEP></ENDERECO></PAGADOR>"
        u"<SACADOR_AVALISTA><CNPJ>11222333000181</CNPJ><RAZAO_SOCIAL>Aval &quot;Forte&quot;</RAZAO_SOCIAL>"
        u"</SACADOR_AVALISTA><MULTA><DATA>2021-03-17</DATA><PERCENTUAL>2.0000</PERCENTUAL></MULTA>"
        u"<DESCONTOS><DESCONTO><DATA>2021-03-05</DATA><VALOR>10.00</VALOR></DESCONTO>"
        u"<DESCONTO><DATA>2021-03-10</DATA><PERCENTUAL>1.5000</PERCENTUAL></DESCONTO></DESCONTOS>"
        u"<VALOR_IOF>0.38</VALOR_IOF><IDENTIFICACAO_EMPRESA>123</IDENTIFICACAO_EMPRESA>"
        u"<FICHA_COMPENSACAO><MENSAGENS><MENSAGEM>Linha 1</MENSAGEM><MENSAGEM>Linha 3</MENSAGEM></MENSAGENS>"
        u"</FICHA_COMPENSACAO>"
        u"<RECIBO_PAGADOR><MENSAGENS><MENSAGEM>0610</MENSAGEM><MENSAGEM>09</MENSAGEM></MENSAGENS></RECIBO_PAGADOR>"
        u"<PAGAMENTO><QUANTIDADE_PERMITIDA>2</QUANTIDADE_PERMITIDA><TIPO>ACEITA_VALORES_ENTRE_MINIMO_MAXIMO</TIPO>"
        u"<VALOR_MINIMO>50.00</VALOR_MINIMO><VALOR_MAXIMO>200.00</VALOR_MAXIMO></PAGAMENTO>"
        u"</TITULO></INCLUI_BOLETO></DADOS></manutencaocobrancabancaria:SERVICO_ENTRADA>");
}

TEST_F(Requests, CaixaAlterationOfAPlainTitleLeavesTheOptionalOut) {
    Choose(cobCaixaEconomica);
    service.Operacao = tpAltera;
    AddTitle();
    const Text message = Message();
    // Each expected piece runs across neighbouring elements, which is how absence is shown:
    // nothing stands between POS_VENCIMENTO and PAGADOR, where a registration has CODIGO_MOEDA,
    // and the payer starts with NOME, without a document. Interest and the days after maturity are
    // still written, as ISENTO with 0.00 and as DEVOLVER with 000.
    EXPECT_TRUE(Contains(message,
                         u"</FLAG_ACEITE><JUROS_MORA><TIPO>ISENTO</TIPO><VALOR>0.00</VALOR></JUROS_MORA>"
                         u"<VALOR_ABATIMENTO>0.00</VALOR_ABATIMENTO><POS_VENCIMENTO><ACAO>DEVOLVER</ACAO>"
                         u"<NUMERO_DIAS>000</NUMERO_DIAS></POS_VENCIMENTO><PAGADOR><NOME>"));
    // No guarantor, fine, discount or IOF between the payer and IDENTIFICACAO_EMPRESA, and no
    // messages between that and PAGAMENTO. The payment limits remain, here as percentages of zero,
    // and QUANTIDADE_PERMITIDA is gone.
    EXPECT_TRUE(Contains(message,
                         u"</PAGADOR><IDENTIFICACAO_EMPRESA>123</IDENTIFICACAO_EMPRESA><PAGAMENTO>"
                         u"<TIPO>ACEITA_QUALQUER_VALOR</TIPO><PERCENTUAL_MINIMO>0.0000</PERCENTUAL_MINIMO>"
                         u"<PERCENTUAL_MAXIMO>0.0000</PERCENTUAL_MAXIMO></PAGAMENTO></TITULO></ALTERA_BOLETO>"));
}

TEST_F(Requests, CaixaWriteOffNamesOnlyTheTitle) {
    Choose(cobCaixaEconomica);
    service.Operacao = tpBaixa;
    // A client ID replaces the user name that the registration above sends without one.
    boleto.Cedente.CedenteWS.ClientID = u"USUARIO1";
    // A full title, so that there is something to leave out: the expected DADOS holds the
    // beneficiary and the title's number and nothing else.
    AddFullTitle();
    EXPECT_TRUE(Contains(Message(), u"<AUTENTICACAO>jugyt3dCRiFPNnW+5LM0kv3yZJwJ0DFg1EcomUabJMU=<"));
    EXPECT_TRUE(Contains(Message(), u"<USUARIO_SERVICO>USUARIO1<"));
    EXPECT_TRUE(Contains(Message(),
                         u"<DADOS><BAIXA_BOLETO><CODIGO_BENEFICIARIO>123456</CODIGO_BENEFICIARIO>"
                         u"<NOSSO_NUMERO>14000000012345678</NOSSO_NUMERO></BAIXA_BOLETO></DADOS>"));
}

TEST_F(Requests, BancoDoBrasil) {
    Choose(cobBancoDoBrasil);
    AddFullTitle();
    // Listed in the order in which the message must carry them, because the pairs are joined and
    // compared as one text. Values are written as they appear in the XML, already escaped. The
    // client's number 00012345670012345678 is 000, the agreement 1234567 and the title's 12345678
    // padded to ten digits. Dates use the form dd.mm.yyyy, and the empty second message line is
    // kept here, whereas Caixa's message drops it.
    const std::pair<TextView, TextView> fields[] = {
        {u"numeroConvenio", u"1234567"},
        {u"numeroCarteira", u"17"},
        {u"numeroVariacaoCarteira", u"019"},
        {u"codigoModalidadeTitulo", u"1"},
        {u"dataEmissaoTitulo", u"01.03.2021"},
        {u"dataVencimentoTitulo", u"15.03.2021"},
        {u"valorOriginalTitulo", u"150.00"},
        {u"codigoTipoDesconto", u"1"},
        {u"dataDescontoTitulo", u"05.03.2021"},
        {u"valorDescontoTitulo", u"10.00"},
        {u"valorAbatimentoTitulo", u"0.05"},
        {u"quantidadeDiaProtesto", u"005"},
        {u"codigoTipoJuroMora", u"2"},
        {u"percentualJuroMoraTitulo", u"2.5000"},
        {u"codigoTipoMulta", u"2"},
        {u"dataMultaTitulo", u"17.03.2021"},
        {u"percentualMultaTitulo", u"2.0000"},
        {u"codigoAceiteTitulo", u"N"},
        {u"codigoTipoTitulo", u"DM"},
        {u"textoDescricaoTipoTitulo", u"DM"},
        {u"indicadorPermissaoRecebimentoParcial", u"S"},
        {u"textoNumeroTituloBeneficiario", u"S-9"},
        {u"textoCampoUtilizacaoBeneficiario", u"123456"},
        {u"codigoTipoContaCaucao", u"0"},
        {u"textoNumeroTituloCliente", u"00012345670012345678"},
        {u"textoMensagemBloquetoOcorrencia", u"Linha 1\r\n\r\nLinha 3"},
        {u"codigoTipoInscricaoPagador", u"1"},
        {u"numeroInscricaoPagador", u"52998224725"},
        {u"nomePagador", u"Joao D&apos;Avila &amp; &lt;Filhos&gt;"},
        {u"textoEnderecoPagador", u"Rua das Flores, 10"},
        {u"numeroCepPagador", u"01310100"},
        {u"nomeMunicipioPagador", u"Sao Paulo"},
        {u"nomeBairroPagador", u"Centro"},
        {u"siglaUfPagador", u"SP"},
        {u"textoNumeroTelefonePagador", u"1133334444"},
        {u"codigoTipoInscricaoAvalista", u"2"},
        {u"numeroInscricaoAvalista", u"11222333000181"},
        {u"nomeAvalistaTitulo", u"Aval &quot;Forte&quot;"},
        {u"codigoChaveUsuario", u"K8080919"},
        {u"codigoTipoCanalSolicitacao", u"5"},
    };
    Text expected;
    // Rebuilds the elements with the sch prefix, so the table can show bare names.
    for (const auto& [tag, value] : fields) expected += u"<sch:" + tag + u">" + value + u"</sch:" + tag + u">";
    EXPECT_EQ(Message(), u"<sch:requisicao>" + expected + u"</sch:requisicao>");
}

// A CNPJ of letters and digits goes where a numeric one goes, with its letters: the payer's and guarantor's elements,
// and the beneficiary's document in Caixa's authentication.
TEST_F(Requests, ACNPJOfLettersIsSentWithItsLetters) {
    // Gives the payer and the guarantor documents with punctuation and, for the payer, small
    // letters. The messages must carry them bare and in capitals: ab.cde.fgh/ijkl-80 becomes
    // ABCDEFGHIJKL80.
    const auto withLetters = [&](TOrvoTipoCobranca tipo) {
        Choose(tipo);
        TOrvoTitulo& titulo = AddFullTitle();
        // Set as a company to agree with the new document, the full title's payer being a person
        // with a CPF.
        titulo.Sacado.Pessoa = pJuridica;
        titulo.Sacado.CNPJCPF = u"ab.cde.fgh/ijkl-80";
        titulo.Sacado.SacadoAvalista.Edit().CNPJCPF = u"MN.OPQ.RST/UVWX-50";
        return Message();
    };
    const Text caixa = withLetters(cobCaixaEconomica);
    EXPECT_TRUE(Contains(caixa, u"<PAGADOR><CNPJ>ABCDEFGHIJKL80</CNPJ>"));
    EXPECT_TRUE(Contains(caixa, u"<SACADOR_AVALISTA><CNPJ>MNOPQRSTUVWX50</CNPJ>"));
    boleto.ListadeBoletos.Clear();
    const Text brasil = withLetters(cobBancoDoBrasil);
    EXPECT_TRUE(Contains(brasil, u"<sch:numeroInscricaoPagador>ABCDEFGHIJKL80</sch:numeroInscricaoPagador>"));
    EXPECT_TRUE(Contains(brasil, u"<sch:numeroInscricaoAvalista>MNOPQRSTUVWX50</sch:numeroInscricaoAvalista>"));
}

// A registration names the title by the numbers of its slip: one cut to fit its field would register another title.
TEST_F(Requests, AnIdentifierLongerThanItsFieldIsRefused) {
    Choose(cobBancoDoBrasil);
    TOrvoTitulo& titulo = AddTitle();
    titulo.SetCarteira(u"18");
    // Seventeen digits, split as the agreement 1234567 and the title's own 0000000042. The
    // agreement must not be written twice: the expected field is 000 followed by these same
    // seventeen digits.
    titulo.SetNossoNumero(u"12345670000000042");  // read whole from a return, the agreement in front
    EXPECT_TRUE(
        Contains(Message(), u"<sch:textoNumeroTituloCliente>00012345670000000042</sch:textoNumeroTituloCliente>"));
    // The first seven digits, 7654321, are not the agreement, so the whole counts as the title's
    // number and does not fit in ten digits.
    titulo.SetNossoNumero(u"76543210000000042");
    EXPECT_TRUE(
        Contains(ErrorOf([&] { Message(); }), u"O campo NossoNumero (10 dígitos) não comporta o valor 7654321"));
    // A short number again, so that the next refusal can come only from the agreement, which now
    // has eight digits for a field of seven.
    titulo.SetNossoNumero(u"42");
    boleto.Cedente.Convenio = u"91234567";
    EXPECT_TRUE(Contains(ErrorOf([&] { Message(); }), u"O campo Convenio (7 dígitos) não comporta o valor 91234567"));

    Choose(cobCaixaEconomica);
    AddTitle();
    // With a maximum of 17 the number can be longer than the 15 digits that follow the prefix 14,
    // which is the limit under test.
    boleto.Banco.SetTamanhoMaximoNossoNum(17);
    // Seventeen digits, of which the first two are zeros: dropping them loses nothing, and the
    // remaining 123456789012345 fills the field exactly.
    boleto.ListadeBoletos[0].SetNossoNumero(u"00123456789012345");
    EXPECT_TRUE(Contains(Message(), u"<NOSSO_NUMERO>14123456789012345</NOSSO_NUMERO>"));
    // All seventeen digits count, so none can be dropped and the request must be refused.
    boleto.ListadeBoletos[0].SetNossoNumero(u"91234567890123456");
    EXPECT_TRUE(Contains(ErrorOf([&] { Message(); }), u"O campo NossoNumero (15 dígitos)"));
}

// The registration names the beneficiary by the code of its slip: one that the slip refuses, too long or followed by a
// digit that is not its check digit, would register the title under another beneficiary.
TEST_F(Requests, CaixaSendsOnlyACodeThatItsSlipTakes) {
    Choose(cobCaixaEconomica);
    TOrvoTitulo& titulo = AddTitle();
    // Tries all ten possible digits after 123456. The slip's barcode serves as the judge of which
    // is the check digit, so the test does not calculate it: the request must succeed exactly
    // where the barcode does.
    for (int digit = 0; digit <= 9; ++digit) {
        boleto.Cedente.CodigoCedente = u"123456" + IntToStr(digit);
        // ErrorOf gives "(no error)" when the call raises nothing, which turns either outcome into
        // a yes or no to compare.
        const bool slip = ErrorOf([&] { boleto.Banco.MontarCodigoBarras(titulo); }) == u"(no error)";
        const bool request = ErrorOf([&] { Message(); }) == u"(no error)";
        EXPECT_EQ(request, slip) << ToUtf8(boleto.Cedente.CodigoCedente);
    }
    // Eight digits are too long whatever the last one is.
    boleto.Cedente.CodigoCedente = u"24680135";
    EXPECT_TRUE(Contains(ErrorOf([&] { Message(); }), u"CodigoCedente"));
}

// Caixa's manual (NE017) asks for "rua / avenida, número, complemento": notices and a protest go to that address.
TEST_F(Requests, TheAddressGoesWithItsNumberAndComplement) {
    for (const TOrvoTipoCobranca banco : {cobCaixaEconomica, cobBancoDoBrasil}) {
        Choose(banco);
        // The reference is to the payer of the title just added; the street and number come from
        // AddTitle, so adding the complement is enough to get "Rua das Flores, 10, apto 31".
        TOrvoSacado& sacado = AddTitle().Sacado;
        sacado.Complemento = u"apto 31";
        // Dropping Banco do Brasil's prefix lets one expectation serve both messages, and the >
        // and < around it show that the address fills its element.
        EXPECT_TRUE(Contains(ReplaceAll(Message(), u"sch:", u""), u">Rua das Flores, 10, apto 31</"));
    }
}

// Either bank would cut the text or refuse the title: a cut name or address is another one.
TEST_F(Requests, ATextLongerThanTheBanksFieldIsRefusedNamingTheTitle) {
    // Longer than the largest limit among the names below, which is 60.
    const Text seventy(70, u'N');
    // A case names the bank, the change that makes one field too long, and how the error goes on
    // after the title's identification. The address is measured with its number: 37 letters plus
    // ", 10" make 41, and 57 make 61. Length is counted in characters, not UTF-8 bytes, so "São
    // José dos Campos" has 19. The lambdas capture nothing, which is what allows them to be kept
    // as plain function pointers.
    const struct {
        TOrvoTipoCobranca banco;
        void (*change)(TOrvoTitulo&, const Text&);
        TextView error;
    } cases[] = {
        {cobCaixaEconomica, [](TOrvoTitulo& t, const Text& v) { t.Sacado.NomeSacado = v; },
         u": NOME tem 70 caracteres, e o banco aceita 40"},
        {cobCaixaEconomica, [](TOrvoTitulo& t, const Text& v) { t.Sacado.Logradouro = v.substr(0, 37); },
         u": LOGRADOURO tem 41 caracteres"},
        {cobCaixaEconomica, [](TOrvoTitulo& t, const Text&) { t.Sacado.Cidade = u"São José dos Campos"; },
         u": CIDADE tem 19 caracteres, e o banco aceita 15"},
        {cobCaixaEconomica,
         [](TOrvoTitulo& t, const Text&) {
             // Three lines with text in them. The full title's own message passes elsewhere with
             // two such lines around an empty one, so empty lines do not count towards the limit.
             t.Mensagem = {u"1", u"2", u"3"};
         },
         u": Mensagem tem 3 linhas, e a Caixa aceita 2"},
        {cobCaixaEconomica, [](TOrvoTitulo& t, const Text&) { t.NumeroDocumento = u"NF-000012345"; },
         u": NUMERO_DOCUMENTO tem 12 caracteres, e o banco aceita 11"},
        {cobBancoDoBrasil, [](TOrvoTitulo& t, const Text& v) { t.Sacado.NomeSacado = v; },
         u": nomePagador tem 70 caracteres, e o banco aceita 60"},
        {cobBancoDoBrasil, [](TOrvoTitulo& t, const Text& v) { t.Sacado.Logradouro = v.substr(0, 57); },
         u": textoEnderecoPagador tem 61 caracteres"},
        {cobBancoDoBrasil, [](TOrvoTitulo& t, const Text& v) { t.Sacado.SacadoAvalista.Edit().NomeAvalista = v; },
         u": nomeAvalistaTitulo tem 70 caracteres"},
    };
    for (const auto& [banco, change, error] : cases) {
        // Adds the expected error to a failure's output, as the cases share the same assertions.
        SCOPED_TRACE(ToUtf8(error));
        Choose(banco);
        TOrvoTitulo& titulo = AddFullTitle();
        change(titulo, seventy);
        const Text failure = ErrorOf([&] { Message(); });
        // The identification must come first, so that a user sending many titles can tell which
        // one to correct. It is read after the change, as one case alters the document number.
        EXPECT_TRUE(failure.starts_with(titulo.Identificacao() + error)) << ToUtf8(failure);
    }
    // At the sizes themselves every text goes.
    Choose(cobCaixaEconomica);
    // Exactly 40 letters, the limit for NOME, must pass: the refusal begins at 41.
    AddTitle().Sacado.NomeSacado = Text(40, u'N');
    EXPECT_TRUE(Contains(Message(), u"<NOME>" + Text(40, u'N') + u"</NOME>"));
}

// The bank registers a title only with its payer's document, and a document of another size is another's.
TEST_F(Requests, APayersDocumentIsRequiredAndChecked) {
    for (const TOrvoTipoCobranca banco : {cobCaixaEconomica, cobBancoDoBrasil}) {
        Choose(banco);
        TOrvoTitulo& titulo = AddFullTitle();
        // The document is tried empty, then with a wrong size; the two give different errors, one
        // asking for it and one quoting the value.
        titulo.Sacado.CNPJCPF = u"";
        EXPECT_TRUE(Contains(ErrorOf([&] { Message(); }), u": Sacado.CNPJCPF: o banco só registra um título com"));
        titulo.Sacado.CNPJCPF = u"123";
        EXPECT_TRUE(Contains(ErrorOf([&] { Message(); }), u"Sacado.CNPJCPF: \"123\" não é um CPF nem um CNPJ"));
        // The payer gets a valid CPF again, punctuation included, so that the error can only be
        // the guarantor's. That CNPJ ends in 80 where the valid one used elsewhere ends in 81, so
        // it fails on its check digit and not on its size.
        titulo.Sacado.CNPJCPF = u"529.982.247-25";
        titulo.Sacado.SacadoAvalista.Edit().CNPJCPF = u"11.222.333/0001-80";
        EXPECT_TRUE(Contains(ErrorOf([&] { Message(); }), u"Sacado.SacadoAvalista.CNPJCPF: \"11.222.333/0001-80\""));
    }
}

// A title without a guarantor is registered without one being made for it, and as one whose guarantor is empty.
TEST_F(Requests, ATitleWithoutAGuarantorIsRegisteredAsOneWithAnEmptyGuarantor) {
    for (const TOrvoTipoCobranca banco : {cobCaixaEconomica, cobBancoDoBrasil}) {
        Choose(banco);
        TOrvoTitulo& titulo = AddTitle();
        const Text message = Message();
        // Checked after a message was generated: reading the title must not create a guarantor as
        // a side effect. It is an assertion because the comparison below means nothing if one is
        // already there.
        ASSERT_FALSE(titulo.Sacado.SacadoAvalista.Held());
        // Called for its effect alone: asking to edit creates the empty guarantor.
        titulo.Sacado.SacadoAvalista.Edit();
        EXPECT_EQ(Message(), message) << int{banco};
    }
}

// Eleven digits are a person's CPF and fourteen characters a company's CNPJ, whatever `Pessoa` says.
TEST_F(Requests, TheKindOfInscriptionFollowsTheDocument) {
    for (const TOrvoTipoCobranca banco : {cobCaixaEconomica, cobBancoDoBrasil}) {
        Choose(banco);
        TOrvoTitulo& titulo = AddFullTitle();
        // Both kinds are set against their documents, so code that followed Pessoa would get both
        // wrong: the payer would be sent as a company and the guarantor as a person.
        titulo.Sacado.Pessoa = pJuridica;                      // with a CPF
        titulo.Sacado.SacadoAvalista.Edit().Pessoa = pFisica;  // with a CNPJ
        const Text message = ReplaceAll(Message(), u"sch:", u"");
        if (banco == cobCaixaEconomica) {
            EXPECT_TRUE(Contains(message, u"<CPF>52998224725</CPF><NOME>"));
            EXPECT_TRUE(Contains(message, u"<CNPJ>11222333000181</CNPJ><RAZAO_SOCIAL>"));
        } else {
            // Banco do Brasil states the kind as a code, 1 for a CPF and 2 for a CNPJ, where Caixa
            // states it by the element's name.
            EXPECT_TRUE(Contains(message, u"<codigoTipoInscricaoPagador>1<"));
            EXPECT_TRUE(Contains(message, u"<codigoTipoInscricaoAvalista>2<"));
        }
    }
}

TEST_F(Requests, BancoDoBrasilPlainTitleLeavesTheOptionalOut) {
    Choose(cobBancoDoBrasil);
    TOrvoTitulo& titulo = AddTitle();
    // A daily rate on a title of this bank is expected to go out as code 0 with an amount of 0.00,
    // not as a percentage.
    titulo.CodigoMoraJuros = cjTaxaDiaria;
    // A guarantor with a name but no document must be left out altogether, name included.
    titulo.Sacado.SacadoAvalista.Edit().NomeAvalista = u"Sem documento";
    const Text message = ReplaceAll(Message(), u"sch:", u"");
    EXPECT_TRUE(Contains(message, u">0</codigoTipoDesconto><valorAbatimentoTitulo>"));
    EXPECT_TRUE(Contains(message, u">0</codigoTipoJuroMora><valorJuroMoraTitulo>0.00<"));
    EXPECT_TRUE(Contains(message, u">0</codigoTipoMulta><codigoAceiteTitulo>"));
    // The client's number is followed at once by the payer, which shows that an empty message is
    // not written. The telephone differs: without a value its element is still sent, empty, and
    // the next thing after it is the user key, with no guarantor between them.
    EXPECT_TRUE(Contains(message, u"</textoNumeroTituloCliente><codigoTipoInscricaoPagador>"));
    EXPECT_TRUE(Contains(message, u"<textoNumeroTelefonePagador/><codigoChaveUsuario>"));
}

TEST_F(Requests, AnAmountIsNeverSentAsAPercentage) {
    // For every kind of discount, whether its 10 is a percentage and the code that Banco do Brasil
    // expects. The three percentage kinds share code 2, and the two for early payment by amount
    // share code 3.
    const struct {
        TOrvoTipoDesconto tipo;
        bool percentage;
        TextView codigoBancoDoBrasil;
    } cases[] = {
        {tdValorFixoAteDataInformada, false, u"1"},
        {tdPercentualAteDataInformada, true, u"2"},
        {tdValorAntecipacaoDiaCorrido, false, u"3"},
        {tdValorAntecipacaoDiaUtil, false, u"3"},
        {tdPercentualSobreValorNominalDiaCorrido, true, u"2"},
        {tdPercentualSobreValorNominalDiaUtil, true, u"2"},
    };
    for (const auto& [tipo, percentage, codigo] : cases) {
        // Changes the first discount's kind and leaves its value, so the same 10 must appear as
        // 10.00 or as 10.0000 according to the kind. The fine of 2 is likewise made a fixed
        // amount; without this flag the full title sends it as 2.0000 per cent.
        const auto messageOf = [&](TOrvoTipoCobranca banco) {
            Choose(banco);
            TOrvoTitulo& titulo = AddFullTitle();
            titulo.TipoDesconto = tipo;
            titulo.MultaValorFixo = true;
            return Message();
        };
        const Text caixa = messageOf(cobCaixaEconomica);
        // The date 03-05 ties the check to the first discount, as the full title has a second one
        // dated 03-10.
        EXPECT_TRUE(Contains(caixa, percentage ? u"03-05</DATA><PERCENTUAL>10.0000<" : u"03-05</DATA><VALOR>10.00<"));
        EXPECT_TRUE(Contains(caixa, u"<VALOR>2.00</VALOR></MULTA>"));

        const Text brasil = messageOf(cobBancoDoBrasil);
        EXPECT_TRUE(Contains(brasil, u"codigoTipoDesconto>" + codigo + u"<"));
        EXPECT_TRUE(
            Contains(brasil, percentage ? u"percentualDescontoTitulo>10.0000<" : u"valorDescontoTitulo>10.00<"));
        // Code 1 goes with a fixed fine, where the full title's percentage gives code 2.
        EXPECT_TRUE(Contains(brasil, u"codigoTipoMulta>1<"));
        EXPECT_TRUE(Contains(brasil, u"valorMultaTitulo>2.00<"));
    }
}

TEST_F(Requests, FilesAreWrittenOnRequestAndStayInTheirDirectory) {
    Choose(cobBancoDoBrasil);
    TBoletoWS run(boleto);
    // With no title there is nothing to send, and the file name falls back to the time: Rem, then
    // 150324 for the date and 1020 for the hour.
    EXPECT_FALSE(run.Enviar());
    EXPECT_EQ(run.ObterNomeArquivo(), directory / u"Rem1503241020-registro_boleto.xml");

    AddTitle(u"123");
    // A document number is free text that ends up in a file name. This one holds both slashes, a
    // drive colon, an asterisk and a line break.
    AddTitle(u"../..\\C:a*\n");
    // Logging has not been switched on yet, so no path is returned and the directory stays empty.
    EXPECT_EQ(run.GerarRemessa(), u"");
    EXPECT_EQ(directory.Entries(), Lines{});

    boleto.Configuracoes.Arquivos.LogRegistro = true;
    // Each character that cannot stand in a name became an underscore: the slashes, the colon, the
    // asterisk and the line break. The dots remain, harmless without a separator after them.
    const Text hostile = directory / u".._.._C_a__-registro_boleto.xml";
    // One file per title, in the order of the list, each path preceded by a line break, including
    // the first.
    EXPECT_EQ(run.GerarRemessa(), u"\r\n" + directory / u"123-registro_boleto.xml" + u"\r\n" + hostile);
    // After generating, DadosMsg holds the last title's message, so it is compared with the second
    // file, whose bytes are ANSI.
    EXPECT_EQ(FromAnsi(ReadAllBytes(hostile)), run.BoletoWSClass().DadosMsg());

    // Windows reserves device names such as CON and COM1 even when an extension follows. The dot
    // after such a name becomes an underscore, in any case of letters, so con.1.2 gives con_1.2;
    // CONT merely begins like one and is left alone.
    for (const auto& [number, stem] :
         {std::pair{u"con.1.2", u"con_1.2"}, {u"COM1.2", u"COM1_2"}, {u"CONT.1", u"CONT.1"}}) {
        // Changes the second title because the run stopped on it when it finished generating, and
        // the file name is taken from the current title.
        boleto.ListadeBoletos[1].NumeroDocumento = number;
        EXPECT_EQ(run.ObterNomeArquivo(), directory / stem + u"-registro_boleto.xml");
    }
}

TEST_F(Requests, AFailureBeforeTheExchangeNamesItsCause) {
    // Sends one title and returns the cause without its heading. The heading "Erro: 0" and two
    // line breaks make the 11 characters that are checked and then cut off.
    const auto causeFor = [&](TOrvoTipoCobranca banco) {
        Choose(banco);
        AddTitle();
        const Text message = ErrorOf([&] { boleto.EnviarBoleto(); });
        EXPECT_EQ(LeftText(message, 11), u"Erro: 0\r\n\r\n");
        return message.substr(11);
    };
    // Has to come before the first use of causeFor, which adds a title. This error carries no
    // heading, so it is read directly.
    EXPECT_EQ(ErrorOf([&] { boleto.EnviarBoleto(); }), u"Lista de Boletos está vazia");
    EXPECT_EQ(causeFor(cobNenhum), u"TBoletoWSClassMetodo Gerar Remessa nao Implementado ");
    EXPECT_EQ(causeFor(cobBradesco), u"TBoletoWSClassMetodo Gerar Remessa nao Implementado ");

    // From here on the settings build up: each step supplies what the previous error asked for, or
    // changes the environment, and the next missing setting must be named. The order of these
    // lines therefore matters.
    const Text missing = u"Configuração não informada: Configuracoes.WebService.";
    EXPECT_EQ(causeFor(cobCaixaEconomica), missing + u"Caixa.Host");
    EXPECT_EQ(causeFor(cobItau), missing + u"Itau.HostOAuth");
    EXPECT_EQ(causeFor(cobBancoDoBrasil), missing + u"BancoBrasil.HostHomologacao");
    // Production has its own pair of hosts, so the same bank now asks for a different setting.
    service.Ambiente = taProducao;
    EXPECT_EQ(causeFor(cobBancoDoBrasil), missing + u"BancoBrasil.HostProducao");
    service.BancoBrasil.HostProducao = u"127.0.0.1";
    EXPECT_EQ(causeFor(cobBancoDoBrasil), missing + u"BancoBrasil.HostOAuthProducao");
    // A value is present but is a full address with scheme and slash, so it is reported as invalid
    // and not as missing.
    service.Caixa.Host = u"https://127.0.0.1/";
    EXPECT_TRUE(Contains(causeFor(cobCaixaEconomica), u"Configuração inválida: Configuracoes.WebService.Caixa.Host"));

    service.Operacao = tpAltera;
    // The production OAuth host is still not set, yet the error is about the operation: an
    // operation that the bank does not support is refused before the settings are looked at.
    EXPECT_EQ(causeFor(cobBancoDoBrasil), u"TOrvoTituloOperação ALTERA_BOLETO nao Implementado para este Banco");
}

TEST_F(Requests, AMissingCredentialIsNamedWhenRead) {
    // Building the object with empty credentials raises nothing; the error comes from the accessor
    // that reads the missing one, and names it.
    const TOAuth oauth(service, u"", u"", u"cobranca");
    EXPECT_EQ(ErrorOf([&] { oauth.ClientID(); }), u"Client_ID não Informado");
    EXPECT_EQ(ErrorOf([&] { oauth.ClientSecret(); }), u"Client_Secret não Informado");
}

}  // namespace
}  // namespace pelmo
