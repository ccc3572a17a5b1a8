#include "webservice/BoletoWSClass.h"

#include "model/validation/OrvoValidador.h"
#include "platform/files/Files.h"
#include "platform/net/Protocol.h"
#include "platform/values/Forms.h"
#include "webservice/OrvoBoletoWS.h"
#include "webservice/OrvoBoletoWSException.h"

namespace pelmo {
namespace {

TOAuth MakeOAuth(TOrvoBoleto& boleto) {
    const TOrvoCedenteWS& credentials = boleto.Cedente.CedenteWS;
    return TOAuth(boleto.Configuracoes.WebService, credentials.ClientID, credentials.ClientSecret, credentials.Scope);
}

}  // namespace

const Text& HostSetting(const Text& value, TextView name) {
    RequireHost(value, u"Configuracoes.WebService." + name);
    return value;
}

Text TextoDoCampo(const TOrvoTitulo& titulo, TextView field, TextView value, int size) {
    value = Trim(value);
    if (std::ssize(value) > size) {
        throw EOrvoBoletoWSException(titulo.Identificacao() + u": " + field + u" tem " + IntToStr(std::ssize(value)) +
                                     u" caracteres, e o banco aceita " + IntToStr(size) + u": " + Quoted(value));
    }
    return Text(value);
}

Text EnderecoCompleto(const DadosPessoa& pessoa) {
    Text endereco(Trim(pessoa.Logradouro));
    for (const TextView part : {Trim(pessoa.Numero), Trim(pessoa.Complemento)}) {
        if (!part.empty()) endereco.append(endereco.empty() ? u"" : u", ").append(part);
    }
    return endereco;
}

TBoletoWSClass::TBoletoWSClass(TBoletoWS& boletoWS) : OAuth(MakeOAuth(boletoWS.Boleto)), BoletoWS(boletoWS) {}

Text TBoletoWSClass::GerarRemessa() {
    throw EOrvoBoletoWSException::NotImplemented(ClassName(), u"Gerar Remessa");
}

bool TBoletoWSClass::Enviar() {
    throw EOrvoBoletoWSException::NotImplemented(ClassName(), u"Enviar");
}

const TOrvoCedente& TBoletoWSClass::Cedente() const {
    return BoletoWS.Boleto.Cedente;
}

TOrvoWebService& TBoletoWSClass::WebService() const {
    return BoletoWS.Boleto.Configuracoes.WebService;
}

void TBoletoWSClass::RequireInclusao() const {
    if (WebService().Operacao == tpInclui) return;
    throw EOrvoBoletoWSException(u"TOrvoTituloOperação " + OperacaoToStr(WebService().Operacao) +
                                 u" nao Implementado para este Banco");
}

Text TBoletoWSClass::GerarTokenAutenticacao(TextView url) {
    OAuth.URL = url;
    TOrvoSSL& ssl = WebService();
    ssl.SSLHttpClass.Clear();
    // A failed token exchange is told as the title's own would be: a host that acts on a time-out must see its code.
    const auto noteExchange = [&] {
        if (ssl.InternalErrorCode() != 0 || ssl.HTTPResultCode() != 0) NoteOutcome(ssl);
    };
    bool granted = false;
    try {
        granted = OAuth.GerarToken();
    } catch (...) {
        noteExchange();
        throw;
    }
    if (granted) return OAuth.Token();
    noteExchange();
    throw EOrvoBoletoWSException(ClassName() + u"Erro ao gerar token de Autenticação: " + OAuth.ErroComunicacao());
}

void TBoletoWSClass::ClearOutcome() {
    BoletoWS.RetornoBanco()->CodRetorno = 0;
    BoletoWS.RetornoBanco()->Msg.clear();
}

void TBoletoWSClass::NoteOutcome(const TOrvoSSL& ssl) {
    BoletoWS.RetornoBanco()->CodRetorno = ssl.InternalErrorCode();
    BoletoWS.RetornoBanco()->Msg = u"HTTP_Code=" + IntToStr(ssl.HTTPResultCode());
}

bool TBoletoWSClass::Executar(TextView request, const std::function<void(TOrvoSSL&)>& post) {
    if (BoletoWS.Boleto.Configuracoes.Arquivos.LogRegistro) WriteAllBytes(BoletoWS.ObterNomeArquivo(), ToAnsi(request));

    TOrvoSSL& ssl = WebService();
    ssl.SSLHttpClass.Clear();
    try {
        post(ssl);
    } catch (...) {
        NoteOutcome(ssl);
        throw;
    }
    NoteOutcome(ssl);

    RetornoWS = OAuth.WithoutToken(ssl.SSLHttpClass.DataResp);
    return IsHttpSuccess(ssl.HTTPResultCode());
}

Text TBoletoWSSOAP::GerarRemessa() {
    Gerador.Clear();
    DefinirRootElement();
    if (!RootElement.empty()) Gerador.wGrupo(RootElement);
    GerarHeader();
    GerarDados();
    if (!CloseRootElement.empty()) Gerador.wGrupo(u"/" + CloseRootElement);
    fDadosMsg = Gerador.Xml();
    return fDadosMsg;
}

Text TBoletoWSSOAP::Envelope(TextView header) const {
    Text attributes = u"xmlns:soapenv=\"http://schemas.xmlsoap.org/soap/envelope/\"";
    if (const Text& domain = WebService().BancoBrasil.DominioNamespace; !domain.empty()) {
        attributes += u" xmlns:sch=\"http://" + HostSetting(domain, u"BancoBrasil.DominioNamespace") +
                      u"/schemas/bws_registro_cbr/Recursos/XSD/Schema.xsd\"";
    }
    return u"<soapenv:Envelope " + attributes + u">" + header + u"<soapenv:Body>" + fDadosMsg +
           u"</soapenv:Body></soapenv:Envelope>";
}

bool TBoletoWSSOAP::Enviar() {
    ClearOutcome();
    DefinirURL();
    DefinirEnvelopeSoap();
    DefinirAuthorization();
    return Executar(EnvelopeSoap, [&](TOrvoSSL& ssl) {
        if (Authorization.empty()) {
            ssl.Enviar(EnvelopeSoap, URL, SoapAction, u"text/xml");
            return;
        }
        TOrvoSSLHttpClass& http = ssl.SSLHttpClass;
        http.SoapAction = SoapAction;
        http.AddHeaderLine(Authorization);
        http.AddHeader(u"Content-Type", u"text/xml; charset=utf-8");
        http.DataReq = ToAnsi(EnvelopeSoap);
        ssl.HTTPMethod(u"POST", URL);
    });
}

Text TBoletoWSREST::GerarRemessa() {
    GerarHeader();
    GerarDados();
    return fDadosMsg;
}

bool TBoletoWSREST::Enviar() {
    ClearOutcome();
    DefinirURL();
    return Executar(fDadosMsg, [&](TOrvoSSL& ssl) {
        TOrvoSSLHttpClass& http = ssl.SSLHttpClass;
        http.AddHeader(u"Accept", Accept);
        for (const Text& line : {Authorization, KeyUser, Identificador}) http.AddHeaderLine(line);
        http.AddHeader(u"Content-Type", ContentType);
        http.DataReq = ToAnsi(fDadosMsg);
        ssl.HTTPMethod(u"POST", URL);
    });
}

}  // namespace pelmo
