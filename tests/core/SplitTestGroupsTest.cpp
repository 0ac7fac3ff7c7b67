/*
 * Starts the game against a recording analytics service and checks what the service is given and
 * which split-test groups come of its remote values. A test sets those values before startGame(),
 * because login starts the service, and then calls decideGroups() to move the clock past the
 * delay. The outcome is read from a stored preference and from a flag's data.
 */
#include <gtest/gtest.h>

#include "core/GameFixture.h"
#include "core/GameFlags.h"
#include "core/utility/PreferenceKeys.h"
#include "support/RecordingServices.h"

namespace kav::test {
namespace {

struct SplitTestGroupsTest : GameFixture, ::testing::Test {
    // The groups are decided three seconds after the first-run answers.
    void decideGroups() {
        game().devToDevManager.AttributePlayerTutorialType();
        // 2.9 seconds is short of the delay and leaves the flag off; 0.2 more makes 3.1.
        driver.advance(2.9);
        EXPECT_FALSE(game().isFlagOn(SPLIT_TEST_REWARDS));
        driver.advance(0.2);
    }

    RecordingAnalytics& analytics = recordAnalytics(runtime);
};

TEST_F(SplitTestGroupsTest, TheAnalyticsServiceStartsAfterLoginWithThePlayersIdLevelAndDefaults) {
    startGame();
    const auto starts = analytics.recordsOf("initialize");
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0]["user_id"], game().currentPlayer.id);
    EXPECT_FALSE(starts[0]["user_id"].get<std::string>().empty());
    EXPECT_EQ(starts[0]["current_level"], game().currentPlayer.level);
    EXPECT_EQ(starts[0]["remote_defaults"], (Json{{"getChoiceReward", true}, {"showAds", true}}));
    EXPECT_TRUE(game().devToDevInitialized);
}

TEST_F(SplitTestGroupsTest, RemoteSwitchesTurnedOffPutThePlayerInTheGroupsWithoutAdsAndWithEndOfChapterRewards) {
    analytics.remote = {{"showAds", false}, {"getChoiceReward", false}};
    startGame();
    decideGroups();
    // The fallback of 1 makes a preference that was never written fail here.
    EXPECT_EQ(runtime.preferences().getInt(Utility::SHOW_ADS_AB_TEST, 1), 0);
    ASSERT_TRUE(game().getFlagData(SPLIT_TEST_REWARDS));
    EXPECT_TRUE(*game().getFlagData(SPLIT_TEST_REWARDS));
}

TEST_F(SplitTestGroupsTest, WithoutARemoteConfigurationTheDefaultsKeepAdsAndRewardsByChoice) {
    startGame();
    decideGroups();
    // Keeping ads by default stores nothing, so the key must be missing altogether.
    EXPECT_FALSE(runtime.preferences().has(Utility::SHOW_ADS_AB_TEST));
    ASSERT_TRUE(game().getFlagData(SPLIT_TEST_REWARDS));
    EXPECT_FALSE(*game().getFlagData(SPLIT_TEST_REWARDS));
}

}  // namespace
}  // namespace kav::test
