#pragma once

#include <memory>

#include "platform/net/HttpMessage.h"
#include "platform/sched/Routine.h"

namespace kav {

namespace detail {
struct HttpCallState;
class CurlWorker;
}  // namespace detail

// One request in flight. Dropping it (or cancel()) cancels the request, and its callback never runs afterwards.
//   HttpCall call = client.fetch(request);
//   co_await call.finished();
//   if (call.result()) use(call.result()->body);
class HttpCall {
public:
    HttpCall() = default;
    HttpCall(std::shared_ptr<detail::HttpCallState> state, std::weak_ptr<detail::CurlWorker> worker);
    HttpCall(HttpCall&& other) noexcept = default;
    HttpCall& operator=(HttpCall&& other) noexcept;
    HttpCall(const HttpCall&) = delete;
    HttpCall& operator=(const HttpCall&) = delete;
    ~HttpCall() { cancel(); }

    void cancel();
    // Neither finished nor cancelled.
    bool pending() const;
    // Over once the call has finished or was cancelled (also by the client going away).
    Wait::Awaiter finished() const;
    // The result of a fetched call (or a download started without a callback) once finished() is over; a Cancelled
    // error for a cancelled call.
    const HttpResult& result() const;

private:
    std::shared_ptr<detail::HttpCallState> state_;
    std::weak_ptr<detail::CurlWorker> worker_;
};

}  // namespace kav
