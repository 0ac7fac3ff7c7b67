#include "platform/net/ProgressRelay.h"

#include <utility>

#include "platform/net/HttpCallState.h"
#include "platform/sched/MainThreadQueue.h"

namespace kav::detail {

ProgressRelay::ProgressRelay(MainThreadQueue& queue, std::shared_ptr<HttpCallState> state)
    : queue_(queue), state_(std::move(state)) {}

void ProgressRelay::offer(float progress) {
    latest_.store(progress);
    if (queued_.exchange(true)) return;
    queue_.post([self = shared_from_this()] { self->handOver(); });
}

void ProgressRelay::handOver() {
    // Cleared before reading, so a value offered meanwhile queues a hand-over of its own.
    queued_.store(false);
    const float progress = latest_.load();
    // The whole body on the wire is not yet a file in place: 1 is reported when the call settles.
    if (progress < 1.0f) reportProgress(*state_, progress);
}

}  // namespace kav::detail
