#pragma once

#include <cstdint>
#include <memory>

namespace kav {

class SchedulerState;

// Owns one scheduled piece of work (a frame callback, a timer or a routine) and cancels it when destroyed,
// so an owner that goes away can never be called back.
class TaskHandle {
public:
    TaskHandle() = default;
    TaskHandle(std::weak_ptr<SchedulerState> scheduler, std::uint64_t id) : scheduler_(std::move(scheduler)), id_(id) {}
    TaskHandle(TaskHandle&& other) noexcept;
    TaskHandle& operator=(TaskHandle&& other) noexcept;
    TaskHandle(const TaskHandle&) = delete;
    TaskHandle& operator=(const TaskHandle&) = delete;
    ~TaskHandle() { cancel(); }

    void cancel();
    // True while the work is still scheduled: a timer not yet fired for the last time, a routine not yet ended.
    bool active() const;

private:
    std::weak_ptr<SchedulerState> scheduler_;
    std::uint64_t id_ = 0;
};

}  // namespace kav
