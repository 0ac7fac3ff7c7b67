/*
 * Checks routines that give a value to the routine awaiting them. The co_return value becomes the
 * result of the co_await, an exception is rethrown at that point, and cancelling the outer routine
 * destroys the one it awaits. Nested calls of decide() cover values passed up through several
 * levels and frames.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/sched/SchedTestSupport.h"
#include "support/LogCapture.h"

namespace kav {
namespace {

using test::Probe;

Routine waitFrames(int frames) {
    for (int i = 0; i < frames; ++i) co_await Wait::nextFrame();
}

// Decides after `frames` frames, through a plain routine and a nested deciding one.
ValueRoutine<std::string> decide(int frames, bool yes, int& live) {
    Probe probe(live);
    co_await waitFrames(frames);
    if (frames > 0) {
        // Each level adds one "+". decide(2) waits two frames, decide(1) one and decide(0) none,
        // so "yes" comes back as "yes+" and then "yes++" after three frames.
        const std::string inner = co_await decide(frames - 1, yes, live);
        co_return inner + "+";
    }
    co_return yes ? "yes" : "no";
}

ValueRoutine<bool> failing() {
    co_await Wait::nextFrame();
    throw std::runtime_error("undecided");
}

TEST(RoutineValues, TheAwaitGivesTheDecisionWhenTheRoutineEndsAndItsLocalsGo) {
    struct Case {
        int frames;
        bool yes;
        std::string expected;
    };
    for (const Case& c : {Case{0, true, "yes"}, Case{1, false, "no+"}, Case{2, true, "yes++"}}) {
        test::ManualScheduler h;
        int live = 0;
        std::vector<std::string> decided;
        // The coroutine reaches its captures through the lambda object, so `outer` must outlive
        // the routine; it is declared before the handle for that reason.
        auto outer = [&]() -> Routine { decided.push_back(co_await decide(c.frames, c.yes, live)); };
        TaskHandle routine = h.scheduler.start(outer(), "decides");
        // The longest case needs three frames. The bound makes a routine that never decides fail
        // the assertion below and not hang the test.
        for (int frame = 0; frame < 10 && decided.empty(); ++frame) h.step();
        ASSERT_EQ(decided.size(), 1u) << c.expected;
        EXPECT_EQ(decided.front(), c.expected);
        EXPECT_EQ(live, 0);
        EXPECT_FALSE(routine.active());
    }
}

TEST(RoutineValues, AFailureIsThrownInTheAwaiterAndACancelEndsTheDecider) {
    test::LogCapture log;
    test::ManualScheduler h;
    bool wentOn = false;
    auto outer = [&]() -> Routine {
        co_await failing();
        wentOn = true;
    };
    TaskHandle failed = h.scheduler.start(outer(), "pays");
    h.step();
    h.step();
    EXPECT_FALSE(wentOn);
    EXPECT_TRUE(log.contains("pays failed: undecided"));

    int live = 0;
    auto waiting = [&]() -> Routine { co_await decide(5, true, live); };
    TaskHandle cancelled = h.scheduler.start(waiting(), "waits");
    h.step();
    // decide(5) is still in its first wait, so the cancel hits a routine that has not yet produced
    // a value.
    EXPECT_GT(live, 0);
    cancelled.cancel();
    h.step();
    EXPECT_EQ(live, 0);
}

}  // namespace
}  // namespace kav
