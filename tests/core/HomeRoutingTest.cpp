/*
 * Checks where the game goes when it routes home, and what becomes of the things waiting for that
 * moment: a purchase to replay, the tutorial step and the notification data. The tests start the
 * game, change the player or the preferences, and then route home again on that new state.
 */
#include <gtest/gtest.h>

#include "core/GameFixture.h"
#include "core/GameFlags.h"
#include "core/utility/PreferenceKeys.h"
#include "core/utility/StoryIds.h"
#include "core/utility/UtilityValues.h"

namespace kav::test {
namespace {

struct HomeRoutingTest : GameFixture, ::testing::Test {
    // Routes home again, the way the login does after a player result.
    void routeHome() {
        // Starts the routine and runs one frame without waiting for its end, so the callers
        // advance the clock or wait for a panel themselves.
        game().startRoutine(game().setupHomePage());
        driver.frames(1);
    }

    int replays = 0;
    void armPurchaseReplay() {
        // The flag holds the replay itself, so isFlagOn tells whether the purchase is still
        // waiting and the counter tells how often it ran.
        game().addOrUpdateFlag(PURCHASE_ACTION, std::function<void()>([this] { ++replays; }));
    }
};

TEST_F(HomeRoutingTest, APurchaseWaitingAtStartUpIsReplayedOnceTheHomePanelStands) {
    startGame();
    loadFixturePlayer();
    runtime.preferences().deleteKey(Utility::TUTORIAL_ON_GOING);
    armPurchaseReplay();
    routeHome();
    // The replay has to fall between 1.1 s and 1.3 s after routing.
    driver.advance(1.1);
    EXPECT_EQ(replays, 0);
    driver.advance(0.2);
    EXPECT_EQ(replays, 1);
    EXPECT_FALSE(game().isFlagOn(PURCHASE_ACTION));
}

TEST_F(HomeRoutingTest, TheTutorialRouteLeavesAWaitingPurchaseAlone) {
    startGame();
    loadFixturePlayer();
    runtime.preferences().setInt(Utility::TUTORIAL_ON_GOING, 1);
    runtime.preferences().setInt(Utility::ON_BOARDING_STEP, 5);
    armPurchaseReplay();
    routeHome();
    // Well past the 1.3 s by which the test above has seen its replay.
    driver.advance(2);
    EXPECT_EQ(replays, 0);
    EXPECT_TRUE(game().isFlagOn(PURCHASE_ACTION));
}

TEST_F(HomeRoutingTest, APlayerStillEarlyInTheTutorialGoesBackIntoTheOnboardingChapter) {
    startGame();
    struct Case {
        // Empty means that the preference is absent, which differs from step 0: step 0 leads into
        // the chapter, no step to the library.
        std::optional<int> step;
        PrefabType panel;
    };
    for (const Case& c : {Case{0, PrefabType::STORIES}, Case{2, PrefabType::STORIES},
                          Case{std::nullopt, PrefabType::LIBRARY}, Case{5, PrefabType::LIBRARY}}) {
        SCOPED_TRACE(c.step.value_or(-1));
        // Leaves the home panel first, so that reaching the expected panel proves that this
        // round's routing opened it.
        game().showPrefab(PrefabType::SHOP);
        ASSERT_TRUE(driver.framesUntil([this] { return game().currentPrefabType == PrefabType::SHOP; }));
        // A different story, so that finding STORY_X_0 later shows that the route itself switched
        // to the onboarding chapter.
        game().currentPlayer.currentStoryId = "STORY_B_LIGHTHOUSE";
        runtime.preferences().setInt(Utility::TUTORIAL_ON_GOING, 1);
        if (c.step)
            runtime.preferences().setInt(Utility::ON_BOARDING_STEP, *c.step);
        else
            runtime.preferences().deleteKey(Utility::ON_BOARDING_STEP);
        routeHome();
        ASSERT_TRUE(driver.framesUntil([&] { return game().currentPrefabType == c.panel; }));
        driver.advance(0.6);
        EXPECT_FALSE(driver.visible("Game/LoadingScreen"));
        EXPECT_FALSE(driver.visible("Game/SplashPanel"));
        if (c.panel == PrefabType::STORIES) {
            EXPECT_EQ(game().currentPlayer.currentStoryId.value_or(""), "STORY_X_0");
            EXPECT_EQ(game().currentChapterName, Utility::onboardingFileName(game().currentPlayer.storyOnBoardingLink));
        }
    }
}

TEST_F(HomeRoutingTest, TheNotificationDataIsClearedOnEveryRoute) {
    Utility::notificationData = std::map<std::string, std::string>{{"open_story", "STORY_C_BAKERY"}};
    startGame();
    ASSERT_TRUE(homeShown);
    // The optional must hold a map before it is dereferenced; cleared means an empty map, not an
    // empty optional.
    ASSERT_TRUE(Utility::notificationData);
    EXPECT_TRUE(Utility::notificationData->empty()) << "a new player without a current story";

    loadFixturePlayer();
    (*Utility::notificationData)["open_current"] = "1";
    // Stored so that its removal can be seen for a player who has stories.
    runtime.preferences().setInt(Utility::SHARED_STORY_NAME_NOT_CHOSEN, 1);
    routeHome();
    driver.advance(0.6);
    ASSERT_TRUE(Utility::notificationData);
    EXPECT_TRUE(Utility::notificationData->empty());
    EXPECT_FALSE(runtime.preferences().has(Utility::SHARED_STORY_NAME_NOT_CHOSEN)) << "a player with stories";
    EXPECT_FALSE(driver.visible("Game/SplashPanel"));
    EXPECT_FALSE(driver.visible("Game/LoadingScreen"));
}

}  // namespace
}  // namespace kav::test
