/*
 * Turns the outcome of a call into an HTTP status and the JSON envelope that goes with it. A
 * failure travels as an ApiError, a kind and a message, and infoOf() supplies the name, number and
 * status of that kind. Both envelopes repeat the HTTP status in "code" and take its wording from
 * statusText(), so the two cannot disagree.
 */
#include "backend/ApiReply.h"

namespace kav {
namespace {

struct ErrorInfo {
    const char* name;
    int errorCode;
    int httpStatus;
};

// The switch has no default, so a compiler that checks enum switches can point out a kind without
// a row. The return after it covers a value outside the enum.
ErrorInfo infoOf(ApiErrorKind kind) {
    switch (kind) {
        case ApiErrorKind::InvalidParams: return {"InvalidParams", 1000, 400};
        case ApiErrorKind::AccountNotFound: return {"AccountNotFound", 1001, 400};
        case ApiErrorKind::InvalidTitleId: return {"InvalidTitleId", 1004, 400};
        case ApiErrorKind::AccountAlreadyLinked: return {"AccountAlreadyLinked", 1011, 400};
        case ApiErrorKind::LinkedAccountAlreadyClaimed: return {"LinkedAccountAlreadyClaimed", 1012, 400};
        case ApiErrorKind::AccountNotLinked: return {"AccountNotLinked", 1014, 400};
        case ApiErrorKind::InvalidGoogleToken: return {"InvalidGoogleToken", 1026, 400};
        case ApiErrorKind::NameNotAvailable: return {"NameNotAvailable", 1058, 400};
        case ApiErrorKind::NotAuthenticated: return {"NotAuthenticated", 1074, 401};
        case ApiErrorKind::InvalidSessionTicket: return {"InvalidSessionTicket", 1100, 401};
        case ApiErrorKind::InternalServerError: return {"InternalServerError", 1110, 500};
        // Shares the number 1000 with InvalidParams, so only the name and the 404 tell the two
        // apart.
        case ApiErrorKind::NotFound: return {"NotFound", 1000, 404};
        case ApiErrorKind::InvalidReceipt: return {"InvalidReceipt", 1080, 400};
        case ApiErrorKind::ReceiptAlreadyUsed: return {"ReceiptAlreadyUsed", 1081, 400};
    }
    return {"InternalServerError", 1110, 500};
}

// A status without a case reads as "InternalServerError"; a new status in infoOf() needs its own
// case here.
const char* statusText(int httpStatus) {
    switch (httpStatus) {
        case 200: return "OK";
        case 400: return "BadRequest";
        case 401: return "Unauthorized";
        case 404: return "NotFound";
        default: return "InternalServerError";
    }
}

}  // namespace

ApiReply successReply(Json data) {
    return {200, Json{{"code", 200}, {"status", statusText(200)}, {"data", std::move(data)}}};
}

// NotAuthenticated, for example, gives status 401, "Unauthorized", "NotAuthenticated" and 1074.
ApiReply errorReply(const ApiError& error) {
    const ErrorInfo info = infoOf(error.kind);
    return {info.httpStatus, Json{{"code", info.httpStatus},
                                  {"status", statusText(info.httpStatus)},
                                  {"error", info.name},
                                  {"errorCode", info.errorCode},
                                  {"errorMessage", error.message}}};
}

}  // namespace kav
