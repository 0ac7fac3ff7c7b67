#include "platform/net/CurlTransfer.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace kav::detail {
namespace {

constexpr const char* kWebProtocols = "http,https";
constexpr long kMaxRedirects = 5;

long milliseconds(double seconds) { return seconds > 0.0 ? std::max(1L, std::lround(seconds * 1000.0)) : 0L; }

HttpError::Kind errorKind(CURLcode code, bool requestWasSent) {
    switch (code) {
        case CURLE_UNSUPPORTED_PROTOCOL:
        case CURLE_URL_MALFORMAT: return HttpError::Kind::InvalidUrl;
        case CURLE_COULDNT_RESOLVE_PROXY:
        case CURLE_COULDNT_RESOLVE_HOST:
        case CURLE_COULDNT_CONNECT: return HttpError::Kind::Connect;
        // A time-out before anything was sent is a failed connect, and as safe to send again.
        case CURLE_OPERATION_TIMEDOUT: return requestWasSent ? HttpError::Kind::Timeout : HttpError::Kind::Connect;
        default: return HttpError::Kind::Transfer;
    }
}

}  // namespace

CurlTransfer::CurlTransfer(std::uint64_t id, HttpRequest request, Deliver deliver)
    : id_(id), request_(std::move(request)), deliver_(std::move(deliver)), easy_(curl_easy_init()) {
    if (easy_) configure();
}

CurlTransfer::~CurlTransfer() {
    if (easy_) curl_easy_cleanup(easy_);
    curl_slist_free_all(headers_);
}

void CurlTransfer::configure() {
    curl_easy_setopt(easy_, CURLOPT_PRIVATE, this);
    curl_easy_setopt(easy_, CURLOPT_URL, request_.url.c_str());
    curl_easy_setopt(easy_, CURLOPT_PROTOCOLS_STR, kWebProtocols);
    curl_easy_setopt(easy_, CURLOPT_REDIR_PROTOCOLS_STR, kWebProtocols);
    curl_easy_setopt(easy_, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy_, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(easy_, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy_, CURLOPT_ERRORBUFFER, errorText_);
    const long timeout = milliseconds(request_.timeoutSeconds);
    const long connectTimeout = milliseconds(request_.connectTimeoutSeconds);
    curl_easy_setopt(easy_, CURLOPT_TIMEOUT_MS, timeout);
    curl_easy_setopt(easy_, CURLOPT_CONNECTTIMEOUT_MS,
                     timeout > 0 ? std::min(timeout, connectTimeout) : connectTimeout);
    curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, &CurlTransfer::collect);
    curl_easy_setopt(easy_, CURLOPT_WRITEDATA, this);

    for (const auto& [name, value] : request_.headers)
        headers_ = curl_slist_append(headers_, (name + ": " + value).c_str());
    // No "100-continue" round trip before larger bodies.
    headers_ = curl_slist_append(headers_, "Expect:");
    curl_easy_setopt(easy_, CURLOPT_HTTPHEADER, headers_);

    if (request_.method == "GET") return;
    curl_easy_setopt(easy_, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request_.body.size()));
    curl_easy_setopt(easy_, CURLOPT_POSTFIELDS, request_.body.c_str());
    if (request_.method != "POST") curl_easy_setopt(easy_, CURLOPT_CUSTOMREQUEST, request_.method.c_str());
}

std::size_t CurlTransfer::collect(char* data, std::size_t size, std::size_t count, void* self) {
    auto& transfer = *static_cast<CurlTransfer*>(self);
    const std::size_t bytes = size * count;
    if (transfer.body_.size() + bytes > transfer.request_.maxResponseBytes) {
        transfer.tooLarge_ = true;
        return 0;  // ends the transfer with a write error
    }
    transfer.body_.append(data, bytes);
    return bytes;
}

bool CurlTransfer::requestWasSent() const {
    long requestBytes = 0;
    curl_easy_getinfo(easy_, CURLINFO_REQUEST_SIZE, &requestBytes);
    return requestBytes > 0;
}

HttpResult CurlTransfer::outcome(CURLcode code) {
    if (code == CURLE_OK) {
        long status = 0;
        curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
        return HttpResponse{static_cast<int>(status), std::move(body_)};
    }
    if (tooLarge_)
        return std::unexpected(
            HttpError{HttpError::Kind::Transfer,
                      "the reply is larger than " + std::to_string(request_.maxResponseBytes) + " bytes"});
    const std::string message = errorText_[0] != '\0' ? errorText_ : curl_easy_strerror(code);
    return std::unexpected(HttpError{errorKind(code, requestWasSent()), message});
}

void CurlTransfer::finish(CURLcode code) { std::exchange(deliver_, nullptr)(outcome(code)); }

void CurlTransfer::fail(HttpError error) { std::exchange(deliver_, nullptr)(std::unexpected(std::move(error))); }

}  // namespace kav::detail
