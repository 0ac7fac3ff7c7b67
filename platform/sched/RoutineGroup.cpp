/*
 * Wraps each routine in a coroutine that records its end or first error in a shared Progress,
 * which the group reads to tell when it has settled.
 */
#include "platform/sched/RoutineGroup.h"

#include "platform/sched/Guarded.h"
#include "platform/sched/Scheduler.h"

namespace kav {

RoutineGroup::RoutineGroup(Scheduler& scheduler, std::string name) : scheduler_(scheduler), name_(std::move(name)) {}

RoutineGroup::~RoutineGroup() {
    tasks_.clear();
    if (progress_->error) logFailure(name_, progress_->error);
}

void RoutineGroup::start(Routine routine) {
    if (!routine.valid() || routine.done()) return;
    // Counted first, because the scheduler runs the routine at once and it may end, and count
    // itself out, before start returns.
    ++progress_->running;
    std::erase_if(tasks_, [](const TaskHandle& task) { return !task.active(); });
    tasks_.push_back(scheduler_.start(tracked(std::move(routine), progress_), name_));
}

void RoutineGroup::throwFailure() {
    if (!progress_->error) return;
    tasks_.clear();
    // Cancelled routines never reach the decrement in `tracked`, so the count is reset by hand.
    progress_->running = 0;
    std::rethrow_exception(std::exchange(progress_->error, nullptr));
}

Routine RoutineGroup::tracked(Routine routine, std::shared_ptr<Progress> progress) {
    try {
        co_await std::move(routine);
    } catch (...) {
        if (!progress->error) progress->error = std::current_exception();
    }
    --progress->running;
}

}  // namespace kav
