#pragma once

#include <functional>

namespace kav {

// Calls `frame` until it returns false, no more often than the target frame rate, sleeping in between.
class FrameLoop {
public:
    explicit FrameLoop(int targetFrameRate = 60) { setTargetFrameRate(targetFrameRate); }

    // A rate of 0 or less means "as fast as possible".
    void setTargetFrameRate(int framesPerSecond) { targetFrameRate_ = framesPerSecond; }
    int targetFrameRate() const { return targetFrameRate_; }

    void run(const std::function<bool()>& frame) const;

private:
    int targetFrameRate_ = 60;
};

}  // namespace kav
