#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/sched/Clock.h"
#include "platform/sched/MainThreadQueue.h"
#include "platform/sched/Routine.h"
#include "platform/sched/TaskHandle.h"

namespace kav {

// Runs the timed work of the main thread, once per frame: posted work, per-frame callbacks, timers and routines.
// Every registration returns a TaskHandle; the work lives as long as its handle. Failures of any handler or
// routine are logged and the frame goes on.
class Scheduler {
public:
    explicit Scheduler(const Clock& clock);
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // Samples the clock, counts the frame and runs what worker threads posted.
    void beginFrame();
    // Runs the frame callbacks, the timers that are due and the routines whose wait is over.
    void runScheduled();
    void tick() {
        beginFrame();
        runScheduled();
    }

    double time() const;
    double deltaTime() const;
    std::uint64_t frame() const;
    MainThreadQueue& mainThread();

    [[nodiscard]] TaskHandle onFrame(std::function<void()> callback);
    // Calls `callback` every `interval` seconds, the first time `interval` seconds from now. A frame late by
    // several intervals calls it once; the rhythm is kept.
    [[nodiscard]] TaskHandle every(double interval, std::function<void()> callback);
    [[nodiscard]] TaskHandle after(double delay, std::function<void()> callback);
    // Runs the routine at once up to its first wait, then from frame to frame.
    [[nodiscard]] TaskHandle start(Routine routine, std::string name = "routine");

    std::size_t routineCount() const;

private:
    std::shared_ptr<SchedulerState> state_;
};

}  // namespace kav
