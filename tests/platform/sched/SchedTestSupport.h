#pragma once

#include "platform/sched/Scheduler.h"

namespace kav::test {

// A scheduler on a manual clock; step() lets time pass and runs one frame.
struct ManualScheduler {
    ManualClock clock;
    Scheduler scheduler{clock};

    void step(double seconds = 0.0) {
        clock.advance(seconds);
        scheduler.tick();
    }
};

// Counts live instances, so a test can tell whether a routine's locals were destroyed.
class Probe {
public:
    explicit Probe(int& live) : live_(live) { ++live_; }
    ~Probe() { --live_; }
    Probe(const Probe&) = delete;
    Probe& operator=(const Probe&) = delete;

private:
    int& live_;
};

// Never ends on its own; counts its resumptions.
inline Routine forever(int& live, int& resumes) {
    Probe probe(live);
    while (true) {
        co_await Wait::nextFrame();
        ++resumes;
    }
}

}  // namespace kav::test
