/*
 * Checks on which tick each kind of wait ends and when an awaiting routine goes on. A table of
 * waits is run against three ways of starting a routine, because a routine must behave the same
 * whether it starts between frames or inside one. The second test follows a nested routine frame
 * by frame through its log.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/sched/SchedTestSupport.h"

namespace kav {
namespace {

// Reads `tick` through a reference at the moment it resumes. The test raises the counter before
// each step, so the value names the step that resumed it, or stays 0 if the wait never suspended.
Routine recordResume(Wait::Awaiter wait, const int& tick, int& resumedAt) {
    co_await std::move(wait);
    resumedAt = tick;
}

// Each case lists more steps than its wait needs, so a condition asked again after the wait is
// over would show in `checks`.
struct WaitCase {
    const char* name;
    // A function and not a finished wait, so that each run gets a fresh one whose condition counts
    // into that run's `checks`.
    Wait::Awaiter (*wait)(int& checks);
    std::vector<double> steps;  // clock advance before each tick that follows the start
    int resumedAt;              // 0 is the tick the routine was started in (or right after)
    int checks;                 // how often the condition was asked, in all
};

// In "seconds reached exactly" the clock stands at 0.5, 0.75 and 1.0, so the wait ends on tick 3.
// The steps are binary fractions, which add up without rounding. "until false at first" is asked
// once at the start and once on each of ticks 1 and 2; the third answer is true, giving 2 and 3.
const WaitCase waitCases[] = {
    {"next frame", [](int&) { return Wait::nextFrame(); }, {0, 0}, 1, 0},
    {"next frame after a long frame", [](int&) { return Wait::nextFrame(); }, {10, 0}, 1, 0},
    {"seconds reached exactly", [](int&) { return Wait::seconds(1.0); }, {0.5, 0.25, 0.25, 0.5}, 3, 0},
    {"seconds passed between ticks", [](int&) { return Wait::seconds(0.5); }, {0.25, 0.5, 0.5}, 2, 0},
    {"seconds passed in one long frame", [](int&) { return Wait::seconds(1.0); }, {2.5, 0}, 1, 0},
    {"zero seconds still waits a tick", [](int&) { return Wait::seconds(0.0); }, {0, 0}, 1, 0},
    {"until false at first",
     [](int& checks) { return Wait::until([&checks] { return ++checks >= 3; }); },
     {0, 0, 0, 0},
     2,
     3},
    {"until already true", [](int& checks) { return Wait::until([&checks] { return ++checks >= 1; }); }, {0, 0}, 0, 1},
};

enum class StartedBy { CodeBetweenFrames, FrameCallback, PostedWork };

TEST(RoutineWaits, ResumeOnTheFirstTickTheWaitIsOver) {
    const std::pair<StartedBy, const char*> starters[] = {
        {StartedBy::CodeBetweenFrames, "started between frames"},
        {StartedBy::FrameCallback, "started by a frame callback"},
        {StartedBy::PostedWork, "started by posted work"},
    };
    for (const WaitCase& c : waitCases) {
        // Whatever starts it, a routine must not be resumed by the tick it was started in.
        for (const auto& [startedBy, how] : starters) {
            SCOPED_TRACE(std::string(c.name) + ", " + how);
            test::ManualScheduler h;
            int tick = 0;
            // Differs from 0, so a routine that never resumed is not mistaken for one that went on
            // at once.
            int resumedAt = -1;
            int checks = 0;
            TaskHandle routine;
            auto start = [&] { routine = h.scheduler.start(recordResume(c.wait(checks), tick, resumedAt)); };
            switch (startedBy) {
                case StartedBy::CodeBetweenFrames:
                    // The other two starters use up one step as well, so every run enters the loop
                    // below after exactly one tick.
                    h.step();
                    start();
                    break;
                case StartedBy::FrameCallback: {
                    // The handle ends with this block and cancels the callback. If it lived on,
                    // every later step would start the routine again and replace the one being
                    // measured.
                    TaskHandle starter = h.scheduler.onFrame(start);
                    h.step();
                    break;
                }
                case StartedBy::PostedWork:
                    // The queue runs `start` during the step, so the routine begins inside that
                    // tick.
                    h.scheduler.mainThread().post(start);
                    h.step();
                    break;
            }
            for (const double seconds : c.steps) {
                ++tick;
                h.step(seconds);
            }
            EXPECT_EQ(resumedAt, c.resumedAt);
            EXPECT_EQ(checks, c.checks);
            EXPECT_FALSE(routine.active());
        }
    }
}

Routine inner(std::vector<std::string>& log, int frames) {
    log.push_back("inner begins");
    for (int i = 0; i < frames; ++i) co_await Wait::nextFrame();
    log.push_back("inner ends");
}

Routine outer(std::vector<std::string>& log, const Scheduler& s, int innerFrames) {
    log.push_back("outer begins");
    // With 0 frames inner() never suspends, so the outer routine goes on inside start() itself,
    // still in frame 0.
    co_await inner(log, innerFrames);
    log.push_back("outer goes on in frame " + std::to_string(s.frame()));
    co_await Wait::nextFrame();
    log.push_back("outer ends in frame " + std::to_string(s.frame()));
}

TEST(RoutineWaits, AwaitedRoutineRunsAtOnceAndTheOuterGoesOnInTheFrameItEnds) {
    struct Case {
        int innerFrames;
        std::vector<std::vector<std::string>> logAfterTick;  // [0] is right after the start
    };
    // With two inner frames, tick 1 logs nothing. Tick 2 ends the inner routine and continues the
    // outer one in the same frame, and the outer's own wait then costs one more.
    const Case cases[] = {
        {0, {{"outer begins", "inner begins", "inner ends", "outer goes on in frame 0"}, {"outer ends in frame 1"}}},
        {2,
         {{"outer begins", "inner begins"}, {}, {"inner ends", "outer goes on in frame 2"}, {"outer ends in frame 3"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("inner waits " + std::to_string(c.innerFrames) + " frames");
        test::ManualScheduler h;
        std::vector<std::string> log;
        TaskHandle routine = h.scheduler.start(outer(log, h.scheduler, c.innerFrames));
        for (std::size_t tick = 0; tick < c.logAfterTick.size(); ++tick) {
            // Entry 0 is compared before any step, so it holds just what start() ran. The log is
            // cleared after each tick, so every entry lists only that tick's lines.
            if (tick > 0) h.step();
            EXPECT_EQ(log, c.logAfterTick[tick]) << "after tick " << tick;
            log.clear();
        }
        EXPECT_FALSE(routine.active());
        EXPECT_EQ(h.scheduler.routineCount(), 0u);
    }
}

}  // namespace
}  // namespace kav
