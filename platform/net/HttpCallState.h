#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "platform/net/HttpMessage.h"

namespace kav::detail {

// What the main thread knows of one request. Only the main thread reads or writes it; the worker merely carries a
// reference back through the main-thread queue, so a cancel and a completion can never race. The one exception is
// `answered`, which the worker sets once the result waits in the queue.
struct HttpCallState {
    std::uint64_t id = 0;
    std::string target;  // method and loggable URL
    std::function<void(HttpResult)> done;
    bool keepsResult = false;             // fetched calls keep the result for a routine instead of calling back
    std::function<void(float)> progress;  // downloads: rising values up to 1, which comes with success only
    float reported = 0.0f;
    std::filesystem::path downloadTarget;  // downloads only: where a whole body lands
    bool settled = false;                  // finished or cancelled
    std::shared_ptr<std::atomic<bool>> answered = std::make_shared<std::atomic<bool>>(false);
    HttpResult result = std::unexpected(HttpError{HttpError::Kind::Cancelled, "no result kept"});
};

// Hands the result over, unless the call was cancelled meanwhile.
void settle(HttpCallState& state, HttpResult result);

// Hands a progress value over, unless the call is over or the value is not above the last one.
void reportProgress(HttpCallState& state, float progress);

// Ends the call without a callback. The caller's callback is destroyed here, on the main thread, so nothing it
// holds is ever destroyed by the worker.
void abandon(HttpCallState& state);

}  // namespace kav::detail
