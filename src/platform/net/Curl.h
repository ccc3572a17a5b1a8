#pragma once

#include <curl/curl.h>

#include <chrono>
#include <memory>
#include <string>

#include "platform/text/Text.h"

/// What HTTP and mail share of libcurl. Only their source files include this header.
namespace pelmo {

class CurlList {
public:
    void Add(const std::string& line);
    curl_slist* Get() const { return list_.get(); }
    curl_slist* Release() { return list_.release(); }

private:
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> list_{nullptr, curl_slist_free_all};
};

/// Raises unless the code is `CURLE_OK`.
void CheckCurl(CURLcode code);

/// One transfer over a connection of its own, with the peer's certificate and name checked. libcurl repeats a request
/// when a kept connection turns out to be dead; a registration must never be sent twice, so none is kept.
class CurlTransfer {
public:
    /// `scheme` is the only protocol allowed; `extraCAFile`, when given, is trusted besides the system's authorities.
    CurlTransfer(TextView url, const char* scheme, std::chrono::milliseconds timeOut, TextView extraCAFile);
    CurlTransfer(const CurlTransfer&) = delete;
    CurlTransfer& operator=(const CurlTransfer&) = delete;

    template <typename Value>
    void Set(CURLoption option, Value value) {
        CheckCurl(curl_easy_setopt(handle_.get(), option, value));
    }
    void SetText(CURLoption option, TextView text);
    void SetBytes(CURLoption option, std::string bytes);

    CURL* Handle() const { return handle_.get(); }
    /// Runs the exchange, given up when its time-out ends, whatever it waits for: a reply, the sending, or the
    /// server's goodbye. A time-out is `CURLE_OPERATION_TIMEDOUT` wherever it struck.
    CURLcode Perform();
    /// The server's last status code; 0 when it gave none.
    int Status() const;
    /// libcurl's account of a failed `Perform`.
    Text Describe(CURLcode code) const;

private:
    static int CheckDeadline(void* transfer, curl_off_t, curl_off_t, curl_off_t, curl_off_t) noexcept;

    std::chrono::milliseconds timeOut_;
    std::chrono::steady_clock::time_point deadline_;
    char error_[CURL_ERROR_SIZE] = {};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle_;
};

}  // namespace pelmo
