#pragma once

#include <string>

namespace kav {

// Why a backend call failed. Holds nothing of the request, so it can be logged and shown as it is.
struct BackendError {
    int httpStatus = 0;  // 0 when no HTTP reply came
    // The service's error name, such as "InvalidParams"; for a failed transport the kind of failure, such as
    // "Timeout"; "MalformedReply" for a reply the client cannot read.
    std::string error{};
    int errorCode = 0;
    std::string errorMessage{};
    bool transport = false;  // no HTTP reply came at all
    bool retryable = false;  // sending the same request again is safe and may succeed

    std::string report() const;
};

}  // namespace kav
