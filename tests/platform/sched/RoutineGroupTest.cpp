/*
 * Runs several routines side by side in a RoutineGroup and awaits them with whenAll. The await
 * ends when the last member ends or when the first one fails, and a failure cancels the other
 * members. The group is a local of the routine that starts it, so its members end when that
 * routine is destroyed. A failure is thrown into the awaiter; if nobody awaits the group, it is
 * logged when the group is destroyed.
 */
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/sched/RoutineGroup.h"
#include "platform/sched/SchedTestSupport.h"
#include "support/LogCapture.h"

namespace kav {
namespace {

using test::Probe;

// Runs `frames` frames (none: ends as it starts), then fails when `fails`; -1 frames: never ends.
Routine member(int frames, bool fails, int& live, std::vector<int>& ended, int id) {
    Probe probe(live);
    // With a negative count the first test always holds, so the loop never ends. With 0 the body
    // is skipped and the member ends inside group.start().
    for (int i = 0; frames < 0 || i < frames; ++i) co_await Wait::nextFrame();
    if (fails) throw std::runtime_error("member " + std::to_string(id) + " failed");
    ended.push_back(id);
}

// Plan for one member: {3} ends after three frames and {1, true} throws after one. Its position in
// the list becomes its id.
struct Member {
    int frames;
    bool fails = false;
};

// Starts the members together, awaits them and records the frame it went on at and the failure it caught.
Routine awaitsAll(Scheduler& scheduler, std::vector<Member> members, int& live, std::vector<int>& ended,
                  std::optional<std::uint64_t>& wentOnAt, std::string& caught) {
    RoutineGroup group(scheduler, "members");
    for (std::size_t i = 0; i < members.size(); ++i)
        group.start(member(members[i].frames, members[i].fails, live, ended, static_cast<int>(i)));
    // The try covers the await alone, since that is where a member's failure arrives, even if the
    // member already failed inside group.start().
    try {
        co_await whenAll(group);
    } catch (const std::exception& e) {
        caught = e.what();
    }
    // Reached after success and failure alike, so every case records a frame.
    wentOnAt = scheduler.frame();
}

TEST(RoutineGroup, WhenAllGoesOnWhenTheLastEndsOrAtTheFirstFailureWhichCancelsTheRest) {
    struct Case {
        const char* name;
        std::vector<Member> members;
        std::uint64_t wentOnAt;  // frames after the start
        std::vector<int> ended;
        std::string caught;
    };
    // An await that has to suspend goes on one frame after the member that decides it. With {3},
    // {1}, {0} the members end in frames 3, 1 and 0, so `ended` is 2, 1, 0 and the awaiter goes on
    // in frame 4. If everything is settled at the start, it goes on in frame 0.
    const Case cases[] = {
        {"an empty set goes on at once", {}, 0, {}, ""},
        {"routines that end as they start cost no frame", {{0}, {0}}, 0, {0, 1}, ""},
        {"side by side: the longest decides", {{3}, {1}, {0}}, 4, {2, 1, 0}, ""},
        {"a failure stops the rest", {{-1}, {1, true}, {5}}, 2, {}, "member 1 failed"},
        {"a failure at the start stops the rest at once", {{1}, {0, true}}, 0, {}, "member 1 failed"},
        {"the first failure wins", {{2, true}, {1, true}, {-1}}, 2, {}, "member 1 failed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::LogCapture log;
        test::ManualScheduler h;
        int live = 0;
        std::vector<int> ended;
        std::optional<std::uint64_t> wentOnAt;
        std::string caught;
        TaskHandle owner = h.scheduler.start(awaitsAll(h.scheduler, c.members, live, ended, wentOnAt, caught));
        // Eight steps outlast the longest finite member, which takes five frames, so one that
        // wrongly survived a failure would show up in `ended`.
        for (int frame = 0; frame < 8; ++frame) h.step();
        ASSERT_TRUE(wentOnAt.has_value());
        EXPECT_EQ(*wentOnAt, c.wentOnAt);
        EXPECT_EQ(ended, c.ended);
        EXPECT_EQ(caught, c.caught);
        EXPECT_EQ(live, 0);
        EXPECT_EQ(h.scheduler.routineCount(), 0u);
        // A failure handed to the awaiter and caught there must not be logged as well.
        EXPECT_TRUE(log.lines.empty());
    }
}

Routine awaitsForever(Scheduler& scheduler, int& live, std::vector<int>& ended) {
    RoutineGroup group(scheduler, "members");
    group.start(member(-1, false, live, ended, 0));
    group.start(member(2, false, live, ended, 1));
    co_await whenAll(group);
}

TEST(RoutineGroup, TheRoutinesEndWithTheRoutineThatAwaitsThem) {
    test::ManualScheduler h;
    int live = 0;
    std::vector<int> ended;
    std::optional<TaskHandle> owner(h.scheduler.start(awaitsForever(h.scheduler, live, ended)));
    h.step();
    // Both probes belong to the members, as awaitsForever has none. Member 1 has used one of its
    // two frames.
    EXPECT_EQ(live, 2);
    owner.reset();
    EXPECT_EQ(live, 0);
    EXPECT_EQ(h.scheduler.routineCount(), 0u);
    h.step();
    // Member 1 would have ended by now if it had outlived its owner.
    h.step();
    EXPECT_TRUE(ended.empty());
}

Routine failsUnawaited(Scheduler& scheduler, int& live, std::vector<int>& ended) {
    RoutineGroup group(scheduler, "members");
    group.start(member(1, true, live, ended, 0));
    // The steps in this test advance the clock by zero, so this wait never ends and the failure
    // stays in the group unawaited.
    co_await Wait::seconds(10);
}

TEST(RoutineGroup, AFailureNobodyAwaitedIsLoggedOnceWhenTheGroupGoes) {
    test::LogCapture log;
    test::ManualScheduler h;
    int live = 0;
    std::vector<int> ended;
    std::optional<TaskHandle> owner(h.scheduler.start(failsUnawaited(h.scheduler, live, ended)));
    h.step();
    h.step();
    // Member 0 failed in the first step, but the group holds the failure back because it could
    // still be awaited.
    EXPECT_TRUE(log.lines.empty());
    owner.reset();
    ASSERT_EQ(log.lines.size(), 1u);
    // With no awaiter to name, the line carries the name of the group.
    EXPECT_TRUE(log.contains("members failed: member 0 failed"));
}

Routine failsUncaught(Scheduler& scheduler, int& live, std::vector<int>& ended) {
    RoutineGroup group(scheduler, "members");
    group.start(member(1, true, live, ended, 0));
    group.start(member(-1, false, live, ended, 1));
    co_await whenAll(group);
}

TEST(RoutineGroup, AnUncaughtFailureEndsTheAwaitingRoutineAndIsLoggedOnceUnderItsName) {
    test::LogCapture log;
    test::ManualScheduler h;
    int live = 0;
    std::vector<int> ended;
    TaskHandle owner = h.scheduler.start(failsUncaught(h.scheduler, live, ended), "loader");
    // The member fails in frame 1 and the await throws in frame 2; the third step is spare.
    for (int frame = 0; frame < 3; ++frame) h.step();
    EXPECT_FALSE(owner.active());
    EXPECT_EQ(live, 0);
    // The failure went to the awaiter, so the group must not report it a second time when it is
    // destroyed.
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_TRUE(log.contains("loader failed: member 0 failed"));
}

}  // namespace
}  // namespace kav
