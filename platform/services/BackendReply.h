#pragma once

#include <expected>
#include <string>

#include "platform/data/Json.h"
#include "platform/net/HttpMessage.h"
#include "platform/services/BackendError.h"

namespace kav {

// The "data" object of a success envelope, or what went wrong: the transport, a body that is no envelope, or the
// service's error envelope. Whether the failure is worth retrying is decided here, where its cause is known.
std::expected<Json, BackendError> readBackendReply(const HttpResult& result);

// A success envelope whose data lacks what the call needs.
BackendError malformedReply(std::string problem);

}  // namespace kav
