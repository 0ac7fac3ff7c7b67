/*
 * Runs the game's countdowns on a driven clock and checks the milliseconds left in timerSet, the
 * text and visibility on screen, and what happens when one runs out. A countdown keeps its time
 * left under a name and takes off 1000 with each tick. Ticket time loses its first second only
 * once the clock moves, while the chest, daily and pack countdowns tick at once when launched. The
 * fixture first clears away the countdowns that login began.
 */
#include <gtest/gtest.h>

#include "core/GameFixture.h"
#include "core/GameFlags.h"
#include "core/TimerCountdowns.h"
#include "platform/ui/Image.h"
#include "platform/ui/Node.h"
#include "platform/ui/Text.h"

namespace kav::test {
namespace {

TEST(ConvertEnergyTimerToText, HoursMinutesAndSeconds) {
    struct Case {
        std::int64_t seconds;
        const char* text;
    };
    // 3725 is 1 x 3600 + 2 x 60 + 5; hours are padded to two digits but not capped, as 360000
    // seconds shows.
    for (const Case& c : {Case{59, "00:00:59"}, Case{3600, "01:00:00"}, Case{3725, "01:02:05"}, Case{35999, "09:59:59"},
                          Case{36000, "10:00:00"}, Case{360000, "100:00:00"}})
        EXPECT_EQ(convertEnergyTimerToText(c.seconds), c.text) << c.seconds;
}

struct TimerCountdownsTest : GameFixture, ::testing::Test {
    // The countdowns the login started see their entries gone and end, except the daily one, which never ends.
    TimerCountdownsTest() {
        startGame();
        game().timerSet.clear();
        driver.advance(1.1);
        // Removes entries written during those 1.1 seconds; the chest flag goes too, so a test
        // that finds it set knows its own call did it.
        game().timerSet.clear();
        game().deleteFlag(CHEST_READY);
    }
    // at() throws on a missing entry, so a test that expects a timer to be gone asks contains()
    // instead.
    std::int64_t timer(const char* name) { return game().timerSet.at(name); }
};

TEST_F(TimerCountdownsTest, TheTicketCountdownShowsTheTimeLeftEverySecond) {
    game().setTicketRecharge(600000);
    driver.advance(1.0);  // the countdown ticks a second after the login started it
    // 600000 less one tick is 599000 milliseconds, or 9 minutes 59; the fill below is those 599
    // seconds out of 10800.
    EXPECT_EQ(timer("remainingSecondsToRecharge"), 599000);
    EXPECT_EQ(driver.text("Game/TopBar/Tickets/Timer/Text"), "00:09:59");
    EXPECT_NEAR(game().ticketsTimerImage->fillAmount, 599.0 / 10800.0, 1e-6);
}

// The countdown stands on the top bar exactly while tickets are below the maximum, however the balance moves.
TEST_F(TimerCountdownsTest, TheTicketCountdownShowsOnlyWhileTicketsAreShort) {
    const char* holder = "Game/TopBar/Tickets/Timer";
    game().updatevirtualCurrencies(Json{{"TK", 2}}, nullptr);
    game().setTicketRecharge(600000);
    EXPECT_TRUE(driver.visible(holder));
    EXPECT_EQ(driver.text("Game/TopBar/Tickets/Timer/Text"), "00:10:00") << "readable before the first tick";
    game().consumeResources(ResourceType::TICKETS, 1);  // a gift fills the balance
    EXPECT_FALSE(driver.visible(holder));
    EXPECT_EQ(timer("remainingSecondsToRecharge"), -1);
    game().consumeResources(ResourceType::TICKETS, -1);  // a chapter is paid
    EXPECT_TRUE(driver.visible(holder));
}

TEST_F(TimerCountdownsTest, ARunOutTicketCountdownAsksTheBackendOnce) {
    // The held answer leaves the time below zero while the clock runs on, so a countdown that
    // asked on each tick would show more than one call.
    server().setSwitch("getTicketInfo", {Switch::Hold{}});
    game().setTicketRecharge(500);
    driver.advance(1.0);
    EXPECT_EQ(timer("remainingSecondsToRecharge"), -500);
    driver.advance(2.0);
    EXPECT_EQ(server().callCount("getTicketInfo"), 1);
    // The answer: the new player's tickets are full again.
    server().release("getTicketInfo");
    ASSERT_TRUE(driver.framesUntil([this] { return timer("remainingSecondsToRecharge") == -1; }));
    driver.advance(2.0);
    EXPECT_EQ(server().callCount("getTicketInfo"), 1);
}

TEST_F(TimerCountdownsTest, AFullTicketMarkNeverChangesByItself) {
    game().setTicketRecharge(-1);
    driver.advance(5.0);
    // Treated as a time, -1 would have dropped to -5001 after five ticks.
    EXPECT_EQ(timer("remainingSecondsToRecharge"), -1);
}

TEST_F(TimerCountdownsTest, AChestCountdownAtZeroIsReadyAtOnceAndARestartReplacesTheRunningOne) {
    game().countDownChestRewardTimer(0);
    EXPECT_TRUE(game().isFlagOn(CHEST_READY));
    EXPECT_TRUE(driver.visible("Game/MainPanel/LibraryPanel/FreeChest/ChestButton"));

    game().deleteFlag(CHEST_READY);
    game().countDownChestRewardTimer(10000);
    game().countDownChestRewardTimer(10000);
    driver.advance(2.5);
    // The first tick falls at launch and the others after one and two seconds: 10000 - 3000. A
    // second countdown left running would take off more.
    EXPECT_EQ(timer("chestTime"), 7000) << "one countdown, one second a second";
}

TEST_F(TimerCountdownsTest, ADailyCountdownAtZeroResetsTheDayAtOnce) {
    game().currentPlayer.dailyAdReward = 0;
    game().currentPlayer.upliftInfo = UpliftInfo{3, false};
    game().launchDailyTimer(0);
    // The day starts over at 24 hours in milliseconds and loses its first tick in the same call.
    EXPECT_EQ(timer("dailyTimer"), 86400000 - 1000);
    EXPECT_EQ(game().currentPlayer.dailyAdReward, 1);
    EXPECT_TRUE(game().currentPlayer.upliftInfo->adChance);
    EXPECT_EQ(game().currentPlayer.upliftInfo->dailyUpliftSessionCount, 0);
}

TEST_F(TimerCountdownsTest, ASecondPackCountdownLeavesTheRunningOneAlone) {
    game().launchStarterPackTimer(5000);
    // Unlike the chest's, this countdown ignores a second launch: 5000 - 3000 leaves 2000, with no
    // trace of 99000.
    game().launchStarterPackTimer(99000);
    driver.advance(2.5);
    EXPECT_EQ(timer("starterPackTimer"), 2000);
    // Set before the time runs out, so that the end has a record to mark expired.
    game().currentPlayer.starterPackInfo = StarterPackInfo{};
    driver.advance(3.0);
    EXPECT_FALSE(game().timerSet.contains("starterPackTimer"));
    EXPECT_TRUE(game().currentPlayer.starterPackInfo->expired);
}

TEST_F(TimerCountdownsTest, CountdownsLoseTheTimeSpentInTheBackground) {
    game().launchFeaturedPackTimer(100000);
    runtime.setPaused(true);
    wallClock->advance(std::chrono::seconds(30));
    runtime.setPaused(false);
    // 1000 went at launch and 30000 on resuming, without the driver being advanced.
    EXPECT_EQ(timer("featuredPackTimer"), 100000 - 1000 - 30000);
}

}  // namespace
}  // namespace kav::test
