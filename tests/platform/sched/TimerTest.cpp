/*
 * Drives one-shot and repeating timers by stepping a clock by hand and notes the tick on which a
 * callback runs. The first test compares those ticks with a table of clock steps, and the second
 * lets callbacks cancel timers while a tick is under way.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/sched/SchedTestSupport.h"

namespace kav {
namespace {

TEST(Timers, FireOnTheFirstTickTheyAreDueAndKeepTheirRhythm) {
    struct Case {
        const char* name;
        bool repeats;
        double seconds;
        std::vector<double> steps;  // clock advance before each tick
        std::vector<int> firedAt;   // one entry per call, so a burst shows as repeats
        bool activeAfter;
    };
    // The steps are multiples of a quarter, which a double holds exactly, so a delay can be met to
    // the point. With uneven frames the clock reads 0.75, 1.5, 2.25, 3, 3.75 and 4.5, so the calls
    // due at 1, 2, 3 and 4 land on ticks 2, 3, 4 and 6. The long frame jumps from 0.5 to 5.25 and
    // yields one call, not five; the next is due at 6, on tick 4.
    const Case cases[] = {
        {"after, delay reached exactly", false, 1.0, {0.5, 0.25, 0.25, 0.5, 1.0}, {3}, false},
        {"after, no delay", false, 0.0, {0, 0}, {1}, false},
        {"after, late by several delays", false, 1.0, {3.5, 1.0}, {1}, false},
        {"every", true, 1.0, {0.5, 0.5, 0.5, 0.5, 1.0}, {2, 4, 5}, true},
        {"every, uneven frames", true, 1.0, {0.75, 0.75, 0.75, 0.75, 0.75, 0.75}, {2, 3, 4, 6}, true},
        {"every, one long frame", true, 1.0, {0.5, 4.75, 0.25, 0.5, 0.5}, {2, 4}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::ManualScheduler h;
        h.step();
        // Still 0 while the timer is made, so a call from inside after() or every() would show up
        // as tick 0.
        int tick = 0;
        std::vector<int> firedAt;
        auto record = [&] { firedAt.push_back(tick); };
        TaskHandle timer = c.repeats ? h.scheduler.every(c.seconds, record) : h.scheduler.after(c.seconds, record);
        for (const double seconds : c.steps) {
            ++tick;
            h.step(seconds);
        }
        EXPECT_EQ(firedAt, c.firedAt);
        EXPECT_EQ(timer.active(), c.activeAfter);
    }
}

TEST(Timers, CallbackMayCancelItselfOrAnotherDueTimer) {
    test::ManualScheduler h;
    Scheduler& s = h.scheduler;
    std::vector<std::string> fired;
    // Declared ahead of the callbacks, which capture the handles by reference and use them once
    // they are assigned.
    TaskHandle canceller, victim, oneShot;
    canceller = s.every(1.0, [&] {
        fired.push_back("canceller");
        victim.cancel();
        canceller.cancel();
    });
    victim = s.after(1.0, [&] { fired.push_back("victim"); });
    oneShot = s.after(1.0, [&] {
        fired.push_back("one shot");
        oneShot.cancel();
    });
    // All three are due on the first step. The canceller was made first and runs first, so the
    // victim must be skipped although it is already due; the two further steps would reveal a
    // repeat that survived its own cancel.
    for (int i = 0; i < 3; ++i) h.step(1.0);
    EXPECT_EQ(fired, (std::vector<std::string>{"canceller", "one shot"}));
    EXPECT_FALSE(canceller.active());
    EXPECT_FALSE(victim.active());
    EXPECT_FALSE(oneShot.active());
}

}  // namespace
}  // namespace kav
