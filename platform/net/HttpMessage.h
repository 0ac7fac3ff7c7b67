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
    // A transfer slower than this many bytes a second for `lowSpeedSeconds` ends with a Timeout; zero: no limit.
    long lowSpeedBytesPerSecond = 0;
    long lowSpeedSeconds = 0;
};

struct HttpResponse {
    int status = 0;
    std::string body{};
};

struct HttpError {
    // Connect: the request never reached the server, so sending it again is safe.
    // Timeout: it may have reached the server.
    // Status: a download answered with an HTTP status of 400 or more (other requests return such replies).
    enum class Kind { InvalidUrl, Connect, Timeout, Transfer, Status, Cancelled };
    Kind kind = Kind::Transfer;
    std::string message;
};

using HttpResult = std::expected<HttpResponse, HttpError>;

const char* httpErrorKindName(HttpError::Kind kind);

}  // namespace kav
