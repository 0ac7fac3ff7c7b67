/*
 * Formats a failed call as one line, with status and code only when a reply came.
 */
#include "platform/services/BackendError.h"

namespace kav {

std::string BackendError::report() const {
    if (transport) return error + " (no reply): " + errorMessage;
    return error + " (" + std::to_string(errorCode) + ", HTTP " + std::to_string(httpStatus) + "): " + errorMessage;
}

}  // namespace kav
