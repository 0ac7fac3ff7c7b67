#pragma once

#include <curl/curl.h>

#include <cstdint>
#include <functional>
#include <string>

#include "platform/net/HttpMessage.h"

namespace kav::detail {

// One request as a curl easy handle: its options, the reply it collects and the result it hands over.
// Lives on the worker thread.
class CurlTransfer {
public:
    using Deliver = std::function<void(HttpResult)>;

    CurlTransfer(std::uint64_t id, HttpRequest request, Deliver deliver);
    ~CurlTransfer();
    CurlTransfer(const CurlTransfer&) = delete;
    CurlTransfer& operator=(const CurlTransfer&) = delete;

    std::uint64_t id() const { return id_; }
    // Null when curl could not make the handle.
    CURL* easy() const { return easy_; }
    // Hands over the result once curl is done with the transfer; `code` is curl's verdict.
    void finish(CURLcode code);
    void fail(HttpError error);

private:
    static std::size_t collect(char* data, std::size_t size, std::size_t count, void* self);
    void configure();
    HttpResult outcome(CURLcode code);
    bool requestWasSent() const;

    std::uint64_t id_;
    HttpRequest request_;
    Deliver deliver_;
    CURL* easy_;
    curl_slist* headers_ = nullptr;
    std::string body_;
    bool tooLarge_ = false;
    char errorText_[CURL_ERROR_SIZE] = {};
};

}  // namespace kav::detail
