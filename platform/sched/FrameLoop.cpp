#include "platform/sched/FrameLoop.h"

#include <chrono>
#include <thread>

namespace kav {

void FrameLoop::run(const std::function<bool()>& frame) const {
    using clock = std::chrono::steady_clock;
    auto next = clock::now();
    while (frame()) {
        if (targetFrameRate_ <= 0) continue;
        next += std::chrono::duration_cast<clock::duration>(std::chrono::duration<double>(1.0 / targetFrameRate_));
        const auto now = clock::now();
        // After a long stall, start the rhythm again instead of racing to catch up.
        if (next < now) next = now;
        std::this_thread::sleep_until(next);
    }
}

}  // namespace kav
