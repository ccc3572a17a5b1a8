/*
 * Registers titles with the loopback servers of three banks and checks the outcome from both
 * sides. Prepare, or Choose with AddFullTitle, fills boleto; EnviarBoleto sends the titles one by
 * one, and TBoletoWS builds a document without sending it. The journal shows what the servers saw,
 * the reply list what the program understood, and the directory what it filed. A refusal by the
 * bank makes EnviarBoleto return false at two of the banks, while at cobCaixaEconomica a refused
 * status raises an error, as a broken exchange does.
 */
#include "platform/files/Files.h"
#include "webservice/Fixtures.h"
#include "webservice/OrvoBoletoWS.h"

namespace pelmo {
namespace {

class LoopbackRegistration : public LoopbackFixture {
protected:
    // The title numbers double as orders to the server: names such as REFUSED or STALL select how
    // it answers that title.
    void Prepare(TOrvoTipoCobranca banco, const Lines& numbers = {u"1"}) {
        Choose(banco);
        for (const Text& number : numbers) AddTitle(number);
    }
    // Discards the result of EnviarBoleto, so a run that returns false without raising gives "(no
    // error)" as well.
    Text Failure() {
        return ErrorOf([&] { boleto.EnviarBoleto(); });
    }

    // Refers to the list inside boleto, so it shows the latest run without being fetched again; a
    // new run starts it afresh.
    TListaRetEnvio& replies = boleto.ListaRetornoWeb;
};

TEST_F(LoopbackRegistration, CaixaAcceptsTheDigestOfEachOperation) {
    Choose(cobCaixaEconomica);
    // The amount is 9,876,543,210 cents, against a 32-bit maximum of 4,294,967,295.
    AddFullTitle().SetValorDocumento(98765432.10_brl);  // more cents than 32 bits hold
    for (const TOperacao operacao : {tpInclui, tpAltera, tpBaixa, tpConsulta}) {
        service.Operacao = operacao;
        EXPECT_TRUE(boleto.EnviarBoleto());
        ASSERT_EQ(replies.Count(), 1);
        EXPECT_EQ(replies[0].Header.Operacao, operacao);
        EXPECT_EQ(replies[0].MsgRetorno, u"Operação efetuada");
    }
    // The first two operations are journalled by document number, the last two by nosso número: 14
    // followed by 12345678 filled with zeros to 15 digits.
    EXPECT_EQ(Journal(), (Lines{u"caixa_maintenance 123", u"caixa_maintenance 123",
                                u"caixa_maintenance 14000000012345678", u"caixa_consultation 14000000012345678"}));
    // All four replies go to the same file name, so one file remains. The request is not filed, as
    // LogRegistro is off.
    EXPECT_EQ(directory.Entries(), Lines{u"123-retorno_registro.xml"});
}

TEST_F(LoopbackRegistration, BancoDoBrasilUsesOneTokenForTheRun) {
    Prepare(cobBancoDoBrasil, {u"1", u"HTTP202", u"GZIP"});
    // Has to be encoded as a form value: sent raw, "&x=" would begin another field and "+" would
    // be read as a space.
    boleto.Cedente.CedenteWS.Scope = u"cobrança registro&x=1+1";
    EXPECT_TRUE(boleto.EnviarBoleto());
    // One token request comes before the three titles, not one for each.
    EXPECT_EQ(Journal(), (Lines{u"/oauth/token cobrança registro&x=1+1", u"banco_do_brasil 1",
                                u"banco_do_brasil HTTP202", u"banco_do_brasil GZIP"}));
    ASSERT_EQ(replies.Count(), 3);
    // Three zeros, the convênio 1234567, then 12345678 filled to ten digits.
    for (const TRetEnvio& reply : replies) EXPECT_EQ(reply.DadosRet.IDBoleto.NossoNum, u"00012345670012345678");
}

TEST_F(LoopbackRegistration, ItauDocument) {
    Choose(cobItau);
    AddFullTitle();
    // Adds the request file and the ret file, whose name takes day, month, year, hour and minute
    // from the stopped clock: 15/03/24 10:20 gives 1503241020.
    boleto.Configuracoes.Arquivos.LogRegistro = true;
    EXPECT_TRUE(boleto.EnviarBoleto());
    EXPECT_EQ(Journal(), (Lines{u"/identity/connect/token cobranca", u"itau 123"}));
    EXPECT_EQ(replies[0].DadosRet.TituloRet.Sacado.NomeSacado, u"João D'Ávila & <Filhos>");
    EXPECT_EQ(directory.Entries(),
              (Lines{u"123-registro_boleto.xml", u"123-retorno_registro.xml", u"ret1503241020.txt"}));
    EXPECT_EQ(
        ReadAllBytes(directory / u"123-registro_boleto.xml"),
        R"({"tipo_ambiente":2,"tipo_registro":1,"tipo_cobranca":1,"tipo_produto":"00006","subproduto":"00008",)"
        R"("beneficiario":{"cpf_cnpj_beneficiario":"12345678000195","agencia_beneficiario":"1234",)"
        R"("conta_beneficiario":"56789","digito_verificador_conta_beneficiario":"0"},)"
        R"("debito":{"agencia_debito":"","conta_debito":"","digito_verificador_conta_debito":""},)"
        R"("identificador_titulo_empresa":"123","uso_banco":"","titulo_aceite":"N",)"
        R"("pagador":{"cpf_cnpj_pagador":"52998224725","nome_pagador":"Jo\u00e3o D'\u00c1vila & <Filhos>",)"
        R"("logradouro_pagador":"Rua das Flores, 10","bairro_pagador":"Centro","cidade_pagador":"S\u00e3o Paulo",)"
        R"("uf_pagador":"SP","cep_pagador":"01310100","grupo_email_pagador":[{"email_pagador":"joao@example.com"}]},)"
        R"("sacador_avalista":{"cpf_cnpj_sacador_avalista":"11222333000181",)"
        R"("nome_sacador_avalista":"Aval \"Forte\"","logradouro_sacador_avalista":"","bairro_sacador_avalista":"",)"
        R"("cidade_sacador_avalista":"","uf_sacador_avalista":"","cep_sacador_avalista":""},)"
        R"("tipo_carteira_titulo":"109","moeda":{"codigo_moeda_cnab":"09","quantidade_moeda":""},)"
        R"("nosso_numero":"12345678","digito_verificador_nosso_numero":"4","codigo_barras":"",)"
        R"("data_vencimento":"2021-03-15","valor_cobrado":"00000000000015000","seu_numero":"S-9","especie":"DM",)"
        R"("data_emissao":"2021-03-01","data_limite_pagamento":"","tipo_pagamento":3,)"
        R"("indicador_pagamento_parcial":true,"quantidade_pagamento_parcial":2,"quantidade_parcelas":0,)"
        R"("instrucao_cobranca_1":"06","quantidade_dias_1":"10","data_instrucao_1":"",)"
        R"("instrucao_cobranca_2":"82","quantidade_dias_2":"05","data_instrucao_2":"",)"
        R"("instrucao_cobranca_3":"09","quantidade_dias_3":"","data_instrucao_3":"",)"
        R"("valor_abatimento":"00000000000000005",)"
        R"("juros":{"tipo_juros":3,"data_juros":"2021-03-16","percentual_juros":"000000250000"},)"
        R"("multa":{"tipo_multa":2,"data_multa":"2021-03-17","percentual_multa":"000000200000"},)"
        R"("grupo_desconto":[{"tipo_desconto":1,"data_desconto":"2021-03-05","valor_desconto":"00000000000001000"},)"
        R"({"tipo_desconto":2,"data_desconto":"2021-03-10","percentual_desconto":"000000150000"}],)"
        R"("recebimento_divergente":{"tipo_autorizacao_recebimento":"2","tipo_valor_percentual_recebimento":"V",)"
        R"("valor_minimo_recebimento":"00000000000005000","percentual_minimo_recebimento":"000000000000",)"
        R"("valor_maximo_recebimento":"00000000000020000","percentual_maximo_recebimento":"000000000000"}})");
}

TEST_F(LoopbackRegistration, ItauTakesAllEightDigitsWhenTheCheckDigitFollowsThem) {
    Prepare(cobItau);
    // Makes room for the ninth digit, which the setter is then given.
    boleto.Banco.SetTamanhoMaximoNossoNum(9);
    // The ninth digit is sent as the check digit as it stands; for the same eight digits without
    // it, ItauDocument expects a 4.
    boleto.ListadeBoletos[0].SetNossoNumero(u"123456789");
    TBoletoWS run(boleto);
    run.GerarRemessa();
    EXPECT_TRUE(Contains(run.BoletoWSClass().DadosMsg(),
                         uR"("nosso_numero":"12345678","digito_verificador_nosso_numero":"9")"));
}

// Itaú's nosso número has eight digits, which a ninth may follow as its check digit. Zeros in front are no digits of
// it; any other excess would register a number that no slip carries.
TEST_F(LoopbackRegistration, ItauSendsNoLongerNossoNumero) {
    Prepare(cobItau);
    boleto.Banco.SetTamanhoMaximoNossoNum(10);
    // Ten characters: without the zero in front, eight digits and the check digit 9 remain.
    boleto.ListadeBoletos[0].SetNossoNumero(u"0123456789");
    TBoletoWS run(boleto);
    run.GerarRemessa();
    EXPECT_TRUE(Contains(run.BoletoWSClass().DadosMsg(),
                         uR"("nosso_numero":"12345678","digito_verificador_nosso_numero":"9")"));

    // Ten digits with no zero in front cannot be shortened without changing the number, so the
    // document is refused.
    boleto.ListadeBoletos[0].SetNossoNumero(u"1987654321");
    EXPECT_TRUE(Contains(ErrorOf([&] { TBoletoWS(boleto).GerarRemessa(); }), u"NossoNumero"));
}

// Itaú's account has five digits. One stored under another bank goes without its extra zeros, or not at all.
TEST_F(LoopbackRegistration, ItauSendsNoAccountOtherThanTheBeneficiarys) {
    Prepare(cobItau);
    // The account is set while the other bank is chosen and so gets that bank's width of 12.
    // Switching back does not refit it, and the zeros must be removed when the document is built.
    boleto.Banco.SetTipoCobranca(cobBancoDoBrasil);
    boleto.Cedente.SetConta(u"56789");
    boleto.Banco.SetTipoCobranca(cobItau);
    TBoletoWS run(boleto);
    run.GerarRemessa();
    EXPECT_TRUE(
        Contains(run.BoletoWSClass().DadosMsg(), uR"("agencia_beneficiario":"1234","conta_beneficiario":"56789")"));

    boleto.Banco.SetTipoCobranca(cobBancoDoBrasil);
    // Seven digits remain without the zeros. Keeping the last five would give 56789, the valid
    // account used above, so the document has to be refused instead.
    boleto.Cedente.SetConta(u"1256789");
    boleto.Banco.SetTipoCobranca(cobItau);
    EXPECT_TRUE(Contains(ErrorOf([&] { TBoletoWS(boleto).GerarRemessa(); }),
                         u"O campo Conta (5 dígitos) não comporta o valor 000001256789"));
}

TEST_F(LoopbackRegistration, ItauFixedChargesAndWhatItCannotBeSent) {
    Choose(cobItau);
    TOrvoTitulo& titulo = AddFullTitle();
    // The same figures now count as money: interest of 2.5 becomes 250 cents a day, and the fine
    // of 2 becomes 200 cents. The first discount, without its date, is sent as its kind alone; the
    // second, without an amount, is left out.
    titulo.CodigoMoraJuros = cjValorDia;
    titulo.MultaValorFixo = true;
    titulo.DataDesconto = {};
    titulo.ValorDesconto2 = {};
    // Used again for the documents below: each GerarRemessa reads the title afresh, so changes
    // made in between take effect.
    TBoletoWS run(boleto);
    run.GerarRemessa();
    EXPECT_TRUE(Contains(run.BoletoWSClass().DadosMsg(),
                         uR"({"tipo_juros":1,"data_juros":"2021-03-16","valor_juros":"00000000000000250"},)"
                         uR"("multa":{"tipo_multa":1,"data_multa":"2021-03-17","valor_multa":"00000000000000200"},)"
                         uR"("grupo_desconto":[{"tipo_desconto":1}],)"));

    // The protest goes as Itaú's instruction in the first free place: 81 calendar days, 82 working days.
    titulo.CodigoNegativacao = cnProtestarCorrido;
    // With the first two places taken, the protest moves to the third, with the 5 days set by
    // AddFullTitle.
    titulo.Instrucao2 = u"0705";
    titulo.Instrucao3 = u"";
    run.GerarRemessa();
    EXPECT_TRUE(Contains(run.BoletoWSClass().DadosMsg(),
                         uR"("instrucao_cobranca_3":"81","quantidade_dias_3":"05","data_instrucao_3":"")"));
    // Now no place is free, and the title is refused rather than sent without its protest.
    titulo.Instrucao3 = u"0910";
    EXPECT_TRUE(Contains(Failure(), titulo.Identificacao() + u": o protesto vai numa instrução ao Itaú"));
    // Without a protest the third instruction goes out as the title's own, 0910 giving code 09 and
    // 10 days.
    titulo.CodigoNegativacao = cnNaoProtestar;
    EXPECT_TRUE(Contains(run.GerarRemessa() + run.BoletoWSClass().DadosMsg(),
                         uR"("instrucao_cobranca_3":"09","quantidade_dias_3":"10")"));

    // Interest: none without an amount; a kind that Itaú has no code for is refused.
    titulo.ValorMoraJuros = {};
    run.GerarRemessa();
    EXPECT_TRUE(Contains(run.BoletoWSClass().DadosMsg(), uR"("juros":{"tipo_juros":5},)"));
    titulo.ValorMoraJuros = 0.41_brl;
    titulo.CodigoMoraJuros = cjValorMensal;
    EXPECT_TRUE(Contains(Failure(), titulo.Identificacao() + u": CodigoMoraJuros cjValorMensal não é aceito"));
    // Back to an accepted kind, or each document below would be refused for its interest.
    titulo.CodigoMoraJuros = cjValorDia;

    const std::pair<TTipo_Pagamento, TextView> autorizacoes[] = {{tpAceita_Qualquer_Valor, u"1"},
                                                                 {tpAceita_Valores_entre_Minimo_Maximo, u"2"},
                                                                 {tpNao_Aceita_Valor_Divergente, u"3"},
                                                                 {tpSomente_Valor_Minimo, u"4"}};
    // The closing quote is part of the text searched for, so a longer code that starts with the
    // same digit would not match.
    for (const auto& [tipo, codigo] : autorizacoes) {
        titulo.TipoPagamento = tipo;
        run.GerarRemessa();
        EXPECT_TRUE(Contains(run.BoletoWSClass().DadosMsg(), uR"("tipo_autorizacao_recebimento":")" + codigo + u"\""));
    }

    titulo.ValorAbatimento = Currency::FromCents(-1);
    EXPECT_TRUE(Contains(Failure(), u"Valor inválido para o campo valor_abatimento"));
    // The negative abatimento is still in place, so this message also shows that the operation is
    // checked before the amounts.
    service.Operacao = tpBaixa;
    EXPECT_TRUE(Contains(Failure(), u"TOrvoTituloOperação BAIXA_BOLETO nao Implementado para este Banco"));
}

TEST_F(LoopbackRegistration, ATokenIsRenewedWhenItExpires) {
    // Returns how many requests reached the server at the given moment: 0 means the token in hand
    // was used again. It moves the shared clock, which the fixture resets when the test ends.
    const auto requestsAt = [](TOAuth& oauth, TDateTime moment) {
        oauth.URL = u"https://" + Host() + u"/oauth/token";
        FixedClock() = moment;
        EXPECT_TRUE(oauth.GerarToken());
        return Journal().size();
    };
    const TDateTime start = Now();
    TOAuth forAnHour(service, u"client", kPassword, u"cobranca");
    // The token lasts 3600 seconds: it still serves at 3599 and is fetched again at exactly 3600.
    EXPECT_EQ(requestsAt(forAnHour, start), 1u);
    EXPECT_EQ(requestsAt(forAnHour, start.AddSeconds(3599)), 0u);
    EXPECT_EQ(requestsAt(forAnHour, start.AddSeconds(3600)), 1u);

    // A token that comes without a lifetime is not kept, so two calls at the same moment make two
    // requests.
    TOAuth forOneUse(service, u"no-expiry", kPassword, u"cobranca");
    EXPECT_EQ(requestsAt(forOneUse, start) + requestsAt(forOneUse, start), 2u);
}

TEST_F(LoopbackRegistration, TokenFailuresQuoteNoSecretAndSendNoTitle) {
    const Text refused = u"TBoletoW_BancoBrasilErro ao gerar token de Autenticação: ";
    // Erro stays 0 where the exchange itself succeeded and the answer was the problem. The ***
    // stands where the server's text repeated a secret.
    const std::pair<TextView, Text> cases[] = {
        {u"unknown", u"Erro: 0\r\nHTTP_Code=401\r\n" + refused + u"HTTP_Code=401 Erro=invalid_client ***"},
        {u"bad-scope", u"Erro: 0\r\nHTTP_Code=400\r\n" + refused + u"HTTP_Code=400 Erro=invalid_scope"},
        {u"no-token", u"Erro: 0\r\nHTTP_Code=200\r\n" + refused + u"HTTP_Code=200 Erro=Resposta sem access_token"},
        {u"cut-short",
         u"Erro: 0\r\nHTTP_Code=200\r\nFalha na Autenticação: A resposta não é um objeto JSON (HTTP_Code=200)"},
        {u"injector", u"Erro: 0\r\nHTTP_Code=0\r\nQuebra de linha não permitida em cabeçalho Authorization"},
    };
    Prepare(cobBancoDoBrasil);
    for (const auto& [client, message] : cases) {
        boleto.Cedente.CedenteWS.ClientID = client;
        EXPECT_EQ(Failure(), message);
        // Every case reaches the token address, the last included, and none goes on to the title.
        EXPECT_EQ(Journal(), Lines{u"/oauth/token cobranca"});
    }
    // Found before any exchange, so the line for the status is empty instead of reading
    // HTTP_Code=0.
    boleto.Cedente.CedenteWS.Scope.clear();
    EXPECT_EQ(Failure(), u"Erro: 0\r\n\r\nFalha na Autenticação: Scope não Informado");
}

TEST_F(LoopbackRegistration, AFailedTokenGivesTheLibrarysCodeAndTheLastStatusAtEveryBank) {
    // Keeps the wait for the silent server short.
    service.TimeOut = std::chrono::seconds(1);
    // Erro is the transfer library's code, 28 when time runs out and 52 when the server hangs up
    // without a reply. HTTP_Code is 0 until a status has arrived, and keeps it when only the body
    // is unusable, as with 200 and 500 here.
    const std::pair<TextView, TextView> cases[] = {
        {u"silent", u"Erro: 28\r\nHTTP_Code=0\r\nFalha na Autenticação: Falha na comunicação: "},
        {u"hang-up", u"Erro: 52\r\nHTTP_Code=0\r\nFalha na Autenticação: Falha na comunicação: "},
        {u"garbage", u"Erro: 0\r\nHTTP_Code=200\r\nFalha na Autenticação: A resposta não é um objeto JSON"},
        {u"failing", u"Erro: 0\r\nHTTP_Code=500\r\nFalha na Autenticação: A resposta não é um objeto JSON"},
    };
    for (const TOrvoTipoCobranca banco : {cobBancoDoBrasil, cobItau}) {
        // Empties the list again, so each bank is tried with a single title.
        Prepare(banco);
        for (const auto& [client, message] : cases) {
            SCOPED_TRACE(ToUtf8(client));
            boleto.Cedente.CedenteWS.ClientID = client;
            const Text failure = Failure();
            // Compares the beginning only, because some messages go on with further detail.
            EXPECT_TRUE(failure.starts_with(message)) << ToUtf8(failure);
            EXPECT_EQ(replies.Count(), 0);
        }
    }
}

TEST_F(LoopbackRegistration, AReplyCutInItsHeaderIsABrokenExchange) {
    // The status 200 has already arrived, but the header never ends. That must not pass for a
    // success with an empty body, so nothing is recorded or filed.
    Prepare(cobCaixaEconomica, {u"CUT_HEADERS"});
    EXPECT_EQ(Failure(),
              u"Erro: 18\r\nHTTP_Code=200\r\n"
              u"Falha na comunicação: a conexão terminou no meio do cabeçalho da resposta");
    EXPECT_EQ(replies.Count(), 0);
    EXPECT_EQ(directory.Entries(), Lines{});
}

TEST_F(LoopbackRegistration, ARefusalInMidRunIsNotHiddenByALaterSuccess) {
    // The refusal sits between titles that follow and precede it: the run goes on to the end and
    // keeps all four replies, yet its result is false.
    Prepare(cobItau, {u"1", u"REFUSED", u"HTTP203", u"QUOTING"});
    boleto.Configuracoes.Arquivos.LogRegistro = true;
    EXPECT_FALSE(boleto.EnviarBoleto());
    ASSERT_EQ(replies.Count(), 4);
    EXPECT_EQ(replies[1].CodRetorno, u"422");
    EXPECT_EQ(replies[1].OriRetorno, u"No ['***']") << "the bank quoted the token";
    EXPECT_EQ(replies[3].MsgRetorno, u"No ['***']") << "and did so with status 200";

    Lines replyFiles;
    // Reads every file, the request and log files included. Both texts searched for are ASCII, so
    // they read the same whichever encoding a file has.
    for (const Text& name : directory.Entries()) {
        const Text content = FromAnsi(ReadAllBytes(directory / name));
        EXPECT_FALSE(Contains(content, u"token-") || Contains(content, kPassword));
        if (Contains(name, u"retorno")) replyFiles.push_back(name);
    }
    // The refused title and HTTP203 leave no reply file, although both have a record.
    EXPECT_EQ(replyFiles, (Lines{u"1-retorno_registro.xml", u"QUOTING-retorno_registro.xml"}));
}

// A refusal whose reply is no bank's, such as a server's error page, still says in its record what it was.
TEST_F(LoopbackRegistration, ARefusalThatTheBanksReaderCannotTellGivesItsStatus) {
    for (const TOrvoTipoCobranca banco : {cobBancoDoBrasil, cobItau}) {
        Prepare(banco, {u"ERROR_PAGE", u"1"});
        // At these two banks a refused status does not stop the run, so the second title is still
        // sent.
        EXPECT_FALSE(boleto.EnviarBoleto());
        ASSERT_EQ(replies.Count(), 2);
        EXPECT_EQ(replies[0].MsgRetorno, u"HTTP_Code=500");
        EXPECT_EQ(replies[1].MsgRetorno, u"");  // the title that went in keeps the bank's own reply
    }
}

// Itaú refuses with status 200 too; and a refused status keeps the bank's own words beside it.
TEST_F(LoopbackRegistration, WhatTheBankSaidOfARefusalReachesTheRecord) {
    Prepare(cobItau, {u"REFUSED_200", u"MESSAGE_500", u"1"});
    EXPECT_FALSE(boleto.EnviarBoleto());
    ASSERT_EQ(replies.Count(), 3);
    // This code comes from the body, as the HTTP status was 200.
    EXPECT_EQ(replies[0].CodRetorno, u"400");
    EXPECT_EQ(replies[0].OriRetorno, u"Erro de validação");
    ASSERT_EQ(replies[0].ListaRejeicao.Count(), 1);
    EXPECT_EQ(replies[0].ListaRejeicao[0].Campo, u"cep_pagador");
    EXPECT_EQ(replies[0].ListaRejeicao[0].Mensagem, u"CEP inválido");
    // A refusal fills no data of the title, so it cannot be mistaken for a registration.
    EXPECT_EQ(replies[0].DadosRet.TituloRet.Sacado.NomeSacado, u"");
    // This bank's words and the HTTP status go to separate fields, so neither overwrites the
    // other.
    EXPECT_EQ(replies[1].OriRetorno, u"Serviço indisponível");
    EXPECT_EQ(replies[1].MsgRetorno, u"HTTP_Code=500");
    EXPECT_EQ(replies[2].CodRetorno, u"");

    // Here the fault's code fills CodRetorno, while status and words share MsgRetorno.
    Prepare(cobBancoDoBrasil, {u"FAULT"});
    EXPECT_FALSE(boleto.EnviarBoleto());
    ASSERT_EQ(replies.Count(), 1);
    EXPECT_EQ(replies[0].CodRetorno, u"soapenv:Server");
    EXPECT_EQ(replies[0].MsgRetorno, u"HTTP_Code=500 Convênio não encontrado");
}

// Caixa's refused status ends the run, in the service's own words; a title refused before its exchange is told
// without the status of the one before it.
TEST_F(LoopbackRegistration, ARefusalSaysWhatTheServiceSaid) {
    Prepare(cobCaixaEconomica, {u"FAULT"});
    EXPECT_TRUE(Contains(Failure(), u"O servidor respondeu com o status HTTP 500: Convênio não encontrado"));
    Prepare(cobCaixaEconomica, {u"1", u"2"});
    // The one change to the second title, a name of 70 characters, has it refused before it is
    // sent.
    boleto.ListadeBoletos[1].Sacado.NomeSacado = Text(70, u'N');
    const Text failure = Failure();
    EXPECT_TRUE(failure.starts_with(u"Erro: 0\r\n\r\nTítulo 2 (nosso número ")) << ToUtf8(failure);
}

TEST_F(LoopbackRegistration, AtCaixaARefusedStatusEndsTheRun) {
    // A redirect counts as a refusal and is not followed: the journal shows a single request for
    // it.
    for (const auto& [number, status] : {std::pair{u"REFUSED", u"422"}, {u"REDIRECT", u"307"}}) {
        Prepare(cobCaixaEconomica, {u"1", number, u"3"});
        EXPECT_EQ(Failure(),
                  Text(u"Erro: 0\r\nHTTP_Code=") + status + u"\r\nO servidor respondeu com o status HTTP " + status);
        // The third title is never sent, and the reply list keeps the first one alone.
        EXPECT_EQ(Journal(), (Lines{u"caixa_maintenance 1", Text(u"caixa_maintenance ") + number}));
        EXPECT_EQ(replies.Count(), 1);
    }
}

TEST_F(LoopbackRegistration, AReplyThatCannotBeFiledIsStillRecorded) {
    Prepare(cobCaixaEconomica);
    // This directory does not exist, so filing fails after the bank has accepted the title. The
    // record has to survive, as it holds the number the bank gave.
    boleto.Configuracoes.Arquivos.PathGravarRegistro = directory / u"missing";
    EXPECT_TRUE(Contains(Failure(), u"Erro: 0\r\nHTTP_Code=200\r\nO arquivo \""));
    ASSERT_EQ(replies.Count(), 1);
    EXPECT_EQ(replies[0].DadosRet.IDBoleto.NossoNum, u"14000000012345678");
}

TEST_F(LoopbackRegistration, MisbehavingServers) {
    Prepare(cobCaixaEconomica, {u"GARBAGE"});
    // An unreadable reply with a good status is no refusal: the run succeeds, the code stays empty
    // and the bytes are filed unchanged.
    EXPECT_TRUE(boleto.EnviarBoleto());
    EXPECT_EQ(replies[0].CodRetorno, u"");
    // The length is given because the zero byte would otherwise end the string after four
    // characters.
    EXPECT_EQ(ReadAllBytes(directory / u"GARBAGE-retorno_registro.xml"), std::string("<a {\0\xff\xfe", 7));

    // The client stops receiving once the reply passes its limit; the status had arrived by then.
    Prepare(cobCaixaEconomica, {u"BOMB"});
    EXPECT_EQ(Failure(), u"Erro: 23\r\nHTTP_Code=200\r\nA resposta do servidor excede o tamanho máximo");

    Prepare(cobCaixaEconomica, {u"STALL"});
    // Set last, since it stays in force for every later run of the test.
    service.TimeOut = std::chrono::seconds(1);
    EXPECT_TRUE(Contains(Failure(), u"Erro: 28\r\nHTTP_Code=0\r\nFalha na comunicação: "));
}

TEST_F(LoopbackRegistration, NothingIsSentToAnUntrustedOrMisnamedServer) {
    Prepare(cobCaixaEconomica);
    // The same server and port under another name, so the certificate's name is all that fails to
    // match.
    service.Caixa.Host = u"localhost:" + IntToStr(Port("HTTPS"));
    EXPECT_TRUE(Contains(Failure(), u"Erro: 60\r\nHTTP_Code=0\r\n"));

    // Restores the right name, so the next failure can come from the absent CA file alone.
    service.Caixa.Host = Host();
    service.ArquivoCA.clear();
    EXPECT_TRUE(Contains(Failure(), u"Erro: 60\r\nHTTP_Code=0\r\n"));
    // Choosing a bank does not bring the CA file back. Here the failure already comes with the
    // token request, hence the other wording.
    Prepare(cobItau);
    EXPECT_TRUE(Contains(Failure(), u"Falha na Autenticação: Falha na comunicação: SSL certificate problem"));
    // No attempt got past the TLS handshake, so no server saw a request.
    EXPECT_EQ(Journal(), Lines{});
}

TEST_F(LoopbackRegistration, ThroughAProxyWithAClientCertificate) {
    Prepare(cobCaixaEconomica);
    service.ProxyHost = u"127.0.0.1";
    service.ProxyPort = Port("PROXY");
    service.ProxyUser = u"proxy";
    // One password serves both the proxy login and the client certificate.
    service.ProxyPass = service.Senha = kPassword;
    // The first certificate is used without a separate key file; the second names its key in a
    // file of its own.
    for (const auto& [certificate, key] :
         {std::pair{u"client.pfx", Text()}, {u"client.pem", Certificate(u"client.key")}}) {
        service.ArquivoCertificado = Certificate(certificate);
        service.ArquivoChavePrivada = key;
        EXPECT_TRUE(boleto.EnviarBoleto());
        // The order shows the path: through the proxy, then the certificate shown to the server,
        // then the title.
        EXPECT_EQ(Journal(), (Lines{u"proxy", u"certificate beneficiary", u"caixa_maintenance 1"}));
    }
}

}  // namespace
}  // namespace pelmo
