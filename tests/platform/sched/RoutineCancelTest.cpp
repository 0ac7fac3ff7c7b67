/*
 * Checks what happens to a routine when its TaskHandle goes away, whether from outside, from
 * within the routine or from a routine it has just started. Probes count the coroutine frames
 * still alive and the logs show which code ran after the drop. Dropped from outside, a suspended
 * routine is destroyed at once; a running one carries on to its next wait and is destroyed there.
 * Tests move time by hand through ManualScheduler.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/sched/SchedTestSupport.h"

namespace kav {
namespace {

using test::Probe;

// Adds an outer frame around forever(), so a cancel has to destroy a chain of two routines and not
// just the one the handle was made for.
Routine foreverNested(int& live, int& resumes) {
    Probe probe(live);
    co_await test::forever(live, resumes);
}

TEST(RoutineCancel, DroppingTheHandleEndsTheRoutineAndDestroysItsLocals) {
    struct Drop {
        const char* name;
        void (*drop)(std::optional<TaskHandle>&);
    };
    const Drop drops[] = {
        {"destroyed", [](std::optional<TaskHandle>& h) { h.reset(); }},
        {"cancelled", [](std::optional<TaskHandle>& h) { h->cancel(); }},
        {"overwritten", [](std::optional<TaskHandle>& h) { *h = TaskHandle(); }},
    };
    for (const Drop& d : drops) {
        SCOPED_TRACE(d.name);
        test::ManualScheduler h;
        int live = 0;
        int resumes = 0;
        std::optional<TaskHandle> handle(h.scheduler.start(foreverNested(live, resumes)));
        h.step();
        // One probe sits in foreverNested and one in forever. start() ran both up to the first
        // wait, and the step resumed the inner one once.
        EXPECT_EQ(live, 2);
        EXPECT_EQ(resumes, 1);

        // Moving the handle around keeps the routine.
        TaskHandle moved(std::move(*handle));
        *handle = std::move(moved);
        h.step();
        EXPECT_EQ(resumes, 2);
        EXPECT_TRUE(handle->active());

        d.drop(handle);
        EXPECT_EQ(live, 0);
        EXPECT_EQ(h.scheduler.routineCount(), 0u);
        // Two more frames would raise `resumes` to 4 if the scheduler still held the routine.
        h.step();
        h.step();
        EXPECT_EQ(resumes, 2);
    }
}

using Log = std::vector<std::string>;

Routine dropsInBody(std::optional<TaskHandle>& self, int& live, Log& log) {
    Probe probe(live);
    co_await Wait::nextFrame();
    self.reset();
    log.push_back("went on");
    co_await Wait::nextFrame();
    log.push_back("resumed");
}

// Drops the handle of the routine that awaits it, not one of its own. Both frames must still go at
// the wait below, so neither "resumed" is logged.
Routine dropper(std::optional<TaskHandle>& self, int& live, Log& log) {
    Probe probe(live);
    self.reset();
    log.push_back("went on");
    co_await Wait::nextFrame();
    log.push_back("resumed");
}

Routine dropsInAwaited(std::optional<TaskHandle>& self, int& live, Log& log) {
    Probe probe(live);
    co_await Wait::nextFrame();
    co_await dropper(self, live, log);
    log.push_back("resumed");
}

Routine dropsInCondition(std::optional<TaskHandle>& self, int& live, Log& log) {
    Probe probe(live);
    co_await Wait::until([&self, &log] {
        // The condition is first asked inside start(), when emplace() has not yet filled `self`.
        // Without this check the drop would happen there, on an empty optional, and not during a
        // frame.
        if (!self) return false;
        self.reset();
        // Reads its captures after the drop, as a real condition would.
        log.push_back("went on");
        // True by now, because the log has an entry. Only the cancellation keeps the routine from
        // resuming, so a drop has to win over a condition that holds.
        return !log.empty();
    });
    log.push_back("resumed");
}

TEST(RoutineCancel, RoutineDroppingItsOwnHandleStopsAtItsNextWait) {
    struct Case {
        const char* name;
        Routine (*make)(std::optional<TaskHandle>&, int&, Log&);
    };
    const Case cases[] = {
        {"in its body", dropsInBody},
        {"in a routine it awaits", dropsInAwaited},
        {"in its wait condition", dropsInCondition},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::ManualScheduler h;
        int live = 0;
        Log log;
        std::optional<TaskHandle> self;
        // The routine keeps a reference to `self`, which therefore exists, still empty, before the
        // routine starts.
        self.emplace(h.scheduler.start(c.make(self, live, log)));
        h.step();
        EXPECT_EQ(log, Log{"went on"});
        EXPECT_EQ(live, 0);
        EXPECT_EQ(h.scheduler.routineCount(), 0u);
        h.step();
        EXPECT_EQ(log, Log{"went on"});
    }
}

// Runs up to its wait inside the starter's call to start(), so it cancels a routine that is in the
// middle of running.
Routine cancelsItsStarter(std::optional<TaskHandle>& starter, int& live, Log& log) {
    Probe probe(live);
    starter.reset();
    log.push_back("started cancelled its starter");
    co_await Wait::nextFrame();
    log.push_back("started resumed");
}

Routine starter(Scheduler& s, std::optional<TaskHandle>& self, TaskHandle* keepStarted, int& live, Log& log) {
    Probe probe(live);
    co_await Wait::nextFrame();
    TaskHandle started = s.start(cancelsItsStarter(self, live, log));
    // With null, `started` stays a local of the starter and ends with it. Otherwise the caller's
    // handle takes over and the started routine outlives its starter.
    if (keepStarted) *keepStarted = std::move(started);
    log.push_back("starter went on");
    co_await Wait::nextFrame();
    log.push_back("starter resumed");
}

TEST(RoutineCancel, StartedRoutineMayCancelTheRoutineStartingIt) {
    for (const bool starterOwnsStarted : {true, false}) {
        SCOPED_TRACE(starterOwnsStarted ? "the starter owns the started one" : "the started one is owned elsewhere");
        test::ManualScheduler h;
        int live = 0;
        Log log;
        TaskHandle kept;
        std::optional<TaskHandle> self;
        self.emplace(h.scheduler.start(starter(h.scheduler, self, starterOwnsStarted ? nullptr : &kept, live, log)));
        h.step();
        EXPECT_EQ(log, (Log{"started cancelled its starter", "starter went on"}));
        // The starter's frame is gone in both cases. The 1 is the probe of the started routine,
        // which survives when `kept` owns it.
        EXPECT_EQ(live, starterOwnsStarted ? 0 : 1);
        h.step();
        h.step();
        // An owned routine died with its starter, so the log stays at two entries. One held by
        // `kept` resumes on the next step and ends by itself, which is why `kept` is inactive
        // below without a cancel.
        if (starterOwnsStarted)
            EXPECT_EQ(log.size(), 2u);
        else
            EXPECT_EQ(log.back(), "started resumed");
        EXPECT_FALSE(kept.active());
        EXPECT_EQ(h.scheduler.routineCount(), 0u);
    }
}

}  // namespace
}  // namespace kav
