/*
 * Runs frame callbacks, timers and coroutines from one shared state, keyed by ids from a single
 * counter. A frame is beginFrame, which samples the clock and drains the main-thread queue, then
 * runScheduled, which runs callbacks, due timers and ready routines in that order. A routine that
 * awaits a Wait stores its innermost coroutine and its wait in its task, and a later pass resumes
 * it from there. Handles refer to the state weakly, so they may outlive the scheduler.
 */
#include "platform/sched/Scheduler.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "platform/sched/Guarded.h"

namespace kav {

namespace {

using Callback = std::shared_ptr<std::function<void()>>;

struct FrameEntry {
    Callback callback;
};

// `due` is an absolute game time, and `interval` matters only when `repeats` is set.
struct TimerEntry {
    double due = 0.0;
    double interval = 0.0;
    bool repeats = false;
    Callback callback;
};

struct RoutineEntry {
    Routine root;
    // Held by pointer because the promises keep its raw address, which must survive moves of the
    // entry.
    std::unique_ptr<RoutineTask> task;
    std::string name;
    bool cancelled = false;
};

// Ids grow, so the keys below `end` are the entries registered before it was taken.
template <class Map>
std::vector<std::uint64_t> keysBefore(const Map& map, std::uint64_t end) {
    // The pass walks a copy of the ids, since handlers may add or erase entries while it runs.
    std::vector<std::uint64_t> keys;
    keys.reserve(map.size());
    for (auto it = map.begin(); it != map.end() && it->first < end; ++it) keys.push_back(it->first);
    return keys;
}

}  // namespace

class SchedulerState {
public:
    explicit SchedulerState(const Clock& clock) : clock(clock), time(clock.now()) {}

    const Clock& clock;
    double time;
    double deltaTime = 0.0;
    std::uint64_t frame = 0;
    // Starts at 1, leaving 0 for a handle that refers to nothing.
    std::uint64_t nextId = 1;
    std::vector<std::uint64_t> running;  // routines being resumed, innermost last
    MainThreadQueue mainThread;
    std::map<std::uint64_t, FrameEntry> frameCallbacks;
    std::map<std::uint64_t, TimerEntry> timers;
    std::map<std::uint64_t, RoutineEntry> routines;

    // A cancelled routine still on the stack already counts as gone, though its entry remains.
    bool contains(std::uint64_t id) const {
        return frameCallbacks.contains(id) || timers.contains(id) ||
               (routines.contains(id) && !routines.at(id).cancelled);
    }

    // Entries are extracted before they are destroyed: what they own may cancel other entries meanwhile.
    void cancel(std::uint64_t id) {
        auto frameCallback = frameCallbacks.extract(id);
        auto timer = timers.extract(id);
        auto routine = routines.find(id);
        if (routine == routines.end()) return;
        // A routine that is on the stack goes once it has suspended.
        if (std::find(running.begin(), running.end(), id) != running.end())
            routine->second.cancelled = true;
        else
            auto ended = routines.extract(routine);
    }

    // May erase the entry when the condition cancels or throws, so after a false result the caller
    // must not touch `routine`.
    bool isReady(std::uint64_t id, RoutineEntry& routine) {
        const RoutineWait& wait = routine.task->wait;
        if (frame < wait.frame || time < wait.time) return false;
        if (!wait.condition) return true;
        // Counted as running while asked, so a condition that cancels its routine is not destroyed mid-call.
        running.push_back(id);
        bool ready = false;
        try {
            ready = wait.condition();
        } catch (...) {
            logFailure(routine.name, std::current_exception());
            routine.cancelled = true;
        }
        running.pop_back();
        if (!routine.cancelled) return ready;
        finishIfDone(id);
        return false;
    }

    // Resumes the innermost coroutine directly; when that one ends, control passes to the routine
    // awaiting it within the same call. Calls can nest when a routine starts another.
    void resume(std::uint64_t id) {
        auto entry = routines.find(id);
        if (entry == routines.end()) return;
        running.push_back(id);
        entry->second.task->leaf.resume();
        running.pop_back();
        finishIfDone(id);
    }

    // Looks at the root's error alone, since an inner routine's error is thrown again in the one
    // awaiting it. An error in a cancelled routine is dropped.
    void finishIfDone(std::uint64_t id) {
        auto entry = routines.find(id);
        if (entry == routines.end()) return;
        RoutineEntry& routine = entry->second;
        if (!routine.cancelled && !routine.root.done()) return;
        if (!routine.cancelled && routine.root.error()) logFailure(routine.name, routine.root.error());
        auto ended = routines.extract(entry);
    }
};

void Wait::Awaiter::suspend(RoutineTask& task, std::coroutine_handle<> routine) {
    SchedulerState& scheduler = *task.scheduler;
    task.leaf = routine;
    // The frame number keeps a wait from ending in the frame it began. A wait of 0.5 seconds made
    // in frame 7 at time 10.0 ends in the first frame from 8 on whose time is at least 10.5.
    task.wait = RoutineWait{scheduler.frame + 1, kind == Kind::Seconds ? scheduler.time + seconds : 0.0,
                            kind == Kind::Until ? std::move(condition) : nullptr};
}

TaskHandle::TaskHandle(TaskHandle&& other) noexcept
    : scheduler_(std::move(other.scheduler_)), id_(std::exchange(other.id_, 0)) {}

// Ending work may destroy whatever owns this handle (a node kept alive by its own routine), so the handle
// is let go of before the work is ended and not touched after.
TaskHandle& TaskHandle::operator=(TaskHandle&& other) noexcept {
    if (this != &other) {
        TaskHandle previous(std::move(*this));
        scheduler_ = std::move(other.scheduler_);
        id_ = std::exchange(other.id_, 0);
    }
    return *this;
}

// Both fields are cleared first, so a second call, or one made while the work is being destroyed,
// does nothing.
void TaskHandle::cancel() {
    const auto scheduler = std::exchange(scheduler_, {}).lock();
    const std::uint64_t id = std::exchange(id_, 0);
    if (scheduler) scheduler->cancel(id);
}

bool TaskHandle::active() const {
    auto scheduler = scheduler_.lock();
    return scheduler && scheduler->contains(id_);
}

Scheduler::Scheduler(const Clock& clock) : state_(std::make_shared<SchedulerState>(clock)) {}

Scheduler::~Scheduler() {
    // Routine frames may own handles into this scheduler; end them while the state is still whole.
    auto routines = std::move(state_->routines);
    routines.clear();
}

// Time and frame number move on before the queue is drained, so posted tasks already see the new
// frame. The first deltaTime is measured from the scheduler's construction.
void Scheduler::beginFrame() {
    const double now = state_->clock.now();
    state_->deltaTime = now - state_->time;
    state_->time = now;
    ++state_->frame;
    state_->mainThread.drain();
}

void Scheduler::runScheduled() {
    SchedulerState& s = *state_;
    // Work registered by anything in this pass waits for the next frame.
    const std::uint64_t end = s.nextId;
    for (std::uint64_t id : keysBefore(s.frameCallbacks, end)) {
        // Looked up again because an earlier callback may have cancelled this one.
        auto entry = s.frameCallbacks.find(id);
        if (entry == s.frameCallbacks.end()) continue;
        // This copy keeps the function alive if it cancels its own entry while running.
        Callback callback = entry->second.callback;
        runGuarded("frame callback", *callback);
    }
    for (std::uint64_t id : keysBefore(s.timers, end)) {
        auto entry = s.timers.find(id);
        if (entry == s.timers.end() || entry->second.due > s.time) continue;
        TimerEntry& timer = entry->second;
        Callback callback = timer.callback;
        if (timer.repeats) {
            // Skips missed ticks but keeps the rhythm: with due 1.0, interval 0.5 and time 2.2,
            // floor(2.4) + 1 gives 3 steps, so the timer fires once now and is next due at 2.5. An
            // interval of zero or less fires once a pass.
            timer.due = timer.interval > 0.0
                            ? timer.due + timer.interval * (std::floor((s.time - timer.due) / timer.interval) + 1.0)
                            : s.time;
        } else {
            // Removed before the call, so a one-shot timer's handle is already inactive inside its
            // own callback.
            auto fired = s.timers.extract(entry);
        }
        runGuarded("timer", *callback);
    }
    for (std::uint64_t id : keysBefore(s.routines, end)) {
        auto entry = s.routines.find(id);
        if (entry == s.routines.end() || entry->second.cancelled) continue;
        // `resume` takes the id and finds the entry afresh, as the condition may have changed the
        // map.
        if (s.isReady(id, entry->second)) s.resume(id);
    }
}

double Scheduler::time() const { return state_->time; }
double Scheduler::deltaTime() const { return state_->deltaTime; }
std::uint64_t Scheduler::frame() const { return state_->frame; }
MainThreadQueue& Scheduler::mainThread() { return state_->mainThread; }

TaskHandle Scheduler::onFrame(std::function<void()> callback) {
    const std::uint64_t id = state_->nextId++;
    state_->frameCallbacks[id] = FrameEntry{std::make_shared<std::function<void()>>(std::move(callback))};
    return TaskHandle(state_, id);
}

// The first call comes a full interval from now, not at once.
TaskHandle Scheduler::every(double interval, std::function<void()> callback) {
    const std::uint64_t id = state_->nextId++;
    state_->timers[id] = TimerEntry{state_->time + interval, interval, true,
                                    std::make_shared<std::function<void()>>(std::move(callback))};
    return TaskHandle(state_, id);
}

TaskHandle Scheduler::after(double delay, std::function<void()> callback) {
    const std::uint64_t id = state_->nextId++;
    state_->timers[id] =
        TimerEntry{state_->time + delay, 0.0, false, std::make_shared<std::function<void()>>(std::move(callback))};
    return TaskHandle(state_, id);
}

// Runs the routine up to its first wait before returning, so the handle may already be inactive.
// An empty or finished routine gives an empty handle.
TaskHandle Scheduler::start(Routine routine, std::string name) {
    if (!routine.valid() || routine.done()) return {};
    const std::uint64_t id = state_->nextId++;
    auto task = std::make_unique<RoutineTask>();
    task->scheduler = state_.get();
    task->leaf = routine.handle();
    // Set before the first resume, because a wait reaches the scheduler through this pointer.
    routine.handle().promise().task = task.get();
    state_->routines[id] = RoutineEntry{std::move(routine), std::move(task), std::move(name), false};
    TaskHandle handle(state_, id);
    // The entry must be in the map by now, since `resume` finds it by id.
    state_->resume(id);
    return handle;
}

// Includes cancelled routines that have not yet left the stack.
std::size_t Scheduler::routineCount() const { return state_->routines.size(); }

}  // namespace kav
