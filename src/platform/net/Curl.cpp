#include "platform/net/Curl.h"

#include <new>

#include "platform/Exception.h"
#include "platform/files/Files.h"

namespace pelmo {
namespace {

CURL* NewHandle() {
    static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
    CheckCurl(started);
    CURL* handle = curl_easy_init();
    if (!handle) throw std::bad_alloc();
    return handle;
}

}  // namespace

void CurlList::Add(const std::string& line) {
    curl_slist* head = curl_slist_append(list_.get(), line.c_str());
    if (!head) throw std::bad_alloc();
    if (!list_) list_.reset(head);
}

void CheckCurl(CURLcode code) {
    if (code != CURLE_OK) throw Exception(u"Falha ao preparar a conexão: " + FromUtf8(curl_easy_strerror(code)));
}

CurlTransfer::CurlTransfer(TextView url, const char* scheme, std::chrono::milliseconds timeOut, TextView extraCAFile)
    : handle_(NewHandle(), curl_easy_cleanup) {
    Set(CURLOPT_ERRORBUFFER, error_);
    SetText(CURLOPT_URL, url);
    Set(CURLOPT_PROTOCOLS_STR, scheme);
    Set(CURLOPT_TIMEOUT_MS, static_cast<long>(timeOut.count()));

    // The settings alone choose a proxy, never the process's environment.
    Set(CURLOPT_PROXY, "");
    Set(CURLOPT_NOPROXY, "");

    Set(CURLOPT_SSL_VERIFYPEER, 1L);
    Set(CURLOPT_SSL_VERIFYHOST, 2L);
    Set(CURLOPT_SSLVERSION, static_cast<long>(CURL_SSLVERSION_TLSv1_2));
    Set(CURLOPT_SSL_OPTIONS, static_cast<long>(CURLSSLOPT_NATIVE_CA));
    // As bytes: libcurl passes over a CA *file* once it has loaded Windows' own roots.
    if (!extraCAFile.empty()) SetBytes(CURLOPT_CAINFO_BLOB, ReadAllBytes(extraCAFile));
}

void CurlTransfer::SetText(CURLoption option, TextView text) {
    Set(option, ToUtf8(text).c_str());
}

void CurlTransfer::SetBytes(CURLoption option, std::string bytes) {
    curl_blob blob{bytes.data(), bytes.size(), CURL_BLOB_COPY};
    Set(option, &blob);
}

int CurlTransfer::Status() const {
    long status = 0;
    curl_easy_getinfo(handle_.get(), CURLINFO_RESPONSE_CODE, &status);
    return static_cast<int>(status);
}

Text CurlTransfer::Describe(CURLcode code) const {
    return FromUtf8(error_[0] != '\0' ? error_ : curl_easy_strerror(code));
}

}  // namespace pelmo
