#include "platform/sched/FrameLoop.h"

#include <thread>

namespace kav {

void FrameLoop::run(const std::function<bool()>& frame) {
    next_ = Clock::now();
    while (frame()) awaitNextFrame();
}

void FrameLoop::awaitNextFrame() {
    if (targetFrameRate_ <= 0) return;
    next_ += std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / targetFrameRate_));
    const auto now = Clock::now();
    // After a long stall, start the rhythm again instead of racing to catch up.
    if (next_ < now) next_ = now;
    std::this_thread::sleep_until(next_);
}

}  // namespace kav
