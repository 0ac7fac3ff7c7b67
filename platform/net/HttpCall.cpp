#include "platform/net/HttpCall.h"

#include <utility>

#include "platform/log/Log.h"
#include "platform/net/CurlWorker.h"
#include "platform/net/HttpCallState.h"
#include "platform/net/PartFile.h"

namespace kav {

namespace detail {
namespace {

void logOutcome(const std::string& target, const HttpResult& result) {
    if (result)
        Log::debug("HTTP " + target + ": " + std::to_string(result->status));
    else
        Log::warning("HTTP " + target + " failed: " + httpErrorKindName(result.error().kind) + ": " +
                     result.error().message);
}

}  // namespace

void settle(HttpCallState& state, HttpResult result) {
    if (!state.downloadTarget.empty())
        result = landPartFile(state.downloadTarget, std::move(result), /*wanted=*/!state.settled);
    if (state.settled) return;
    if (result) reportProgress(state, 1.0f);
    // The progress callback may have cancelled the call.
    if (state.settled) return;
    state.settled = true;
    state.progress = nullptr;
    logOutcome(state.target, result);
    if (state.keepsResult) {
        state.result = std::move(result);
        return;
    }
    auto done = std::exchange(state.done, nullptr);
    done(std::move(result));
}

void reportProgress(HttpCallState& state, float progress) {
    if (state.settled || !state.progress || progress <= state.reported) return;
    state.reported = progress;
    state.progress(progress);
}

void abandon(HttpCallState& state) {
    if (state.settled) return;
    state.settled = true;
    state.result = std::unexpected(HttpError{HttpError::Kind::Cancelled, "cancelled"});
    state.progress = nullptr;
    // Last: its captures may own the state.
    auto done = std::exchange(state.done, nullptr);
}

}  // namespace detail

HttpCall::HttpCall(std::shared_ptr<detail::HttpCallState> state, std::weak_ptr<detail::CurlWorker> worker)
    : state_(std::move(state)), worker_(std::move(worker)) {}

// Cancelling may destroy whatever owns this call (through the callback's captures), so the old call is let go of
// first and this one is not touched after.
HttpCall& HttpCall::operator=(HttpCall&& other) noexcept {
    if (this != &other) {
        HttpCall previous(std::move(*this));
        state_ = std::move(other.state_);
        worker_ = std::move(other.worker_);
    }
    return *this;
}

void HttpCall::cancel() {
    const auto worker = std::exchange(worker_, {}).lock();
    // A copy: abandoning may end the owner of this call.
    const auto state = state_;
    if (!state || state->settled) return;
    if (worker) worker->cancel(state->id);
    detail::abandon(*state);
}

bool HttpCall::pending() const { return state_ && !state_->settled; }

Wait::Awaiter HttpCall::finished() const {
    return Wait::until([state = state_] { return !state || state->settled; });
}

const HttpResult& HttpCall::result() const {
    static const HttpResult none = std::unexpected(HttpError{HttpError::Kind::Cancelled, "no request"});
    return state_ ? state_->result : none;
}

}  // namespace kav
