/*
 * Feeds canned bank replies to the three readers (Caixa, Banco do Brasil, Itaú) and compares the
 * record each leaves in the boleto's list of web returns. A test hands text to the fixture's
 * reading helper, which empties the list, runs one reader and returns the first record; the Caixa
 * and Banco do Brasil texts are wrapped in a SOAP envelope first, while Itaú's are plain JSON.
 * Sample values differ from field to field, so that a value stored in the wrong place shows up.
 * The later tests cover content that does not convert, refusals, texts that are no reply at all,
 * and the conversion between enumerations and their texts.
 */
#include "webservice/Fixtures.h"
#include "webservice/OrvoBoletoConversao.h"
#include "webservice/clients/OrvoBoletoRet_BancoBrasil.h"
#include "webservice/clients/OrvoBoletoRet_Caixa.h"
#include "webservice/clients/OrvoBoletoRet_Itau.h"

namespace pelmo {
namespace {

// Holds the boleto that the readers write into and the outcome of the last reading, so a test can
// check both the record and whether the reading reached its end.
class Replies : public ::testing::Test {
protected:
    // The returned reference points into the boleto's list, which the next call empties: finish
    // with one reply before reading another. The reader itself is local and gone by then, so what
    // the tests see is what it stored in the boleto.
    template <typename Reader>
    const TRetEnvio& Read(std::string reply, bool success = true) {
        // Without this a second call in the same test would return the first reply's record, since
        // index 0 is what is handed back.
        boleto.ListaRetornoWeb.Clear();
        Reader reader(boleto);
        reader.RetWS = std::move(reply);
        reader.SucessResponse = success;
        complete = reader.LerRetorno();
        // Relies on the reader having added a record even when the reading failed; the tests of
        // broken replies depend on that.
        return boleto.ListaRetornoWeb[0];
    }

    TOrvoBoleto boleto;
    // What LerRetorno answered in the last call of Read: false when the reading stopped before its
    // end.
    bool complete = false;
};

// The declaration names no encoding, so a body in ANSI comes with nothing in the text that says
// so. Only the prefix s is declared here, and prefixes such as m or sibar_base in the bodies stay
// undeclared.
std::string Envelope(const std::string& body) {
    return "<?xml version='1.0'?><s:Envelope xmlns:s='urn:soap'><s:Body>" + body + "</s:Body></s:Envelope>";
}

// COD_RETORNO and ORIGEM_RETORNO occur twice, directly in the output and again in
// CONTROLE_NEGOCIAL. The outer pair 00/BROKER must reach the record and the inner pair 1/SIGCB its
// business control, so a search by name through the whole text would mix them up.
TEST_F(Replies, CaixaInclusion) {
    const TRetEnvio& reply = Read<TRetornoEnvio_Caixa>(Envelope(R"(<m:SERVICO_SAIDA><sibar_base:HEADER>
        <VERSAO>1.2</VERSAO><AUTENTICACAO>abc=</AUTENTICACAO><USUARIO_SERVICO>SERV</USUARIO_SERVICO>
        <USUARIO>ana</USUARIO><OPERACAO>altera_boleto</OPERACAO><INDICE>3</INDICE><SISTEMA_ORIGEM>SIGCB</SISTEMA_ORIGEM>
        <UNIDADE>0123</UNIDADE><IDENTIFICADOR_ORIGEM>10.0.0.1</IDENTIFICADOR_ORIGEM>
        <DATA_HORA>20210301235958</DATA_HORA><ID_PROCESSO>77</ID_PROCESSO></sibar_base:HEADER>
        <COD_RETORNO>00</COD_RETORNO><ORIGEM_RETORNO>BROKER</ORIGEM_RETORNO>
        <MSG_RETORNO>Opera&#231;ão 1 &lt; 2 &amp; fim</MSG_RETORNO>
        <DADOS><EXCECAO>nenhuma</EXCECAO><CONTROLE_NEGOCIAL><ORIGEM_RETORNO>SIGCB</ORIGEM_RETORNO>
        <COD_RETORNO>1</COD_RETORNO><NSU>42</NSU><MENSAGENS><RETORNO>(38) JA CADASTRADO</RETORNO></MENSAGENS>
        </CONTROLE_NEGOCIAL><COMPROVANTE><DATA>2021-03-02</DATA><HORA>10:11:12</HORA></COMPROVANTE>
        <ALTERA_BOLETO><CODIGO_BARRAS>104</CODIGO_BARRAS><LINHA_DIGITAVEL>1049</LINHA_DIGITAVEL>
        <NOSSO_NUMERO>14001</NOSSO_NUMERO><URL>https://b.example/?a=1&amp;b=2</URL></ALTERA_BOLETO>
        </DADOS></m:SERVICO_SAIDA>)"));
    EXPECT_TRUE(complete);
    // The ç comes from the character reference &#231; while the letters after it are written
    // directly; both must end as the same kind of text, with &lt; and &amp; decoded too.
    EXPECT_EQ((Lines{reply.CodRetorno, reply.OriRetorno, reply.MsgRetorno}),
              (Lines{u"00", u"BROKER", u"Operação 1 < 2 & fim"}));

    const THeader& header = reply.Header;
    EXPECT_EQ((Lines{header.Versao, header.Autenticacao, header.Usuario_Servico, header.Usuario, header.Sistema_Origem,
                     header.Id_Origem, header.Id_Processo}),
              (Lines{u"1.2", u"abc=", u"SERV", u"ana", u"SIGCB", u"10.0.0.1", u"77"}));
    // The operation matches although the reply writes it in lower case, and UNIDADE 0123 becomes
    // the number 123, losing its leading zero.
    EXPECT_EQ(std::tuple(header.Operacao, header.Indice, header.Agencia), std::tuple(tpAltera, 3, 123));
    // Fourteen digits without separators: 20210301 is the date and 235958 the time, 23:59:58.
    EXPECT_EQ(header.Data_Hora, EncodeDate(2021, 3, 1).AtTime(23, 59, 58));

    const TDadosRet& dados = reply.DadosRet;
    const TControleNegocial& control = dados.ControleNegocial;
    EXPECT_EQ((Lines{dados.Excecao, control.OriRetorno, control.CodRetorno, control.NSU, control.Retorno}),
              (Lines{u"nenhuma", u"SIGCB", u"1", u"42", u"(38) JA CADASTRADO"}));
    // The receipt's date is converted, while its time stays the text that the bank sent.
    EXPECT_EQ(dados.Comprovante.Data, EncodeDate(2021, 3, 2));
    EXPECT_EQ(dados.Comprovante.Hora, u"10:11:12");
    EXPECT_EQ((Lines{dados.IDBoleto.CodBarras, dados.IDBoleto.LinhaDig, dados.IDBoleto.NossoNum, dados.IDBoleto.URL}),
              (Lines{u"104", u"1049", u"14001", u"https://b.example/?a=1&b=2"}));
}

TEST_F(Replies, CaixaConsultation) {
    // Binds to a part of the record in the boleto's list, so it stays valid for the rest of the
    // test, which reads no other reply.
    const TTituloRet& t = Read<TRetornoEnvio_Caixa>(Envelope(R"(<DADOS><CONSULTA_BOLETO><TITULO>
        <NUMERO_DOCUMENTO>123</NUMERO_DOCUMENTO><DATA_VENCIMENTO>2021-03-15</DATA_VENCIMENTO><VALOR>150.10</VALOR>
        <TIPO_ESPECIE>02</TIPO_ESPECIE><FLAG_ACEITE>N</FLAG_ACEITE><DATA_EMISSAO>2021-03-01</DATA_EMISSAO>
        <JUROS_MORA><TIPO>TAXA_MENSAL</TIPO><DATA>2021-03-16</DATA><VALOR>9</VALOR><PERCENTUAL>2.5</PERCENTUAL>
        </JUROS_MORA><VALOR_ABATIMENTO>0.05</VALOR_ABATIMENTO>
        <POS_VENCIMENTO><ACAO>DEVOLVER</ACAO><NUMERO_DIAS>005</NUMERO_DIAS></POS_VENCIMENTO>
        <CODIGO_MOEDA>09</CODIGO_MOEDA><PAGADOR><CPF>52998224725</CPF><NOME>JOAO</NOME><ENDERECO>
        <LOGRADOURO>RUA</LOGRADOURO><BAIRRO>SE</BAIRRO><CIDADE>ITU</CIDADE><UF>SP</UF><CEP>13300000</CEP></ENDERECO>
        </PAGADOR><SACADOR_AVALISTA><CNPJ>11222333000181</CNPJ><RAZAO_SOCIAL>AVAL</RAZAO_SOCIAL></SACADOR_AVALISTA>
        <MULTA><DATA>2021-03-17</DATA><VALOR>0.00</VALOR><PERCENTUAL>2.25</PERCENTUAL></MULTA>
        <DESCONTOS><DESCONTO><DATA>2021-03-05</DATA><VALOR>10.00</VALOR></DESCONTO>
        <DESCONTO><DATA>2021-03-10</DATA><VALOR>4.00</VALOR></DESCONTO></DESCONTOS>
        <VALOR_IOF>0.38</VALOR_IOF><IDENTIFICACAO_EMPRESA>123/EMPRESA</IDENTIFICACAO_EMPRESA>
        <FICHA_COMPENSACAO><MENSAGENS><MENSAGEM>um</MENSAGEM><MENSAGEM>dois</MENSAGEM></MENSAGENS></FICHA_COMPENSACAO>
        <RECIBO_PAGADOR><MENSAGENS><MENSAGEM>a</MENSAGEM><MENSAGEM>b</MENSAGEM></MENSAGENS></RECIBO_PAGADOR>
        <PAGAMENTO><QUANTIDADE_PERMITIDA>2</QUANTIDADE_PERMITIDA><TIPO>SOMENTE_VALOR_MINIMO</TIPO>
        <VALOR_MINIMO>50</VALOR_MINIMO><VALOR_MAXIMO>200</VALOR_MAXIMO><PERCENTUAL_MINIMO>1</PERCENTUAL_MINIMO>
        <PERCENTUAL_MAXIMO>99</PERCENTUAL_MAXIMO></PAGAMENTO>
        <CODIGO_BARRAS>104</CODIGO_BARRAS><LINHA_DIGITAVEL>1049</LINHA_DIGITAVEL><URL>u</URL>
        </TITULO></CONSULTA_BOLETO></DADOS>)"))
                              .DadosRet.TituloRet;
    const auto march = [](int day) { return EncodeDate(2021, 3, day); };
    // NUMERO_DOCUMENTO holds 123, yet the expected number is 123/EMPRESA, the content of
    // IDENTIFICACAO_EMPRESA. The currency 09 loses its zero, while the kind 02 keeps it.
    EXPECT_EQ((Lines{t.NumeroDocumento, t.EspecieDoc, t.EspecieMod, t.CodBarras, t.LinhaDig, t.URL}),
              (Lines{u"123/EMPRESA", u"02", u"9", u"104", u"1049", u"u"}));
    EXPECT_EQ(
        (std::vector{t.Vencimento, t.DataDocumento, t.DataMoraJuros, t.DataMulta, t.DataDesconto, t.DataDesconto2}),
        (std::vector{march(15), march(1), march(16), march(17), march(5), march(10)}));
    // JUROS_MORA carries both VALOR 9 and PERCENTUAL 2.5; with the type TAXA_MENSAL the interest
    // must be 2.5, the percentage.
    EXPECT_EQ((std::vector{t.ValorDocumento, t.ValorMoraJuros, t.ValorAbatimento, t.ValorDesconto, t.ValorDesconto2,
                           t.ValorIOF, t.ValorMinPagamento, t.ValorMaxPagamento, t.PercentualMinPagamento,
                           t.PercentualMaxPagamento}),
              (std::vector{150.10_brl, 2.5_brl, 0.05_brl, 10_brl, 4_brl, 0.38_brl, 50_brl, 200_brl, 1_brl, 99_brl}));
    // DEVOLVER gives "do not protest" even with five days beside it. The fine has VALOR 0.00 and
    // PERCENTUAL 2.25, so it is classed as a percentage; the discount has just a VALOR, so it is a
    // fixed amount.
    EXPECT_EQ(
        std::tuple(t.Aceite, t.CodigoMoraJuros, t.CodigoNegativacao, t.CodigoMulta, t.CodigoDesconto, t.TipoPagamento),
        std::tuple(atNao, cjTaxaMensal, cnNaoProtestar, cmPercentual, cdValorFixo, tpSomente_Valor_Minimo));
    // 2.25 has an exact binary form, so the comparison needs no tolerance.
    EXPECT_EQ(std::tuple(t.DiasDeProtesto, t.QtdePagamentoParcial, t.PercentualMulta), std::tuple(5, 2, 2.25));
    // The payer comes with a CPF and NOME, the guarantor with a CNPJ and RAZAO_SOCIAL; either pair
    // lands in the same document and name fields.
    EXPECT_EQ((Lines{t.Sacado.CNPJCPF, t.Sacado.NomeSacado, t.Sacado.Logradouro, t.Sacado.Bairro, t.Sacado.Cidade,
                     t.Sacado.UF, t.Sacado.CEP, t.SacadoAvalista.CNPJCPF, t.SacadoAvalista.NomeAvalista}),
              (Lines{u"52998224725", u"JOAO", u"RUA", u"SE", u"ITU", u"SP", u"13300000", u"11222333000181", u"AVAL"}));
    // The messages of FICHA_COMPENSACAO become the title's message lines and those of
    // RECIBO_PAGADOR its instructions. With two sent, the third instruction stays empty.
    EXPECT_EQ(t.Mensagem, (Lines{u"um", u"dois"}));
    EXPECT_EQ((Lines{t.Instrucao1, t.Instrucao2, t.Instrucao3}), (Lines{u"a", u"b", u""}));
}

TEST_F(Replies, ContentThatDoesNotConvertEndsTheReadingAndKeepsTheRecord) {
    // INDICE "x" is no number: VERSAO before it is kept and ID_PROCESSO after it stays empty.
    // COD_RETORNO is kept as well, although it follows the header in the text, so the order of the
    // text alone does not settle what survives.
    const TRetEnvio& reply = Read<TRetornoEnvio_Caixa>(Envelope(
        "<HEADER><VERSAO>1</VERSAO><INDICE>x</INDICE><ID_PROCESSO>7</ID_PROCESSO></HEADER><COD_RETORNO>0</COD_RETORNO>"));
    EXPECT_FALSE(complete);
    EXPECT_EQ((Lines{reply.CodRetorno, reply.Header.Versao, reply.Header.Id_Processo}), (Lines{u"0", u"1", u""}));
}

TEST_F(Replies, BancoDoBrasilPlainOrEscapedAndInEitherEncoding) {
    // The message ends in three spaces, which the expected text no longer has.
    const Text resposta =
        u"<ns0:resposta xmlns:ns0='urn:bb'><ns0:nomeProgramaErro>CBRSR005</ns0:nomeProgramaErro>"
        u"<ns0:textoMensagemErro>Título já incluído   </ns0:textoMensagemErro>"
        u"<ns0:numeroPosicaoErroPrograma>5</ns0:numeroPosicaoErroPrograma>"
        u"<ns0:codigoRetornoPrograma>92</ns0:codigoRetornoPrograma><ns0:codigoCliente>11</ns0:codigoCliente>"
        u"<ns0:textoNumeroTituloCobrancaBb>0001</ns0:textoNumeroTituloCobrancaBb>"
        u"<ns0:linhaDigitavel>00190</ns0:linhaDigitavel><ns0:codigoBarraNumerico>0019</ns0:codigoBarraNumerico>"
        u"<ns0:numeroContratoCobranca>22</ns0:numeroContratoCobranca></ns0:resposta>";
    // The same reply three ways: UTF-8 elements, ANSI elements, and elements escaped as text.
    // Escaping < is enough for the last, since a bare > is allowed in XML text; the reader must
    // then parse the decoded text again.
    for (const std::string& body : {ToUtf8(resposta), ToAnsi(resposta), ToUtf8(ReplaceAll(resposta, u"<", u"&lt;"))}) {
        const TRetEnvio& reply = Read<TRetornoEnvio_BancoBrasil>(Envelope(body));
        const TDadosRet& dados = reply.DadosRet;
        // The bank's names do not resemble the fields they fill: the error position 5 goes to
        // Excecao, the client code 11 to the control's OriRetorno and the contract 22 to its
        // CodRetorno.
        EXPECT_EQ((Lines{reply.CodRetorno, reply.OriRetorno, reply.MsgRetorno, dados.Excecao,
                         dados.ControleNegocial.OriRetorno, dados.ControleNegocial.CodRetorno, dados.IDBoleto.CodBarras,
                         dados.IDBoleto.LinhaDig, dados.IDBoleto.NossoNum}),
                  (Lines{u"92", u"CBRSR005", u"Título já incluído", u"5", u"11", u"22", u"0019", u"00190", u"0001"}));
    }
}

TEST_F(Replies, ItauRegistration) {
    const TRetEnvio& reply = Read<TRetornoEnvio_Itau>(R"({"pagador": {"cpf_cnpj_pagador": 52998224725,
        "nome_razao_social_pagador": "João", "logradouro_pagador": "Rua", "bairro_pagador": "S\u00e9",
        "cidade_pagador": "Itu", "uf_pagador": "SP", "cep_pagador": "13300000"},
        "sacador_avalista": {"cpf_cnpj_sacador_avalista": "11", "nome_razao_social_sacador_avalista": "Aval"},
        "vencimento_titulo": "2021-03-15", "data_processamento": "02/03/2021", "data_emissao": "ontem",
        "tipo_carteira_titulo": "109", "nosso_numero": "123456789", "seu_numero": "S-9", "especie": "DM",
        "codigo_barras": "341", "numero_linha_digitavel": "3419", "local_pagamento": "Em qualquer banco",
        "uso_banco": "U", "valor_titulo": 150.1, "valor_desconto": "10,50", "valor_outra_deducao": 1,
        "valor_juro_multa": 2, "valor_outro_acrescimo": null, "valor_total_cobrado": "140,6",
        "texto_informacao_cliente_beneficiario": "Obrigado", "codigo_mensagem_erro": "0"})");
    const TTituloRet& t = reply.DadosRet.TituloRet;
    EXPECT_EQ((Lines{t.Sacado.CNPJCPF, t.Sacado.NomeSacado, t.Sacado.Logradouro, t.Sacado.Bairro, t.Sacado.Cidade,
                     t.Sacado.UF, t.Sacado.CEP, t.SacadoAvalista.CNPJCPF, t.SacadoAvalista.NomeAvalista}),
              (Lines{u"52998224725", u"João", u"Rua", u"Sé", u"Itu", u"SP", u"13300000", u"11", u"Aval"}));
    // The place of payment is kept as the first message line, and codigo_mensagem_erro becomes the
    // record's message, not its code.
    EXPECT_EQ(
        (Lines{t.Carteira, t.NossoNumero, t.SeuNumero, t.EspecieDoc, t.CodBarras, t.LinhaDig, t.UsoBanco,
               t.Mensagem.at(0), t.Informativo.at(0), reply.MsgRetorno}),
        (Lines{u"109", u"123456789", u"S-9", u"DM", u"341", u"3419", u"U", u"Em qualquer banco", u"Obrigado", u"0"}));
    // Two date forms are taken: 2021-03-15, and 02/03/2021 with the day first, which is 2 March.
    // Text that is no date, "ontem", leaves the default date.
    EXPECT_EQ((std::vector{t.Vencimento, t.DataProcessamento, t.DataDocumento}),
              (std::vector{EncodeDate(2021, 3, 15), EncodeDate(2021, 3, 2), TDateTime()}));
    // Amounts arrive as numbers or as strings with a decimal comma: "10,50" is 10.5 and "140,6" is
    // 140.6. A null counts as zero.
    EXPECT_EQ((std::vector{t.ValorDocumento, t.ValorDesconto, t.ValorDespesaCobranca, t.ValorMoraJuros,
                           t.ValorOutrosCreditos, t.ValorPago}),
              (std::vector{150.1_brl, 10.5_brl, 1_brl, 2_brl, 0_brl, 140.6_brl}));
}

TEST_F(Replies, ItauRefusalListsTheFieldsInOrder) {
    // The false passed as the last argument marks an unsuccessful response, whose JSON has another
    // shape: a code, a message and a list of fields. Here mensagem goes to OriRetorno.
    const TRetEnvio& reply = Read<TRetornoEnvio_Itau>(R"({"codigo": "422", "mensagem": "Erro", "campos": [
        {"campo": "cep", "mensagem": "Inválido", "valor": "0"}, {"campo": "uf"}]})",
                                                      false);
    Lines read{reply.CodRetorno, reply.OriRetorno};
    // Joining the parts with bars makes absent ones visible: the second item has only a campo and
    // must give "uf||".
    for (const TRejeicao& item : reply.ListaRejeicao)
        read.push_back(item.Campo + u"|" + item.Mensagem + u"|" + item.Valor);
    EXPECT_EQ(read, (Lines{u"422", u"Erro", u"cep|Inválido|0", u"uf||"}));
}

TEST_F(Replies, WhatIsNotTheBanksReplyGivesAnEmptyRecord) {
    // Deep enough that a parser calling itself once per level would risk exhausting the stack,
    // which ends the whole process instead of failing one test.
    constexpr int kDepth = 200'000;
    std::string deepXml;
    // One loop writes both halves: 200,000 opening tags, then as many closing ones, so the XML is
    // well formed and its depth is the only difficulty.
    for (int i = 0; i < 2 * kDepth; ++i) deepXml += i < kDepth ? "<a>" : "</a>";
    const std::string deepJson = R"({"campos": )" + std::string(kDepth, '[') + std::string(kDepth, ']') + "}";
    // Holds a success code but breaks off before its closing tags; the 00 must not be taken as an
    // answer.
    const std::string cutShort = "<s:Envelope><s:Body><COD_RETORNO>00</COD_RETORNO>";

    // The length 3 is needed because the text begins with a zero byte, where a plain C string
    // would end. The CDATA case hides the deep elements inside text, reaching a reader that parses
    // such text a second time.
    for (const std::string& text : {std::string("<html>502</html>"), std::string("\0\xff[", 3), cutShort,
                                    Envelope(deepXml), Envelope("<![CDATA[" + deepXml + "]]>"), deepJson}) {
        EXPECT_EQ(Read<TRetornoEnvio_Caixa>(text).CodRetorno, u"");
        EXPECT_EQ(Read<TRetornoEnvio_BancoBrasil>(text).CodRetorno, u"");
        EXPECT_EQ(Read<TRetornoEnvio_Itau>(text, false).CodRetorno, u"");
    }
    EXPECT_EQ(Read<TRetornoEnvio_Caixa>("").CodRetorno, u"");
    // Read cannot serve here, as it would take index 0 of a list that has no record; the reader is
    // therefore built directly and given no text.
    boleto.ListaRetornoWeb.Clear();
    EXPECT_FALSE(TRetornoEnvio_Itau(boleto).RetornoEnvio()) << "an empty reply of Itaú's makes no record";
}

TEST(EnumerationTexts, MatchInAnyCaseAndFallBackToTheFirstValue) {
    // Starts false, so the check after the two matches shows that a conversion sets it; the failed
    // match must then turn it back.
    bool ok = false;
    EXPECT_EQ(StrToOperacao(ok, u"consulta_boleto"), tpConsulta);
    EXPECT_EQ(StrToCodigoNegativacao(ok, u"Nao_Negativar"), cnNaoNegativar);
    EXPECT_TRUE(ok);
    // The leading space is not trimmed, so " N" matches nothing and yields atSim, the opposite of
    // what "N" means. A caller has to look at the flag before trusting the value.
    EXPECT_EQ(StrToAceiteTitulo(ok, u" N"), atSim);
    EXPECT_FALSE(ok);
    EXPECT_EQ(CodigoJurosToStr(cjTaxaDiaria), u"TAXA_DIARIA");
    // A value without a text of its own gives an empty string.
    EXPECT_EQ(CodigoJurosToStr(static_cast<TOrvoCodigoJuros>(5)), u"");
}

}  // namespace
}  // namespace pelmo
