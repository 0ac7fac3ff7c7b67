#pragma once

#include <curl/curl.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/net/HttpMessage.h"
#include "platform/net/ReplySink.h"

namespace kav::detail {

// What the worker is given for one request.
struct TransferJob {
    std::uint64_t id = 0;
    HttpRequest request;
    std::unique_ptr<ReplySink> reply;
    // Called once with the result, on the worker thread.
    std::function<void(HttpResult)> deliver;
    // Called on the worker thread with the share of the body received, when the reply announced its length.
    // May be empty.
    std::function<void(float)> progress;
};

// One request as a curl easy handle: its options, the reply it receives and the result it hands over.
// Lives on the worker thread.
class CurlTransfer {
public:
    explicit CurlTransfer(TransferJob job);
    ~CurlTransfer();
    CurlTransfer(const CurlTransfer&) = delete;
    CurlTransfer& operator=(const CurlTransfer&) = delete;

    std::uint64_t id() const { return job_.id; }
    // Null when curl could not make the handle.
    CURL* easy() const { return easy_; }
    // Hands over the result once curl is done with the transfer; `code` is curl's verdict.
    void finish(CURLcode code);
    void fail(HttpError error);

private:
    static std::size_t collect(char* data, std::size_t size, std::size_t count, void* self);
    std::size_t receive(std::string_view bytes);
    void configure();
    HttpResult outcome(CURLcode code);
    void deliver(HttpResult result);
    bool requestWasSent() const;
    int status() const;
    // -1 when the reply did not say.
    curl_off_t announcedLength() const;
    HttpError tooLarge() const;

    TransferJob job_;
    CURL* easy_;
    curl_slist* headers_ = nullptr;
    std::size_t received_ = 0;
    std::optional<HttpError> refused_;  // why receiving stopped early
    char errorText_[CURL_ERROR_SIZE] = {};
};

}  // namespace kav::detail
