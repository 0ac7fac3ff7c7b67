#pragma once

#include <cstddef>
#include <expected>
#include <string>
#include <utility>
#include <vector>

namespace kav {

struct HttpRequest {
    std::string method = "POST";
    std::string url;
    std::vector<std::pair<std::string, std::string>> headers{};
    std::string body{};
    // Zero or less means no limit.
    double timeoutSeconds = 30.0;
    double connectTimeoutSeconds = 10.0;
    // A longer reply fails as a transfer error instead of filling the memory.
    std::size_t maxResponseBytes = 64u << 20;
};

struct HttpResponse {
    int status = 0;
    std::string body{};
};

struct HttpError {
    // Connect: the request never reached the server, so sending it again is safe.
    // Timeout: it may have reached the server.
    enum class Kind { InvalidUrl, Connect, Timeout, Transfer, Cancelled };
    Kind kind = Kind::Transfer;
    std::string message;
};

using HttpResult = std::expected<HttpResponse, HttpError>;

const char* httpErrorKindName(HttpError::Kind kind);

}  // namespace kav
