/*
 * Plays the start of crash reporting and analytics against the login, then checks what the game
 * reports from a player record. The fixture installs a reporter whose availability answer the test
 * gives by hand, and analytics that record what they receive. Whichever of login and answer comes
 * first leaves a flag on, and the later one hands over the player id and clears both flags. The
 * income and offerwall tests feed a server result straight into getPlayerDataFromServer and read
 * the recorded events.
 */
#include <gtest/gtest.h>

#include "core/GameFixture.h"
#include "core/GameFlags.h"
#include "core/utility/PreferenceKeys.h"
#include "support/LogCapture.h"
#include "support/RecordingServices.h"

namespace kav::test {
namespace {

struct ReportingStartTest : GameFixture, ::testing::Test {
    // Runs after GameFixture has built the runtime and before a test starts the game, so the start
    // already finds these two services.
    ReportingStartTest() {
        auto reporterOwned = std::make_unique<HeldCrashReporter>();
        auto analyticsOwned = std::make_unique<RecordingAnalytics>();
        // The raw pointers are taken before the moves, since the unique_ptrs are empty afterwards.
        // They are borrowed and must not outlive the runtime's services.
        reporter = reporterOwned.get();
        analytics = analyticsOwned.get();
        runtime.setCrashReporter(std::move(reporterOwned));
        runtime.setAnalytics(std::move(analyticsOwned));
    }

    HeldCrashReporter* reporter;
    RecordingAnalytics* analytics;
};

// Crash reporting and the login finish in either order; the player id reaches both services once.
TEST_F(ReportingStartTest, AReporterReadyBeforeTheLoginGetsThePlayerIdFromTheLogin) {
    // The scene is built by hand instead of through startGame, which would run past the login
    // before the answer could be given.
    runtime.scene().build();
    driver.frames(1);
    // One frame is enough for the start to hand over its callback. Calling an empty one would
    // throw, hence the ASSERT.
    ASSERT_TRUE(reporter->answer);
    reporter->answer(DependencyStatus::Available);
    // The flag waits with the value 1 until the login brings the id.
    EXPECT_EQ(*game().getFlagData(FIREBASE_INITIALIZED), 1);
    ASSERT_TRUE(driver.framesUntil([this] { return home(); }));
    const std::string playerId = runtime.preferences().getString(Utility::PLAYFAB_ID);
    EXPECT_EQ(reporter->userId, playerId);
    EXPECT_EQ(analytics->userId, playerId);
    EXPECT_FALSE(game().isFlagOn(FIREBASE_INITIALIZED));
    EXPECT_FALSE(game().isFlagOn(PLAYFAB_USER_ID));
}

TEST_F(ReportingStartTest, ALoginBeforeTheReporterLeavesThePlayerIdForIt) {
    startGame();
    EXPECT_TRUE(reporter->userId.empty());
    reporter->answer(DependencyStatus::Available);
    EXPECT_EQ(reporter->userId, runtime.preferences().getString(Utility::PLAYFAB_ID));
    EXPECT_EQ(analytics->userId, reporter->userId);
    EXPECT_FALSE(game().isFlagOn(PLAYFAB_USER_ID));
    EXPECT_FALSE(game().isFlagOn(FIREBASE_INITIALIZED));
}

TEST_F(ReportingStartTest, AFailedCheckIsLoggedAndTheGameGoesOn) {
    startGame();
    // Capturing begins after the start, so the line found below comes from the failed answer.
    LogCapture log;
    reporter->answer(DependencyStatus::Unavailable);
    EXPECT_TRUE(log.contains("error: crash reporting and analytics could not start"));
    EXPECT_TRUE(reporter->userId.empty());
    // The id stays waiting, because no reporter came to take it.
    EXPECT_TRUE(game().isFlagOn(PLAYFAB_USER_ID));
    EXPECT_EQ(game().currentPrefabType, PrefabType::LIBRARY);
}

TEST_F(ReportingStartTest, DailyIncomeIsReportedPerPropertyWithTheCurrentEpisode) {
    startGame();
    // The start may have reported events of its own. Clearing them lets the indexes and counts
    // below begin at zero.
    analytics->events.clear();
    analytics->accruals.clear();
    // The total is the sum of both properties, 100 + 200, yet the accruals are reported one by
    // one.
    const Json estate = {
        {"totalDailyRevenue", 300},
        {"assets",
         {{"Loft", {{"level", 2}, {"dailyRevenue", 100}}}, {"Villa", {{"level", 1}, {"dailyRevenue", 200}}}}}};
    game().getPlayerDataFromServer(playerResult({{"realEstateInfo", estate}}), "P");
    ASSERT_EQ(analytics->events.size(), 2u);
    EXPECT_EQ(analytics->events[0].name, "estate_collect");
    EXPECT_EQ(analytics->events[0].parameters, (Json{{"episodes", "story_b_lighthouse_episode_2"},
                                                     {"estate_name", "Loft"},
                                                     {"estate_level", 2},
                                                     {"cash_balance", 12600},
                                                     {"user_id", "P"},
                                                     {"level", 4}}));
    EXPECT_EQ(analytics->accruals, (std::vector<std::string>{"+100 cash estate", "+200 cash estate"}));

    // A current story the record has no state for names no episode.
    analytics->events.clear();
    game().getPlayerDataFromServer(playerResult({{"realEstateInfo", estate}, {"currentStoryId", "STORY_Z"}}), "P");
    ASSERT_FALSE(analytics->events.empty());
    // The parameter is still sent, with an empty text.
    EXPECT_EQ(analytics->events[0].parameters["episodes"], "");
}

TEST_F(ReportingStartTest, OfferwallRewardsAreReportedAsEarnedFromTheShop) {
    startGame();
    analytics->events.clear();
    analytics->accruals.clear();
    game().getPlayerDataFromServer(playerResult({{"extraData", {{"offerwallTickets", 2}}}}), "P-9");
    // The two tickets give one accrual and one event, both carrying the amount 2.
    EXPECT_EQ(analytics->accruals, (std::vector<std::string>{"+2 tickets shop"}));
    ASSERT_EQ(analytics->events.size(), 1u);
    EXPECT_EQ(analytics->events[0].name, "offerwall_completed");
    EXPECT_EQ(analytics->events[0].parameters,
              (Json{{"content_type", "tickets"}, {"content_amount", 2}, {"user_id", "P-9"}, {"level", 4}}));
}

}  // namespace
}  // namespace kav::test
