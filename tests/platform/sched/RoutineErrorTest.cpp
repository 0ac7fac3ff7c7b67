/*
 * Checks where an exception goes when a routine or other scheduled work throws. It passes up
 * through the awaiting routines until one catches it; if none does, the scheduler logs it once
 * under the name given to start(). Failing work is dropped, while the rest of the same frame still
 * runs. LogCapture collects the log lines, and probes show that the failed frames were destroyed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/sched/SchedTestSupport.h"
#include "support/LogCapture.h"

namespace kav {
namespace {

using test::Probe;

// Fails `depth` awaits down; every level that goes on after its await counts in `wentOn`.
Routine failsDown(int depth, bool afterAWait, int& wentOn, int& live) {
    // Each level holds a probe, so depth 2 has three live frames when it throws, and all three
    // must unwind.
    Probe probe(live);
    if (depth == 0) {
        if (afterAWait) co_await Wait::nextFrame();
        throw std::runtime_error("boom");
    }
    co_await failsDown(depth - 1, afterAWait, wentOn, live);
    ++wentOn;
}

// Counts lines, because contains() alone could not tell one report from the same failure logged at
// every level.
long countLines(const test::LogCapture& log, const std::string& fragment) {
    return std::ranges::count_if(log.lines, [&](const std::string& line) { return line.contains(fragment); });
}

TEST(RoutineErrors, FailureEndsEveryRoutineAwaitingItAndIsLoggedOnce) {
    for (const int depth : {0, 1, 2}) {
        for (const bool afterAWait : {false, true}) {
            SCOPED_TRACE("depth " + std::to_string(depth) + (afterAWait ? ", on a later frame" : ", at the start"));
            test::LogCapture log;
            test::ManualScheduler h;
            int wentOn = 0;
            int live = 0;
            TaskHandle routine = h.scheduler.start(failsDown(depth, afterAWait, wentOn, live), "nested");
            h.step();
            // A failure at the start has already happened inside start(), and one after a wait
            // comes in the first step. This extra step would expose a routine that still went on.
            h.step();
            EXPECT_EQ(wentOn, 0);
            EXPECT_EQ(live, 0);
            EXPECT_FALSE(routine.active());
            // Even with three nested routines there is one line, and it carries the name of the
            // started routine.
            EXPECT_EQ(countLines(log, "boom"), 1);
            EXPECT_TRUE(log.contains("nested failed: boom"));
        }
    }
}

Routine catchesFailure(std::string& caught, bool& finished, int& live) {
    int wentOn = 0;
    try {
        co_await failsDown(1, true, wentOn, live);
    } catch (const std::exception& e) {
        caught = e.what();
    }
    // Keeps the routine alive for one more frame, so the test can see it active after the catch
    // and finished a step later.
    co_await Wait::nextFrame();
    finished = true;
}

TEST(RoutineErrors, RoutineCatchingAnAwaitedFailureGoesOn) {
    test::LogCapture log;
    test::ManualScheduler h;
    std::string caught;
    bool finished = false;
    int live = 0;
    TaskHandle routine = h.scheduler.start(catchesFailure(caught, finished, live));
    h.step();
    EXPECT_EQ(caught, "boom");
    // Both failsDown frames are already gone although the routine that awaited them is still
    // running.
    EXPECT_EQ(live, 0);
    EXPECT_TRUE(routine.active());
    h.step();
    EXPECT_TRUE(finished);
    EXPECT_FALSE(routine.active());
    EXPECT_TRUE(log.lines.empty());
}

Routine waitsUntil(std::function<bool()> condition, int& live, std::vector<std::string>& ran) {
    Probe probe(live);
    co_await Wait::until(std::move(condition));
    ran.push_back("routine");
}

TEST(SchedulerErrors, FailingWorkIsLoggedAndTheRestOfTheFrameGoesOn) {
    test::LogCapture log;
    test::ManualScheduler h;
    Scheduler& s = h.scheduler;
    std::vector<std::string> ran;
    int live = 0;
    int wentOn = 0;
    // start() asks a wait condition once straight away. Staying false until everything is
    // scheduled makes the waiter fail during the frame and not inside start().
    bool armed = false;
    // The failing work of each kind comes first, so what follows has to survive it.
    TaskHandle handles[] = {
        s.onFrame([] { throw std::runtime_error("frame boom"); }),
        s.onFrame([&] { ran.push_back("frame callback"); }),
        s.after(0.0, [] { throw std::runtime_error("timer boom"); }),
        s.after(0.0, [&] { ran.push_back("timer"); }),
        s.start(waitsUntil(
                    [&] {
                        if (armed) throw std::runtime_error("condition boom");
                        return false;
                    },
                    live, ran),
                "waiter"),
        s.start(failsDown(1, true, wentOn, live), "failing"),
        s.start(waitsUntil([&] { return armed; }, live, ran)),
    };
    armed = true;
    h.step();
    EXPECT_EQ(ran, (std::vector<std::string>{"frame callback", "timer", "routine"}));
    // One line for each piece of failing work: callback, timer, waiter and nested routine.
    // Callbacks and timers are logged by kind, routines by the name passed to start().
    EXPECT_EQ(log.lines.size(), 4u);
    EXPECT_TRUE(log.contains("frame callback failed: frame boom"));
    EXPECT_TRUE(log.contains("timer failed: timer boom"));
    EXPECT_TRUE(log.contains("waiter failed: condition boom"));
    EXPECT_TRUE(log.contains("failing failed: boom"));
    EXPECT_EQ(live, 0);
    // Two routines ended by failing and the unnamed one by finishing, so none may remain
    // registered.
    EXPECT_EQ(s.routineCount(), 0u);
}

}  // namespace
}  // namespace kav
