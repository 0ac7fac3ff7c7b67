/*
 * Checks what one frame includes. Work added while a frame runs waits for the next one, whichever
 * kind adds it and whichever kind is added. A frame callback repeats until its handle is
 * cancelled, and beginFrame() reads the clock and counts the frame before it runs posted work.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/sched/SchedTestSupport.h"

namespace kav {
namespace {

enum class Kind { FrameCallback, Timer, Routine };

const char* nameOf(Kind kind) {
    switch (kind) {
        case Kind::FrameCallback: return "frame callback";
        case Kind::Timer: return "timer";
        case Kind::Routine: return "routine";
    }
    return "";
}

// The wait comes first because start() runs a routine at once; without it the work would run in
// the frame that added it.
Routine nextFrameThen(std::function<void()> work) {
    co_await Wait::nextFrame();
    work();
}

// Work of each kind that can run on the next frame.
TaskHandle schedule(Scheduler& s, Kind kind, std::function<void()> work) {
    switch (kind) {
        case Kind::FrameCallback: return s.onFrame(std::move(work));
        // A delay of zero still means the next frame, not an immediate call.
        case Kind::Timer: return s.after(0.0, std::move(work));
        case Kind::Routine: return s.start(nextFrameThen(std::move(work)));
    }
    return {};
}

TEST(SchedulerPass, WorkAddedDuringAFrameFirstRunsOnTheNextFrame) {
    const Kind kinds[] = {Kind::FrameCallback, Kind::Timer, Kind::Routine};
    for (const Kind adder : kinds) {
        for (const Kind added : kinds) {
            SCOPED_TRACE(std::string(nameOf(added)) + " added by a " + nameOf(adder));
            test::ManualScheduler h;
            Scheduler& s = h.scheduler;
            h.step();
            // 0 stands for "not yet" in both variables. Work runs inside a tick and the first tick
            // is frame 1, so no real run records 0.
            std::uint64_t addedIn = 0;
            std::uint64_t ranIn = 0;
            TaskHandle addedHandle;
            TaskHandle adderHandle = schedule(s, adder, [&] {
                // A frame callback comes back every frame; without this check it would add new
                // work each time and overwrite `addedIn`.
                if (addedIn != 0) return;
                addedIn = s.frame();
                addedHandle = schedule(s, added, [&] {
                    if (ranIn == 0) ranIn = s.frame();
                });
            });
            // The first of these steps runs the adder in frame 2 and the second runs the added
            // work in frame 3. The third is spare.
            for (int i = 0; i < 3; ++i) h.step();
            ASSERT_NE(addedIn, 0u);
            EXPECT_EQ(ranIn, addedIn + 1);
        }
    }
}

TEST(SchedulerPass, FrameCallbackRunsEveryFrameUntilItCancelsItself) {
    test::ManualScheduler h;
    int calls = 0;
    TaskHandle callback;
    callback = h.scheduler.onFrame([&] {
        // Cancels the callback from inside its own call. The two steps left after the third call
        // must not reach it again.
        if (++calls == 3) callback.cancel();
    });
    for (int i = 0; i < 5; ++i) h.step();
    EXPECT_EQ(calls, 3);
    EXPECT_FALSE(callback.active());
}

TEST(SchedulerPass, BeginFrameSamplesTheClockThenRunsPostedWork) {
    test::ManualScheduler h;
    Scheduler& s = h.scheduler;
    h.clock.advance(0.25);
    double seenTime = -1.0;
    std::uint64_t seenFrame = 0;
    s.mainThread().post([&] {
        seenTime = s.time();
        seenFrame = s.frame();
    });
    s.beginFrame();
    // The posted task already sees the new time and frame number, so both were updated before the
    // queue was drained.
    EXPECT_EQ(seenTime, 0.25);
    EXPECT_EQ(seenFrame, 1u);
    EXPECT_EQ(s.deltaTime(), 0.25);

    // Between frames the scheduler keeps the time it sampled.
    h.clock.advance(0.5);
    EXPECT_EQ(s.time(), 0.25);
    // This step adds no time of its own. It picks up the 0.5 advanced above, so the time goes from
    // 0.25 to 0.75.
    h.step();
    EXPECT_EQ(s.time(), 0.75);
    EXPECT_EQ(s.deltaTime(), 0.5);
}

}  // namespace
}  // namespace kav
