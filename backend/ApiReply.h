#pragma once

#include <string>

#include "platform/data/Json.h"

namespace kav {

// The failures the client API answers with; each has its fixed name, number and HTTP status.
enum class ApiErrorKind {
    InvalidParams,
    AccountNotFound,
    InvalidTitleId,
    AccountAlreadyLinked,
    LinkedAccountAlreadyClaimed,
    AccountNotLinked,
    InvalidGoogleToken,
    NameNotAvailable,
    NotAuthenticated,
    InvalidSessionTicket,
    InternalServerError,
    NotFound,
    InvalidReceipt,
    ReceiptAlreadyUsed,
};

struct ApiError {
    ApiErrorKind kind = ApiErrorKind::InvalidParams;
    std::string message;
};

struct ApiReply {
    int httpStatus = 200;
    Json body;
};

// {"code": 200, "status": "OK", "data": data}
ApiReply successReply(Json data);
// {"code", "status", "error", "errorCode", "errorMessage"}
ApiReply errorReply(const ApiError& error);

}  // namespace kav
