/*
 * Checks when an info bubble may appear, how its stored count moves and what closes it. Each test
 * writes a "<name>_info_box" preference of the form count_day, moves the wall clock to a chosen
 * day and asks the game to show the bubble. The preference carries the state from one call to the
 * next, so the clock must be set before the call whose day matters.
 */
#include "core/InfoManager.h"

#include <gtest/gtest.h>

#include <chrono>

#include "core/GameFixture.h"
#include "core/GameFlags.h"

namespace kav::test {
namespace {

struct InfoManagerTest : GameFixture, ::testing::Test {
    void SetUp() override {
        startGame();
        ASSERT_TRUE(homeShown);
        preferences().deleteKey(Utility::TUTORIAL_ON_GOING);
        // The tutorial key and the loyalty flag each keep a bubble hidden, so both are cleared
        // before a test counts on seeing one.
        game().deleteFlag(LOYALTY);
    }

    Preferences& preferences() { return runtime.preferences(); }
    bool show(const char* name) {
        game().showInfoBubble("Money begets money.", name, 670, 370);
        return game().infoBubble->infoPanel->activeSelf();
    }
    // Day `day` of the year at local noon.
    void toDay(int day) {
        using namespace std::chrono;
        // Day 1 is January 1, hence day - 1: day 145 becomes May 25, 2027 at 12:00.
        const auto target = sys_days{year{2027} / January / 1} + days{day - 1} + hours{12};
        // The target is a local time, so the local offset is added to the UTC clock before
        // subtracting; without it the date could slip near midnight.
        wallClock->advance(target - (wallClock->utcNow() + wallClock->localOffset()));
    }
    // A deleted key reads as "gone", which no stored count_day value equals.
    std::string kept(const char* name) { return preferences().getString(std::string(name) + "_info_box", "gone"); }
};

TEST_F(InfoManagerTest, ShowsOnceADayAndThreeTimesInAll) {
    // Count 0 with day 1000, which matches no day of a year, so the once-a-day rule cannot block
    // the first showing.
    preferences().setString("investments_info_box", "0_1000");
    toDay(145);
    EXPECT_TRUE(show("investments"));
    EXPECT_EQ(kept("investments"), "1_145");
    EXPECT_EQ(driver.text("Game/InfoBubble/InfoPanel/Frame/Text"), "Money begets money.");
    EXPECT_FALSE(show("investments")) << "once a day";
    toDay(146);
    EXPECT_TRUE(show("investments"));
    EXPECT_EQ(kept("investments"), "2_146");
    toDay(147);
    EXPECT_TRUE(show("investments"));
    // The third showing removes the key instead of storing 3_147, and a missing key keeps the
    // bubble hidden from then on.
    EXPECT_EQ(kept("investments"), "gone");
    toDay(148);
    EXPECT_FALSE(show("investments"));
}

TEST_F(InfoManagerTest, StaysHiddenWithoutItsKeyInTheTutorialWhileTheLoyaltyIsOnAndForGoalsInTheirLesson) {
    toDay(20);
    struct Case {
        const char* name;
        const char* key;  // "" for none
        const char* lesson;
        bool loyalty;
    };
    const Case cases[] = {
        {"mining", "", nullptr, false},
        {"mining", "0_1000", Utility::TUTORIAL_ON_GOING, false},
        {"mining", "0_1000", nullptr, true},
        {"goals", "0_1000", Utility::ACHIEVEMENT_CARD_ONBOARDING, false},
        {"stocks", "1_20", nullptr, false},  // day 20 of another year is the same day
        {"stocks", "damaged", nullptr, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + c.key);
        if (*c.key) preferences().setString(std::string(c.name) + "_info_box", c.key);
        if (c.lesson) preferences().setInt(c.lesson, 1);
        if (c.loyalty) game().addOrUpdateFlag(LOYALTY, true);
        EXPECT_FALSE(show(c.name));
        // A refused showing must leave the preference as it was, even the unparsable "damaged".
        EXPECT_EQ(kept(c.name), *c.key ? c.key : "gone") << "the count does not move";
        // Each case must undo its own settings, or the next one could stay hidden for the wrong
        // reason.
        if (c.lesson) preferences().deleteKey(c.lesson);
        game().deleteFlag(LOYALTY);
        preferences().deleteKey(std::string(c.name) + "_info_box");
    }
}

TEST_F(InfoManagerTest, GoesWithThePanelItExplains) {
    preferences().setString("library_info_box", "0_1000");
    EXPECT_TRUE(show("library"));
    ASSERT_EQ(driver.tap("Game/InfoBubble/InfoPanel/Frame"), TapResult::Tapped);
    EXPECT_FALSE(game().infoBubble->infoPanel->activeSelf());
    preferences().setString("investments_info_box", "0_1000");
    EXPECT_TRUE(show("investments"));
    game().showPrefab(PrefabType::SHOP);
    driver.frames(3);
    EXPECT_FALSE(game().infoBubble->infoPanel->activeSelf());
}

}  // namespace
}  // namespace kav::test
