#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/net/HttpCall.h"
#include "platform/net/HttpMessage.h"

namespace kav {

class MainThreadQueue;

namespace detail {
struct HttpCallState;
class CurlWorker;
}  // namespace detail

// HTTP and HTTPS requests, run off the main thread by one worker. Results are posted to `mainThread`, so every
// callback runs on the main thread while the queue is drained, never inside send(). Use from the main thread only;
// `mainThread` must outlive the client. Request headers and bodies are never logged.
class HttpClient {
public:
    explicit HttpClient(MainThreadQueue& mainThread);
    // Cancels what is in flight: no callback runs afterwards.
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    [[nodiscard]] HttpCall send(HttpRequest request, std::function<void(HttpResult)> done);
    // For routines: the call keeps its result; co_await call.finished(), then read call.result().
    [[nodiscard]] HttpCall fetch(HttpRequest request);

private:
    HttpCall start(HttpRequest request, std::shared_ptr<detail::HttpCallState> state);

    MainThreadQueue& mainThread_;
    std::shared_ptr<detail::CurlWorker> worker_;
    std::vector<std::weak_ptr<detail::HttpCallState>> calls_;  // so destruction can cancel them
    std::uint64_t nextId_ = 1;
};

}  // namespace kav
