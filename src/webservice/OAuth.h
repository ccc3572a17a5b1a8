#pragma once

#include <string_view>

#include "platform/net/OrvoSSL.h"
#include "platform/text/Text.h"
#include "platform/values/DateTime.h"

namespace pelmo {

/// Obtains an access token by the OAuth 2.0 client-credentials grant, and keeps it until it expires.
class TOAuth {
public:
    TOAuth(TOrvoSSL& ssl, TextView clientID, TextView clientSecret, TextView scope);

    Text URL;
    Text ContentType = u"application/x-www-form-urlencoded";
    Text GrantType = u"client_credentials";

    /// Makes sure that `Token` is valid. False when the endpoint refuses, with `ErroComunicacao` saying why; raises
    /// when there is no readable answer.
    bool GerarToken();
    /// Takes the token, or the reason for the refusal, from the endpoint's answer. Raises when that is not JSON.
    void LerRespostaToken(int status, std::string_view reply);

    const Text& Token() const { return fToken; }
    TDateTime Expire() const { return fExpire; }
    const Text& ErroComunicacao() const { return fErroComunicacao; }

    /// The text without the secret and the token: servers like to quote what they refuse.
    Text WithoutSecrets(TextView text) const;

private:
    void SolicitarToken();
    Text Credentials() const;

    TOrvoSSL& fSSL;
    Text fClientID;
    Text fClientSecret;
    Text fScope;
    Text fToken;
    TDateTime fExpire;
    Text fErroComunicacao;
};

}  // namespace pelmo
