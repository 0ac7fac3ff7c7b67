/*
 * Turns requests into jobs for the worker and brings their results back to the main thread.
 * send(), fetch() and both downloads differ only in how they fill the call state and which sink
 * takes the body; all end in start(), which registers the state, builds the delivery and submits
 * the job. The delivery runs on the worker and only posts to the main-thread queue, where the
 * state is settled. The client keeps weak references, so the list does not prolong a call's life.
 */
#include "platform/net/HttpClient.h"

#include <algorithm>
#include <utility>

#include "platform/log/Log.h"
#include "platform/net/CurlWorker.h"
#include "platform/net/FileSink.h"
#include "platform/net/HttpCallState.h"
#include "platform/net/HttpUrl.h"
#include "platform/net/MemorySink.h"
#include "platform/net/PartFile.h"
#include "platform/net/ProgressRelay.h"
#include "platform/sched/MainThreadQueue.h"

namespace kav {
namespace {

// The zero timeout switches off the overall limit, while the low-speed pair still ends a stalled
// download. With the defaults that means less than 1 byte a second for 15 seconds.
HttpRequest asHttpRequest(const DownloadRequest& download) {
    // No limit on the whole time: a large file on a slow but steady line is fine; a stall is not.
    return HttpRequest{.method = "GET",
                       .url = download.url,
                       .timeoutSeconds = 0.0,
                       .connectTimeoutSeconds = download.connectTimeoutSeconds,
                       .maxResponseBytes = download.maxBytes,
                       .lowSpeedBytesPerSecond = download.lowSpeedBytesPerSecond,
                       .lowSpeedSeconds = download.lowSpeedSeconds};
}

}  // namespace

HttpClient::HttpClient(MainThreadQueue& mainThread)
    : mainThread_(mainThread), worker_(std::make_shared<detail::CurlWorker>()) {}

// Abandoning marks each live state as settled and drops its callback. A result already waiting in
// the queue then finds the state settled, and no callback runs.
HttpClient::~HttpClient() {
    for (const auto& call : calls_)
        if (const auto state = call.lock()) detail::abandon(*state);
}

HttpCall HttpClient::send(HttpRequest request, std::function<void(HttpResult)> done) {
    auto state = std::make_shared<detail::HttpCallState>();
    state->done = std::move(done);
    return start(std::move(request), std::move(state), std::make_unique<detail::MemorySink>());
}

HttpCall HttpClient::fetch(HttpRequest request) {
    auto state = std::make_shared<detail::HttpCallState>();
    state->keepsResult = true;
    return start(std::move(request), std::move(state), std::make_unique<detail::MemorySink>());
}

HttpCall HttpClient::download(DownloadRequest request, Progress onProgress, DownloadDone done) {
    auto state = std::make_shared<detail::HttpCallState>();
    // Narrows the general result to success or error: the body went to the file, so there is only
    // an empty one to drop here.
    state->done = [done = std::move(done)](HttpResult result) {
        if (result)
            done({});
        else
            done(std::unexpected(std::move(result.error())));
    };
    return startDownload(std::move(request), std::move(onProgress), std::move(state));
}

HttpCall HttpClient::download(DownloadRequest request, Progress onProgress) {
    auto state = std::make_shared<detail::HttpCallState>();
    state->keepsResult = true;
    return startDownload(std::move(request), std::move(onProgress), std::move(state));
}

HttpCall HttpClient::startDownload(DownloadRequest request, Progress onProgress,
                                   std::shared_ptr<detail::HttpCallState> state) {
    state->progress = std::move(onProgress);
    state->downloadTarget = request.target;
    // Shares the state with the relay, so this has to come before the state is moved into start().
    auto relay = std::make_shared<detail::ProgressRelay>(mainThread_, state);
    // The sink writes to the part file, not the target; settling the call renames it. The progress
    // function runs on the worker, and the relay carries its values over to the main thread.
    return start(asHttpRequest(request), std::move(state),
                 std::make_unique<detail::FileSink>(detail::partFileFor(request.target)),
                 [relay = std::move(relay)](float progress) { relay->offer(progress); });
}

HttpCall HttpClient::start(HttpRequest request, std::shared_ptr<detail::HttpCallState> state,
                           std::unique_ptr<detail::ReplySink> reply, std::function<void(float)> progress) {
    // The id is the worker's key for the transfer and what a later cancel names, so it is never
    // reused within a client.
    state->id = nextId_++;
    state->target = request.method + " " + urlForLog(request.url);
    Log::debug("HTTP " + state->target);
    // Forgets calls that are gone or over, so the list does not grow with every request ever made.
    std::erase_if(calls_, [](const auto& call) {
        const auto known = call.lock();
        return !known || known->settled;
    });
    calls_.push_back(state);

    // Runs on the worker thread; the state goes on to the main thread, where alone it is read.
    auto deliver = [&queue = mainThread_, state, answered = state->answered](HttpResult result) mutable {
        // Moves the state out of the closure, so a delivery works once only. The flag is captured
        // separately because it is still needed after that move.
        queue.post([state = std::move(state), result = std::move(result)]() mutable {
            detail::settle(*state, std::move(result));
        });
        // Only once the result is queued: a frame that starts after this lands it.
        answered->store(true);
    };
    // A refused URL takes the same way through the queue as a real result, so the callback does
    // not run before the caller holds the call.
    if (!isWebUrl(request.url)) {
        deliver(std::unexpected(HttpError{HttpError::Kind::InvalidUrl, "only http and https URLs are fetched"}));
        return HttpCall(std::move(state), worker_);
    }
    const std::uint64_t id = state->id;
    worker_->submit(detail::TransferJob{.id = id,
                                        .request = std::move(request),
                                        .reply = std::move(reply),
                                        .deliver = std::move(deliver),
                                        .progress = std::move(progress)});
    return HttpCall(std::move(state), worker_);
}

std::size_t HttpClient::inFlight() const {
    return static_cast<std::size_t>(std::ranges::count_if(calls_, [](const auto& call) {
        const auto state = call.lock();
        return state && !state->settled;
    }));
}

// With one settled call, one whose result waits in the queue and one still on the wire, inFlight()
// gives 2 and this gives 1. The flag is atomic because the worker sets it while this thread reads.
std::size_t HttpClient::unanswered() const {
    return static_cast<std::size_t>(std::ranges::count_if(calls_, [](const auto& call) {
        const auto state = call.lock();
        return state && !state->settled && !state->answered->load();
    }));
}

}  // namespace kav
