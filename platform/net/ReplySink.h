#pragma once

#include <expected>
#include <string_view>

#include "platform/net/HttpMessage.h"

namespace kav::detail {

// Where a transfer puts the body of its reply. Used on the worker thread only.
class ReplySink {
public:
    virtual ~ReplySink() = default;
    // One piece of the body, in order; an error ends the transfer with it. `status` is the reply's HTTP status.
    virtual std::expected<void, HttpError> write(std::string_view bytes, int status) = 0;
    // The whole body has arrived; what the caller gets.
    virtual HttpResult finish(int status) = 0;
};

}  // namespace kav::detail
