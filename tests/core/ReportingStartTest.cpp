#include <gtest/gtest.h>

#include "core/GameFixture.h"
#include "support/LogCapture.h"
#include "support/RecordingServices.h"

namespace kav::test {
namespace {

struct ReportingStartTest : GameFixture, ::testing::Test {
    ReportingStartTest() {
        auto reporterOwned = std::make_unique<HeldCrashReporter>();
        auto analyticsOwned = std::make_unique<RecordingAnalytics>();
        reporter = reporterOwned.get();
        analytics = analyticsOwned.get();
        runtime.setCrashReporter(std::move(reporterOwned));
        runtime.setAnalytics(std::move(analyticsOwned));
        startGame();
    }

    HeldCrashReporter* reporter;
    RecordingAnalytics* analytics;
};

TEST_F(ReportingStartTest, AReadyReporterBeforeTheBackendIdLeavesAFlagForTheLogin) {
    ASSERT_TRUE(reporter->answer);
    reporter->answer(DependencyStatus::Available);
    EXPECT_EQ(*game().flagValue<int>("firebaseInitialized"), 1);
    EXPECT_TRUE(reporter->userId.empty());
}

TEST_F(ReportingStartTest, ABackendIdThatCameFirstBecomesTheUserIdOfBoth) {
    game().addOrUpdateFlag("playfabUserId", std::string("7F3A91C2D4E5B6A8"));
    reporter->answer(DependencyStatus::Available);
    EXPECT_EQ(reporter->userId, "7F3A91C2D4E5B6A8");
    EXPECT_EQ(analytics->userId, "7F3A91C2D4E5B6A8");
    EXPECT_FALSE(game().isFlagOn("playfabUserId"));
    EXPECT_FALSE(game().isFlagOn("firebaseInitialized"));
}

TEST_F(ReportingStartTest, AFailedCheckIsLoggedAndTheGameGoesOn) {
    LogCapture log;
    game().addOrUpdateFlag("playfabUserId", std::string("7F3A91C2D4E5B6A8"));
    reporter->answer(DependencyStatus::Unavailable);
    EXPECT_TRUE(log.contains("error: crash reporting and analytics could not start"));
    EXPECT_TRUE(reporter->userId.empty());
    EXPECT_TRUE(game().isFlagOn("playfabUserId"));
    EXPECT_EQ(game().currentPrefabType, PrefabType::LIBRARY);
}

TEST_F(ReportingStartTest, DailyIncomeIsReportedPerPropertyWithTheCurrentEpisode) {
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
                                                     {"cash_balance", 12600}}));
    EXPECT_EQ(analytics->accruals, (std::vector<std::string>{"+100 cash estate", "+200 cash estate"}));

    // A current story the record has no state for names no episode.
    analytics->events.clear();
    game().getPlayerDataFromServer(playerResult({{"realEstateInfo", estate}, {"currentStoryId", "STORY_Z"}}), "P");
    ASSERT_FALSE(analytics->events.empty());
    EXPECT_EQ(analytics->events[0].parameters["episodes"], "");
}

TEST_F(ReportingStartTest, OfferwallRewardsAreReportedAsEarnedFromTheShop) {
    game().getPlayerDataFromServer(playerResult({{"extraData", {{"offerwallTickets", 2}}}}), "P-9");
    EXPECT_EQ(analytics->accruals, (std::vector<std::string>{"+2 tickets shop"}));
    ASSERT_EQ(analytics->events.size(), 1u);
    EXPECT_EQ(analytics->events[0].name, "offerwall_completed");
    EXPECT_EQ(analytics->events[0].parameters,
              (Json{{"content_type", "tickets"}, {"content_amount", 2}, {"user_id", "P-9"}}));
}

}  // namespace
}  // namespace kav::test
