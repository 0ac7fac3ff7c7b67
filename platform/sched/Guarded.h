#pragma once

#include <exception>
#include <functional>
#include <string_view>

namespace kav {

// Runs one handler; a failure is logged with `what` and swallowed so the frame goes on. Returns false on failure.
bool runGuarded(std::string_view what, const std::function<void()>& handler);

// Logs an exception caught elsewhere in the same words runGuarded uses.
void logFailure(std::string_view what, std::exception_ptr error);

}  // namespace kav
