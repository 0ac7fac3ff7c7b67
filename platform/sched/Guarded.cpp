/*
 * Keeps an exception in one handler from ending the frame, turning it into a log line.
 */
#include "platform/sched/Guarded.h"

#include <string>

#include "platform/log/Log.h"

namespace kav {

void logFailure(std::string_view what, std::exception_ptr error) {
    std::string message = std::string(what) + " failed: ";
    // Rethrowing is how the type behind an exception_ptr is found; `error` must not be null.
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        message += e.what();
    } catch (...) {
        message += "unknown error";
    }
    Log::error(message);
}

bool runGuarded(std::string_view what, const std::function<void()>& handler) {
    try {
        handler();
        return true;
    } catch (...) {
        logFailure(what, std::current_exception());
        return false;
    }
}

}  // namespace kav
