/*
 * Steps a manual scheduler by chosen amounts and records what tweens report through onStep and
 * onComplete. The tests cover the easing curves, the exact end value, the rule of one tween per
 * target, and the ways a tween stops early. A tween lives as long as its Tween handle, so the
 * tests keep the handle in a variable even where they do not read it. The last test has a
 * coroutine wait for the end of a tween.
 */
#include "platform/media/Tween.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/sched/SchedTestSupport.h"

namespace kav {
namespace {

using test::ManualScheduler;

TEST(Tween, EasedValuesAtFractionsOfTheDuration) {
    struct Case {
        Ease ease;
        const char* name;
        float quarter, half, threeQuarters;  // eased fraction at 1/4, 1/2 and 3/4 of the duration
    };
    // The cubic rows follow from t cubed: at 1/4, in gives 0.015625, out gives 1 - 0.75 cubed =
    // 0.578125, and in-out gives 4 x 0.015625 = 0.0625. The back curves leave the range 0..1, so
    // onStep receives values outside from..to: back out at 1/2 gives 10 + 20 x 1.0877, about
    // 31.75.
    const Case cases[] = {
        {Ease::Linear, "linear", 0.25f, 0.5f, 0.75f},
        {Ease::CubicIn, "cubic in", 0.015625f, 0.125f, 0.421875f},
        {Ease::CubicOut, "cubic out", 0.578125f, 0.875f, 0.984375f},
        {Ease::CubicInOut, "cubic in-out", 0.0625f, 0.5f, 0.9375f},
        {Ease::BackIn, "back in", -0.0641366f, -0.0876975f, 0.1825903f},
        {Ease::BackOut, "back out", 0.8174097f, 1.0876975f, 1.0641366f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ManualScheduler s;
        std::vector<float> values;
        Tween tween = startTween(s.scheduler,
                                 {.from = 10.0f, .to = 30.0f, .duration = 2.0, .ease = c.ease, .onStep = [&](float v) {
                                      values.push_back(v);
                                  }});
        for (int i = 0; i < 4; ++i) s.step(0.5);
        // Four steps give four values, so starting a tween does not report the initial 10 by
        // itself.
        ASSERT_EQ(values.size(), 4u);
        EXPECT_NEAR(values[0], 10.0f + 20.0f * c.quarter, 1e-4);
        EXPECT_NEAR(values[1], 10.0f + 20.0f * c.half, 1e-4);
        EXPECT_NEAR(values[2], 10.0f + 20.0f * c.threeQuarters, 1e-4);
        // Exact equality, unlike the tolerance above: the last step must deliver the end value
        // itself and not the result of the interpolation.
        EXPECT_EQ(values[3], 30.0f);
        EXPECT_FALSE(tween.active());
    }
}

TEST(Tween, EndsOnTheExactValueAndCompletesOnce) {
    ManualScheduler s;
    std::vector<float> values;
    int completions = 0;
    // 1.1 + (3.3 - 1.1) does not round back to 3.3 in single precision.
    Tween tween = startTween(s.scheduler, {.from = 1.1f,
                                           .to = 3.3f,
                                           .duration = 1.0,
                                           .onStep = [&](float v) { values.push_back(v); },
                                           .onComplete = [&] { ++completions; }});
    s.step(0.4);
    s.step(5.0);  // one long frame overshoots the end
    s.step(0.1);
    s.step(0.1);
    // Four steps but two values: one at 0.4 and one at the end. The long frame brings the elapsed
    // time to 5.4 and is cut to the duration, and the two frames after it must stay silent.
    ASSERT_EQ(values.size(), 2u);
    EXPECT_EQ(values.back(), 3.3f);
    EXPECT_EQ(completions, 1);
}

TEST(Tween, ZeroDurationEndsOnTheNextFrame) {
    ManualScheduler s;
    std::vector<float> values;
    // No duration is given, so the default of zero applies. The step callback still waits for a
    // frame, which lets the caller store the handle before anything runs.
    Tween tween = startTween(s.scheduler, {.from = 1.0f, .to = 2.0f, .onStep = [&](float v) { values.push_back(v); }});
    EXPECT_TRUE(values.empty());
    s.step();
    EXPECT_EQ(values, std::vector<float>{2.0f});
}

TEST(Tween, ANewTweenOnTheSameTargetStopsTheEarlierWithoutItsCompletion) {
    ManualScheduler s;
    int label = 0, other = 0;
    std::vector<std::string> heard;
    // Builds tweens that differ in their target object and in the name they log. The name is
    // captured by value because the parameter is gone when the callbacks run; the log is captured
    // by reference and outlives them.
    const auto on = [&](const void* object, const char* name) {
        return ValueTween{.from = 0.0f,
                          .to = 1.0f,
                          .duration = 1.0,
                          .onStep = [&heard, name](float) { heard.push_back(std::string(name) + " step"); },
                          .onComplete = [&heard, name] { heard.push_back(std::string(name) + " done"); },
                          .target = TweenTarget{object, "alpha"}};
    };
    Tween first = startTween(s.scheduler, on(&label, "first"));
    Tween elsewhere = startTween(s.scheduler, on(&other, "elsewhere"));
    s.step(0.5);
    // Shares both the object and the "alpha" key with the first tween, so it takes its place.
    // "elsewhere" has the same key on another object and goes on.
    Tween second = startTween(s.scheduler, on(&label, "second"));
    EXPECT_FALSE(first.active());
    EXPECT_TRUE(elsewhere.active());
    // Drops the steps logged before the takeover, so that any later entry from "first" would show
    // up as an extra one.
    heard.clear();
    for (int i = 0; i < 3; ++i) s.step(0.5);
    // "elsewhere" was already half-way, so it ends on the first of these steps, before "second"
    // gets its first call. In both tweens the final step comes before the completion.
    EXPECT_EQ(heard, (std::vector<std::string>{"elsewhere step", "elsewhere done", "second step", "second step",
                                               "second done"}));
}

TEST(Tween, DroppingOrCancellingTheHandleStopsIt) {
    ManualScheduler s;
    int steps = 0, completions = 0;
    const auto counting = [&] {
        return ValueTween{.duration = 1.0, .onStep = [&](float) { ++steps; }, .onComplete = [&] { ++completions; }};
    };
    { Tween dropped = startTween(s.scheduler, counting()); }
    Tween cancelled = startTween(s.scheduler, counting());
    // Cancelled before any frame has run, so not even one step may be counted.
    cancelled.cancel();
    Tween replaced = startTween(s.scheduler, counting());
    // Assigning over a handle ends the tween it held, just as leaving the scope does for "dropped"
    // above.
    replaced = Tween();
    for (int i = 0; i < 3; ++i) s.step(0.5);
    EXPECT_EQ(steps, 0);
    EXPECT_EQ(completions, 0);
}

// Reference parameters are not copied into the coroutine's frame, so the tween and the log must
// outlive the routine. The test declares both before the task handle for that reason.
Routine awaitTween(const Tween& tween, std::vector<std::string>& heard) {
    co_await tween.ended();
    heard.push_back("routine goes on");
}

TEST(Tween, ARoutineAwaitsTheEndOrTheStop) {
    for (const bool stopEarly : {false, true}) {
        SCOPED_TRACE(stopEarly ? "stopped early" : "completed");
        ManualScheduler s;
        std::vector<std::string> heard;
        Tween tween = startTween(s.scheduler, {.duration = 1.0, .onComplete = [&] { heard.push_back("completed"); }});
        TaskHandle routine = s.scheduler.start(awaitTween(tween, heard));
        s.step(0.5);
        EXPECT_TRUE(heard.empty());
        // Stopping early skips onComplete but still has to release the waiting routine, or it
        // would hang on a tween that no longer runs.
        if (stopEarly) tween.cancel();
        s.step(0.5);
        // When the tween completes, its own callback is heard before the routine goes on, so a
        // routine can rely on the work done in onComplete.
        const std::vector<std::string> expected = stopEarly ? std::vector<std::string>{"routine goes on"}
                                                            : std::vector<std::string>{"completed", "routine goes on"};
        EXPECT_EQ(heard, expected);
        EXPECT_FALSE(routine.active());
    }
}

}  // namespace
}  // namespace kav
