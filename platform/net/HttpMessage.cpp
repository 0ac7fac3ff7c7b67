/*
 * Names each error kind for log lines, as string literals that the caller must not free.
 */
#include "platform/net/HttpMessage.h"

namespace kav {

const char* httpErrorKindName(HttpError::Kind kind) {
    switch (kind) {
        case HttpError::Kind::InvalidUrl: return "InvalidUrl";
        case HttpError::Kind::Connect: return "Connect";
        case HttpError::Kind::Timeout: return "Timeout";
        case HttpError::Kind::Transfer: return "Transfer";
        case HttpError::Kind::Status: return "Status";
        case HttpError::Kind::Cancelled: return "Cancelled";
    }
    // Reached only by a value that matches no enumerator.
    return "?";
}

}  // namespace kav
