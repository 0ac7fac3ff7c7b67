#pragma once

#include <coroutine>
#include <cstddef>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "platform/sched/Routine.h"
#include "platform/sched/TaskHandle.h"

namespace kav {

class Scheduler;

// Routines that run side by side, each as its own task of one scheduler, for one routine to await together:
//   RoutineGroup loads(scheduler);
//   for (const auto& name : names) loads.start(load(name));
//   co_await whenAll(loads);
// The routines belong to the group and are cancelled when it goes, so a group that is a routine's local ends
// with that routine. A failure of one is not logged by the scheduler: it is kept for whenAll, or logged when
// the group goes without having handed it on.
class RoutineGroup {
public:
    explicit RoutineGroup(Scheduler& scheduler, std::string name = "routine group");
    ~RoutineGroup();
    RoutineGroup(const RoutineGroup&) = delete;
    RoutineGroup& operator=(const RoutineGroup&) = delete;

    // Runs `routine` at once up to its first wait, then from frame to frame beside the others.
    void start(Routine routine);
    // The routines started that have not ended.
    std::size_t running() const { return progress_->running; }
    // Every routine has ended, or one has failed.
    bool settled() const { return progress_->running == 0 || progress_->error != nullptr; }
    // After the first failure: the others are cancelled and the failure is thrown here.
    void throwFailure();

private:
    struct Progress {
        std::size_t running = 0;
        std::exception_ptr error;
    };
    static Routine tracked(Routine routine, std::shared_ptr<Progress> progress);

    Scheduler& scheduler_;
    std::string name_;
    std::shared_ptr<Progress> progress_ = std::make_shared<Progress>();
    std::vector<TaskHandle> tasks_;
};

namespace detail {

struct AwaitGroup {
    RoutineGroup& group;
    // A group that has settled already, an empty one included, does not cost a frame.
    bool await_ready() const { return group.settled(); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> routine) {
        Wait::until([&group = group] { return group.settled(); }).await_suspend(routine);
    }
    void await_resume() { group.throwFailure(); }
};

}  // namespace detail

// The awaiting routine goes on once every routine of `group` has ended. When one fails it goes on at its next
// check without waiting for the rest: they are cancelled and the first failure is thrown again in it.
inline detail::AwaitGroup whenAll(RoutineGroup& group) { return {group}; }

}  // namespace kav
