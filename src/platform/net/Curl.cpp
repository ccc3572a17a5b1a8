#include "platform/net/Curl.h"

#include <cstdio>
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
    : timeOut_(timeOut), handle_(NewHandle(), curl_easy_cleanup) {
    Set(CURLOPT_ERRORBUFFER, error_);
    SetText(CURLOPT_URL, url);
    Set(CURLOPT_PROTOCOLS_STR, scheme);
    Set(CURLOPT_TIMEOUT_MS, static_cast<long>(timeOut.count()));
    // libcurl's own time-out leaves out some waits of a mail exchange: the reply to the message's final dot, and the
    // goodbye, for which it waits two minutes more. The progress callback, which libcurl calls at least once a second
    // while it waits, gives them up at the same moment; the connection is closed by this handle, which has it.
    Set(CURLOPT_FORBID_REUSE, 1L);
    Set(CURLOPT_NOPROGRESS, 0L);
    Set(CURLOPT_XFERINFOFUNCTION, CheckDeadline);
    Set(CURLOPT_XFERINFODATA, this);
    Set(CURLOPT_SERVER_RESPONSE_TIMEOUT, static_cast<long>((timeOut.count() + 999) / 1000));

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

int CurlTransfer::CheckDeadline(void* transfer, curl_off_t, curl_off_t, curl_off_t, curl_off_t) noexcept {
    return std::chrono::steady_clock::now() >= static_cast<CurlTransfer*>(transfer)->deadline_ ? 1 : 0;
}

CURLcode CurlTransfer::Perform() {
    // As for libcurl, no time-out at all is none.
    deadline_ = timeOut_.count() > 0 ? std::chrono::steady_clock::now() + timeOut_
                                     : std::chrono::steady_clock::time_point::max();
    const CURLcode code = curl_easy_perform(handle_.get());
    if (code != CURLE_ABORTED_BY_CALLBACK) return code;
    std::snprintf(error_, sizeof error_, "%s after %lld milliseconds", curl_easy_strerror(CURLE_OPERATION_TIMEDOUT),
                  static_cast<long long>(timeOut_.count()));
    return CURLE_OPERATION_TIMEDOUT;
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
