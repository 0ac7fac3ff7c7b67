#pragma once

#include <atomic>
#include <memory>

namespace kav {
class MainThreadQueue;
}

namespace kav::detail {

struct HttpCallState;

// Carries a transfer's progress from the worker to the main thread. Only the newest value travels and at most one
// hand-over waits in the queue at a time, so the call hears at most one value per drain of the queue (a frame).
class ProgressRelay : public std::enable_shared_from_this<ProgressRelay> {
public:
    ProgressRelay(MainThreadQueue& queue, std::shared_ptr<HttpCallState> state);

    // Worker thread: `progress` is the share of the body received, 0..1.
    void offer(float progress);

private:
    void handOver();

    MainThreadQueue& queue_;
    std::shared_ptr<HttpCallState> state_;  // read on the main thread only
    std::atomic<float> latest_ = 0.0f;
    std::atomic<bool> queued_ = false;
};

}  // namespace kav::detail
