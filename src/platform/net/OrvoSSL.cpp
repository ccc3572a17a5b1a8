#include "platform/net/OrvoSSL.h"

#include <algorithm>

#include "platform/Exception.h"
#include "platform/files/Files.h"
#include "platform/net/Curl.h"
#include "platform/net/Digest.h"
#include "platform/net/Protocol.h"
#include "platform/xml/Leitor.h"

namespace pelmo {
namespace {

auto Named(TextView name) {
    return [name](const std::pair<Text, Text>& header) { return SameText(header.first, name); };
}

CurlList HeaderLines(const TOrvoSSLHttpClass& http) {
    CurlList lines;
    const auto add = [&](TextView name, TextView value) {
        RequireSingleLine(name, u"nome de cabeçalho");
        RequireSingleLine(value, u"cabeçalho " + name);
        // To libcurl "Name:" means no such line, and "Name;" an empty one.
        lines.Add(ToAnsi(Trim(value).empty() ? name + u";" : name + u": " + value));
    };
    for (const auto& [name, value] : http.Headers) add(name, value);
    if (!http.MimeType.empty() && std::ranges::none_of(http.Headers, Named(u"Content-Type"))) {
        add(u"Content-Type", http.MimeType);
    }
    if (!http.SoapAction.empty()) add(u"SOAPAction", u"\"" + http.SoapAction + u"\"");
    return lines;
}

void UseProxy(CurlTransfer& transfer, const TOrvoSSL& settings) {
    RequireHost(settings.ProxyHost, u"ProxyHost");
    transfer.SetText(CURLOPT_PROXY, settings.ProxyHost);
    transfer.Set(CURLOPT_PROXYPORT, static_cast<long>(settings.ProxyPort));
    if (settings.ProxyUser.empty()) return;
    transfer.SetText(CURLOPT_PROXYUSERNAME, settings.ProxyUser);
    transfer.SetText(CURLOPT_PROXYPASSWORD, settings.ProxyPass);
}

void UseClientCertificate(CurlTransfer& transfer, const TOrvoSSL& settings) {
    const std::string certificate = ReadAllBytes(settings.ArquivoCertificado);
    transfer.Set(CURLOPT_SSLCERTTYPE, certificate.find("-----BEGIN") != std::string::npos ? "PEM" : "P12");
    transfer.SetBytes(CURLOPT_SSLCERT_BLOB, certificate);
    if (!settings.ArquivoChavePrivada.empty()) {
        transfer.SetBytes(CURLOPT_SSLKEY_BLOB, ReadAllBytes(settings.ArquivoChavePrivada));
    }
    transfer.SetText(CURLOPT_KEYPASSWD, settings.Senha);  // also when empty, or OpenSSL asks at the terminal
}

/// libcurl's write callback. Taking fewer bytes than offered ends the transfer with `CURLE_WRITE_ERROR`.
std::size_t CollectReply(char* bytes, std::size_t /*one*/, std::size_t count, void* target) noexcept {
    std::string& reply = *static_cast<std::string*>(target);
    if (count > TOrvoSSL::kMaxReplySize - reply.size()) return 0;
    try {
        reply.append(bytes, count);
    } catch (const std::bad_alloc&) {
        return 0;
    }
    return count;
}

/// libcurl's header callback: tells whether the last reply's header ended with its blank line. A connection closed
/// inside the header is otherwise taken by libcurl for a whole reply with an empty body.
std::size_t WatchHeader(char* bytes, std::size_t /*one*/, std::size_t count, void* ended) noexcept {
    const std::string_view line(bytes, count);
    if (line.starts_with("HTTP/")) *static_cast<bool*>(ended) = false;
    if (line == "\r\n" || line == "\n") *static_cast<bool*>(ended) = true;
    return count;
}

}  // namespace

void TOrvoSSLHttpClass::AddHeader(TextView name, TextView value) {
    std::erase_if(Headers, Named(name));
    Headers.emplace_back(name, value);
}

void TOrvoSSLHttpClass::AddHeaderLine(TextView line) {
    if (line.empty()) return;
    const std::size_t colon = line.find(u": ");
    if (colon == TextView::npos) throw Exception(u"Linha de cabeçalho inválida");
    AddHeader(line.substr(0, colon), line.substr(colon + 2));
}

void TOrvoSSL::HTTPMethod(TextView method, TextView url) {
    TOrvoSSLHttpClass& http = SSLHttpClass;
    http.DataResp.clear();
    http.HTTPResultCode = http.InternalErrorCode = 0;

    const CurlList headers = HeaderLines(http);
    CurlTransfer transfer(url, "https", TimeOut, ArquivoCA);
    transfer.Set(CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(TimeOutConexao.count()));
    if (!ProxyHost.empty()) UseProxy(transfer, *this);
    if (!ArquivoCertificado.empty()) UseClientCertificate(transfer, *this);

    transfer.Set(CURLOPT_HTTP_VERSION, static_cast<long>(CURL_HTTP_VERSION_1_1));
    transfer.SetText(CURLOPT_CUSTOMREQUEST, method);
    transfer.Set(CURLOPT_HTTPHEADER, headers.Get());
    transfer.Set(CURLOPT_POSTFIELDSIZE, static_cast<long>(http.DataReq.size()));
    transfer.Set(CURLOPT_POSTFIELDS, http.DataReq.data());
    transfer.Set(CURLOPT_ACCEPT_ENCODING, "gzip");
    transfer.Set(CURLOPT_WRITEFUNCTION, CollectReply);
    transfer.Set(CURLOPT_WRITEDATA, &http.DataResp);
    bool headerEnded = false;
    transfer.Set(CURLOPT_HEADERFUNCTION, WatchHeader);
    transfer.Set(CURLOPT_HEADERDATA, &headerEnded);

    CURLcode code = transfer.Perform();
    // Cut in its header, a reply is as broken as one cut in its body, which libcurl reports so.
    if (code == CURLE_OK && !headerEnded) code = CURLE_PARTIAL_FILE;
    http.InternalErrorCode = code;
    http.HTTPResultCode = transfer.Status();
    if (code == CURLE_WRITE_ERROR) throw Exception(u"A resposta do servidor excede o tamanho máximo");
    if (code == CURLE_PARTIAL_FILE && !headerEnded) {
        throw Exception(u"Falha na comunicação: a conexão terminou no meio do cabeçalho da resposta");
    }
    if (code != CURLE_OK) throw Exception(u"Falha na comunicação: " + transfer.Describe(code));
}

std::string TOrvoSSL::Enviar(TextView message, TextView url, TextView soapAction, TextView mimeType) {
    SSLHttpClass = {
        .MimeType = mimeType + u"; charset=utf-8", .SoapAction = Text(soapAction), .DataReq = ToUtf8(message)};
    HTTPMethod(u"POST", url);
    if (!IsHttpSuccess(HTTPResultCode())) {
        // A SOAP fault says in the service's own words what it refused.
        const std::optional<TLeitor> fault = TLeitor(SSLHttpClass.DataResp).rExtrai(u"Fault");
        const Text words = fault ? Text(Trim(fault->rCampo(u"faultstring"))) : Text();
        throw Exception(u"O servidor respondeu com o status HTTP " + IntToStr(HTTPResultCode()) +
                        (words.empty() ? u"" : u": " + words));
    }
    return SSLHttpClass.DataResp;
}

Text TOrvoSSL::CalcHash(std::string_view bytes) {
    return FromUtf8(EncodeBase64(Sha256(bytes)));
}

}  // namespace pelmo
