#pragma once

#include <chrono>
#include <functional>

namespace kav {

// Paces frames: no more often than the target frame rate, sleeping in between.
class FrameLoop {
public:
    explicit FrameLoop(int targetFrameRate = 60) { setTargetFrameRate(targetFrameRate); }

    // A rate of 0 or less means "as fast as possible".
    void setTargetFrameRate(int framesPerSecond) { targetFrameRate_ = framesPerSecond; }
    int targetFrameRate() const { return targetFrameRate_; }

    // Calls `frame` until it returns false, one call a frame.
    void run(const std::function<bool()>& frame);
    // Sleeps until the next frame is due, for callers that run their frames themselves.
    void awaitNextFrame();

private:
    using Clock = std::chrono::steady_clock;
    int targetFrameRate_ = 60;
    Clock::time_point next_ = Clock::now();
};

}  // namespace kav
