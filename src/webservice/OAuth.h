#pragma once

#include <string>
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
    Text ContentType;  ///< When empty, "application/x-www-form-urlencoded".
    Text GrantType;    ///< When empty, "client_credentials".

    // Each raises when it is empty. A token is asked for even without the last two: the endpoint decides.
    const Text& Scope() const;
    const Text& ClientID() const;
    const Text& ClientSecret() const;

    /// Makes sure that `Token` is valid. False when the endpoint refuses, with `ErroComunicacao` saying why; raises
    /// when there is no readable answer.
    bool GerarToken();
    /// Takes the token, or the reason for the refusal, from the endpoint's answer. Raises when that is not JSON.
    void LerRespostaToken(int status, std::string_view reply);

    const Text& Token() const { return fToken; }
    TDateTime Expire() const { return fExpire; }
    const Text& ErroComunicacao() const { return fErroComunicacao; }

    /// The reply of a service with the token masked, every other byte kept: servers like to quote what they refuse,
    /// and a refusal can come with any status.
    std::string WithoutToken(const std::string& reply) const;

private:
    void SolicitarToken();
    Text Credentials() const;
    Text WithoutCredentials(Text text) const;

    TOrvoSSL& fSSL;
    Text fClientID;
    Text fClientSecret;
    Text fScope;
    Text fToken;
    TDateTime fExpire;
    Text fErroComunicacao;
};

}  // namespace pelmo
