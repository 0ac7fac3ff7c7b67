#include "platform/net/HttpClient.h"

#include <utility>

#include "platform/log/Log.h"
#include "platform/net/CurlWorker.h"
#include "platform/net/HttpCallState.h"
#include "platform/net/HttpUrl.h"
#include "platform/sched/MainThreadQueue.h"

namespace kav {

HttpClient::HttpClient(MainThreadQueue& mainThread)
    : mainThread_(mainThread), worker_(std::make_shared<detail::CurlWorker>()) {}

HttpClient::~HttpClient() {
    for (const auto& call : calls_)
        if (const auto state = call.lock()) detail::abandon(*state);
}

HttpCall HttpClient::send(HttpRequest request, std::function<void(HttpResult)> done) {
    auto state = std::make_shared<detail::HttpCallState>();
    state->done = std::move(done);
    return start(std::move(request), std::move(state));
}

HttpCall HttpClient::fetch(HttpRequest request) {
    auto state = std::make_shared<detail::HttpCallState>();
    state->keepsResult = true;
    return start(std::move(request), std::move(state));
}

HttpCall HttpClient::start(HttpRequest request, std::shared_ptr<detail::HttpCallState> state) {
    state->id = nextId_++;
    state->target = request.method + " " + urlForLog(request.url);
    Log::debug("HTTP " + state->target);
    std::erase_if(calls_, [](const auto& call) {
        const auto known = call.lock();
        return !known || known->settled;
    });
    calls_.push_back(state);

    // Runs on the worker thread; the state goes on to the main thread, where alone it is read.
    auto deliver = [&queue = mainThread_, state](HttpResult result) mutable {
        queue.post([state = std::move(state), result = std::move(result)]() mutable {
            detail::settle(*state, std::move(result));
        });
    };
    if (isWebUrl(request.url))
        worker_->submit(state->id, std::move(request), std::move(deliver));
    else
        deliver(std::unexpected(HttpError{HttpError::Kind::InvalidUrl, "only http and https URLs are fetched"}));
    return HttpCall(std::move(state), worker_);
}

}  // namespace kav
