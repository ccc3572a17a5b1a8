#include "webservice/OAuth.h"

#include "platform/json/Json.h"
#include "platform/net/Protocol.h"
#include "webservice/OrvoBoletoWSException.h"

namespace pelmo {

TOAuth::TOAuth(TOrvoSSL& ssl, TextView clientID, TextView clientSecret, TextView scope)
    : fSSL(ssl), fClientID(clientID), fClientSecret(clientSecret), fScope(scope) {}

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
    if (fScope.empty()) throw Exception(u"Scope não Informado");

    TOrvoSSLHttpClass& http = fSSL.SSLHttpClass;
    http.Clear();
    http.AddHeader(u"Content-Type", ContentType);
    http.AddHeader(u"Authorization", u"Basic " + Credentials());
    http.AddHeader(u"Cache-Control", u"no-cache");
    fSSL.HTTPMethod(u"POST", URL + u"?grant_type=" + UrlEncode(GrantType) + u"&scope=" + UrlEncode(fScope));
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
        fErroComunicacao = httpCode + u" Erro=" + WithoutSecrets(json->TextOf(u"error_description"));
        return;
    }
    fToken = json->TextOf(u"access_token");
    if (fToken.empty()) {
        fErroComunicacao = httpCode + u" Erro=Resposta sem access_token";
    } else if (const auto seconds = TryTextToInt(json->TextOf(u"expires_in"))) {
        fExpire = Now().AddSeconds(*seconds);
    }
}

Text TOAuth::WithoutSecrets(TextView text) const {
    constexpr std::size_t kShortest = 6;  // anything shorter would match innocent words of the reply
    Text clean(text);
    for (const Text& secret : {Credentials(), fToken, fClientSecret}) {
        if (secret.size() >= kShortest) clean = ReplaceAll(clean, secret, u"***");
    }
    return clean;
}

}  // namespace pelmo
