#pragma once

#include <cstdint>
#include <expected>
#include <functional>
#include <memory>
#include <vector>

#include "platform/net/DownloadRequest.h"
#include "platform/net/HttpCall.h"
#include "platform/net/HttpMessage.h"

namespace kav {

class MainThreadQueue;

namespace detail {
struct HttpCallState;
class CurlWorker;
class ReplySink;
}  // namespace detail

// HTTP and HTTPS requests, run off the main thread by one worker. Results are posted to `mainThread`, so every
// callback runs on the main thread while the queue is drained, never inside send(). Use from the main thread only;
// `mainThread` must outlive the client. Request headers and bodies are never logged.
class HttpClient {
public:
    using Progress = std::function<void(float progress)>;
    using DownloadDone = std::function<void(std::expected<void, HttpError>)>;

    explicit HttpClient(MainThreadQueue& mainThread);
    // Cancels what is in flight: no callback runs afterwards.
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    [[nodiscard]] HttpCall send(HttpRequest request, std::function<void(HttpResult)> done);
    // For routines: the call keeps its result; co_await call.finished(), then read call.result().
    [[nodiscard]] HttpCall fetch(HttpRequest request);

    // GETs `request.url` into `request.target` (see DownloadRequest). `onProgress` (may be empty) hears rising
    // values, at most one per drain of the queue, while the reply's length is known, and 1 just before `done` on
    // success. A status of 400 or more fails with Kind::Status. Two downloads to one target at once are not
    // supported.
    [[nodiscard]] HttpCall download(DownloadRequest request, Progress onProgress, DownloadDone done);
    // For routines, like fetch(): on success call.result() holds the status and an empty body.
    [[nodiscard]] HttpCall download(DownloadRequest request, Progress onProgress);

    // Calls whose callback has not run yet (neither finished on the main thread nor cancelled).
    std::size_t inFlight() const;
    // Of those, the calls whose result is not waiting in the main-thread queue yet: the ones a frame cannot land.
    std::size_t unanswered() const;

private:
    HttpCall startDownload(DownloadRequest request, Progress onProgress, std::shared_ptr<detail::HttpCallState> state);
    HttpCall start(HttpRequest request, std::shared_ptr<detail::HttpCallState> state,
                   std::unique_ptr<detail::ReplySink> reply, std::function<void(float)> progress = {});

    MainThreadQueue& mainThread_;
    std::shared_ptr<detail::CurlWorker> worker_;
    std::vector<std::weak_ptr<detail::HttpCallState>> calls_;  // so destruction can cancel them
    std::uint64_t nextId_ = 1;
};

}  // namespace kav
