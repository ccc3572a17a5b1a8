#pragma once

#include <chrono>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/text/Text.h"

namespace pelmo {

/// The statuses with which the banks' services accept a request.
constexpr bool IsHttpSuccess(int status) {
    return status >= 200 && status <= 202;
}

/// One HTTP exchange: the request is prepared here, and `TOrvoSSL::HTTPMethod` leaves the reply here.
struct TOrvoSSLHttpClass {
    std::vector<std::pair<Text, Text>> Headers;  ///< Names and values, sent in this order.
    Text MimeType;                               ///< The content type, unless `Headers` has one.
    Text SoapAction;
    std::string DataReq;

    std::string DataResp;  ///< Already inflated.
    int HTTPResultCode = 0;
    int InternalErrorCode = 0;  ///< libcurl's code; 0 when a reply arrived, whatever its status.

    void Clear() { *this = {}; }
    /// Replaces an earlier line of that name.
    void AddHeader(TextView name, TextView value);
    /// Adds a line written as "Name: Value"; an empty one adds nothing.
    void AddHeaderLine(TextView line);
};

/// HTTPS, and its settings. The server's certificate and name are always checked, and redirects are not followed.
class TOrvoSSL {
public:
    /// The most that a reply may hold, counted after inflating. A bank's answer has a few kilobytes.
    static constexpr std::size_t kMaxReplySize = 4 << 20;

    std::chrono::milliseconds TimeOut = std::chrono::seconds(60);         ///< For a whole exchange.
    std::chrono::milliseconds TimeOutConexao = std::chrono::seconds(15);  ///< For connecting, TLS included.

    Text ProxyHost;  ///< Empty for a direct connection.
    int ProxyPort = 8080;
    Text ProxyUser;
    Text ProxyPass;

    Text ArquivoCA;            ///< PEM file of authorities to trust besides the system's.
    Text ArquivoCertificado;   ///< The client certificate, PKCS #12 (.pfx) or PEM.
    Text ArquivoChavePrivada;  ///< The PEM key, when the certificate's file does not hold it.
    Text Senha;                ///< Opens the key.

    TOrvoSSLHttpClass SSLHttpClass;

    /// Sends the request in `SSLHttpClass`. Raises when no whole reply arrives; any status is a reply.
    void HTTPMethod(TextView method, TextView url);
    /// Posts a SOAP message and returns the reply's body. Raises also for a status outside 200 to 202.
    std::string Enviar(TextView message, TextView url, TextView soapAction, TextView mimeType);

    int HTTPResultCode() const { return SSLHttpClass.HTTPResultCode; }
    int InternalErrorCode() const { return SSLHttpClass.InternalErrorCode; }

    /// The SHA-256 digest in Base64.
    static Text CalcHash(std::string_view bytes);
};

}  // namespace pelmo
