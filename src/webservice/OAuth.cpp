#include "webservice/OAuth.h"

#include "platform/json/Json.h"
#include "platform/net/Protocol.h"
#include "webservice/OrvoBoletoWSException.h"

namespace pelmo {
namespace {

constexpr std::size_t kShortestSecret = 6;  // anything shorter would match innocent words of a reply

const Text& Required(const Text& value, TextView name) {
    if (value.empty()) throw Exception(name + u" não Informado");
    return value;
}

}  // namespace

TOAuth::TOAuth(TOrvoSSL& ssl, TextView clientID, TextView clientSecret, TextView scope)
    : fSSL(ssl), fClientID(clientID), fClientSecret(clientSecret), fScope(scope) {}

const Text& TOAuth::Scope() const {
    return Required(fScope, u"Scope");
}

const Text& TOAuth::ClientID() const {
    return Required(fClientID, u"Client_ID");
}

const Text& TOAuth::ClientSecret() const {
    return Required(fClientSecret, u"Client_Secret");
}

bool TOAuth::GerarToken() {
    if (!fToken.empty() && fExpire > Now()) return true;
    try {
        SolicitarToken();
    } catch (const Exception& error) {
        throw EOrvoBoletoWSException(u"Falha na Autenticação: " + error.Message());
    }
    return fErroComunicacao.empty();
}

Text TOAuth::Credentials() const {
    return FromUtf8(EncodeBase64(ToAnsi(fClientID + u":" + fClientSecret)));
}

void TOAuth::SolicitarToken() {
    fErroComunicacao.clear();
    if (URL.empty()) throw Exception(u"Método de Autenticação inválido. URL não definida!");
    // In the form's body, as OAuth (RFC 6749 4.4.2) and Banco do Brasil's manual ask; a strict endpoint reads nothing
    // else.
    const Text form = u"grant_type=" + UrlEncode(GrantType.empty() ? u"client_credentials" : GrantType) + u"&scope=" +
                      UrlEncode(Scope());

    TOrvoSSLHttpClass& http = fSSL.SSLHttpClass;
    http.Clear();
    http.AddHeader(u"Content-Type", ContentType.empty() ? u"application/x-www-form-urlencoded" : ContentType);
    http.AddHeader(u"Authorization", u"Basic " + Credentials());
    http.AddHeader(u"Cache-Control", u"no-cache");
    http.DataReq = ToUtf8(form);
    fSSL.HTTPMethod(u"POST", URL);
    LerRespostaToken(fSSL.HTTPResultCode(), http.DataResp);
}

void TOAuth::LerRespostaToken(int status, std::string_view reply) {
    fToken.clear();
    fExpire = {};
    fErroComunicacao.clear();

    // The parser's own message would quote the reply, and with it the token.
    const Text httpCode = u"HTTP_Code=" + IntToStr(status);
    const auto json = JsonReader::Parse(reply);
    if (!json) throw Exception(u"A resposta não é um objeto JSON (" + httpCode + u")");

    if (!IsHttpSuccess(status)) {
        // The description where there is one, else the error's code alone (RFC 6749 5.2), such as "invalid_scope".
        const Text description = json->TextOf(u"error_description");
        fErroComunicacao =
            httpCode + u" Erro=" + WithoutCredentials(description.empty() ? json->TextOf(u"error") : description);
        return;
    }
    fToken = json->TextOf(u"access_token");
    if (fToken.empty()) {
        fErroComunicacao = httpCode + u" Erro=Resposta sem access_token";
    } else if (const auto seconds = TryTextToInt(json->TextOf(u"expires_in"))) {
        fExpire = Now().AddSeconds(*seconds);
    }
}

Text TOAuth::WithoutCredentials(Text text) const {
    for (const Text& secret : {Credentials(), fClientSecret}) {
        if (secret.size() >= kShortestSecret) text = ReplaceAll(text, secret, u"***");
    }
    return text;
}

std::string TOAuth::WithoutToken(const std::string& reply) const {
    if (fToken.size() < kShortestSecret) return reply;
    const std::string token = ToAnsi(fToken);
    std::string clean;
    std::size_t start = 0;
    for (std::size_t found = 0; (found = reply.find(token, start)) != std::string::npos; start = found + token.size()) {
        clean.append(reply, start, found - start).append("***");
    }
    return clean.append(reply, start);
}

}  // namespace pelmo
