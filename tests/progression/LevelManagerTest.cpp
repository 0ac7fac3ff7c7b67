/*
 * Exercises the level-up panel and the steps that follow it, along with the goal banner and the
 * push notification reward. The panel opens with an entrance, then lists what the level unlocked;
 * a tap during the entrance starts the listing early, a tap while it is listing is ignored, and a
 * tap once it is listed closes the panel. Closing runs what was left in flags such as INIT_CARDS
 * and LEVELUP_DATA. Unlocks are also stored as preferences, which the fixture and the tests reset
 * or set to choose the situation.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "backend/Switch.h"
#include "core/GameFixture.h"
#include "core/GameFlags.h"
#include "core/utility/PreferenceKeys.h"
#include "platform/data/Preferences.h"
#include "platform/ui/Image.h"
#include "platform/ui/Node.h"
#include "platform/ui/Text.h"
#include "progression/LevelManager.h"

namespace kav::test {
namespace {

constexpr const char* kPanel = "Game/LevelRewardPanel";

struct LevelManagerTest : GameFixture, ::testing::Test {
    LevelManagerTest() {
        startGame();
        // A new player plays the tutorial story first; these players are past it unless a test says otherwise.
        runtime.preferences().deleteKey(Utility::TUTORIAL_ON_GOING);
    }

    Preferences& preferences() { return runtime.preferences(); }
    // Null once the panel has closed, so a test may use the result only while the panel is open.
    LevelManager* manager() {
        Node* panel = driver.find(kPanel);
        return panel != nullptr ? panel->get<LevelManager>() : nullptr;
    }
    std::string text(const std::string& part) { return driver.text(std::string(kPanel) + "/Card/" + part).value_or(""); }
    // What each shown slot says: title, name, and the count when it shows one.
    std::vector<std::string> shownSlots() {
        std::vector<std::string> slots;
        for (int i = 0; i < 4; ++i) {
            const std::string slot = "Slot" + std::to_string(i) + "/Content/";
            // Slots the level does not use stay hidden and are left out, so the size of the result
            // is the number of unlocks listed.
            if (!driver.visible(std::string(kPanel) + "/Card/" + slot)) continue;
            std::string row = text(slot + "Title/Text") + " | " + text(slot + "Name/Text");
            if (driver.visible(std::string(kPanel) + "/Card/" + slot + "Icon/Count")) row += " | " + text(slot + "Icon/Count");
            slots.push_back(row);
        }
        return slots;
    }
    void levelUpTo(std::int32_t level) {
        // Sets the level directly, without points being counted up, so any level can be tested on
        // its own.
        game().currentPlayer.level = level;
        game().showLevelupScreen();
        driver.frames(1);
    }
    void tapPanel() {
        ASSERT_EQ(driver.tap(kPanel), TapResult::Tapped);
        driver.frames(1);
    }
};

TEST_F(LevelManagerTest, EachLevelListsWhatItUnlocksAndStoresIt) {
    struct Case {
        std::int32_t level;
        bool newCards;
        std::vector<std::string> slots;
        std::vector<const char*> stored;
    };
    // Level 2 unlocks nothing and must give an empty list. Level 3 fills two slots because the
    // new-cards flag adds one with its count of 4 to the leaderboard's.
    const std::vector<Case> cases = {
        {2, false, {}, {}},
        {3, true,
         {"NEW COLLECTIBLES UNLOCKED | COLLECTIBLES | 4", "NEW OPTION UNLOCKED | LEADERBOARD"},
         {Utility::LEADERBOARD_UNLOCKED}},
        {5, false, {"NEW OPTION UNLOCKED | STOCK MARKET"}, {Utility::STOCK_MARKET_OPTION_UNLOCKED}},
        {10, false, {"NEW ITEM UNLOCKED | SMALL CONDO"}, {Utility::REAL_ESTATE_OPTION_UNLOCKED}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        // Clearing the keys first means that a stored 1 can only come from the panel opened in
        // this case.
        for (const char* key : {Utility::LEADERBOARD_UNLOCKED, Utility::STOCK_MARKET_OPTION_UNLOCKED,
                                Utility::REAL_ESTATE_OPTION_UNLOCKED})
            preferences().deleteKey(key);
        if (c.newCards) game().addOrUpdateFlag(NEW_CARDS_UNLOCKED, 4);
        levelUpTo(c.level);
        EXPECT_EQ(text("Previous/Level"), std::to_string(c.level - 1));
        EXPECT_EQ(text("Next/Level"), std::to_string(c.level));
        EXPECT_TRUE(shownSlots().empty()) << "nothing is listed during the entrance";
        // 4.3 seconds in all, enough for the entrance and the listing to finish without a tap.
        driver.advance(3.0 + 0.3 * 4 + 0.1);
        EXPECT_EQ(shownSlots(), c.slots);
        EXPECT_EQ(manager()->moveTo, LevelManager::LISTED);
        for (const char* key : c.stored) EXPECT_EQ(preferences().getInt(key), 1) << key;
        EXPECT_FALSE(game().isFlagOn(NEW_CARDS_UNLOCKED));
        // Level 3 opens the leaderboard, so its top bar icon must lose its locked look and gain
        // the new mark at the same time.
        if (c.level == 3) {
            EXPECT_EQ(game().trophee->get<Image>()->material, ImageMaterial::Normal);
            EXPECT_TRUE(driver.visible("Game/TopBar/Trophee/NewMark"));
        }
        // One tap is enough here because the listing is already complete. The next case needs the
        // panel gone.
        tapPanel();
        ASSERT_EQ(driver.find(kPanel), nullptr);
    }
}

TEST_F(LevelManagerTest, TheFirstTapListsAndRewritesTheTopBarAndTheSecondClosesAndRunsWhatWaited) {
    game().level->text = "1";
    bool cardsRefreshed = false;
    // The flag carries a callback that the panel runs on closing. It refers to a local variable,
    // so it has to run before the test ends.
    game().addOrUpdateFlag(INIT_CARDS, [&cardsRefreshed] { cardsRefreshed = true; });
    game().addOrUpdateFlag(LEVELUP_DATA, TextMap{{"unlockStarterPack", "1"}});
    levelUpTo(5);
    EXPECT_EQ(game().level->text, "1") << "the top bar changes on the first tap, not when the panel opens";

    tapPanel();
    EXPECT_EQ(game().level->text, "5");
    EXPECT_EQ(manager()->moveTo, LevelManager::LISTING);
    tapPanel();
    EXPECT_NE(driver.find(kPanel), nullptr) << "a tap during the listing does nothing";
    driver.advance(0.4);
    EXPECT_EQ(manager()->moveTo, LevelManager::LISTED);
    // The first tap did not cancel the entrance, which reaches its own listing during this time.
    // It must reuse the slot and not add a second one.
    driver.advance(3.0);
    EXPECT_EQ(shownSlots().size(), 1u) << "the entrance's own listing refills the same slot";

    tapPanel();
    EXPECT_EQ(driver.find(kPanel), nullptr);
    EXPECT_TRUE(cardsRefreshed);
    EXPECT_FALSE(game().isFlagOn(INIT_CARDS));
    EXPECT_FALSE(game().isFlagOn(LEVELUP_DATA));
    EXPECT_FALSE(driver.visible("Game/OnBoarding")) << "outside the tutorial nothing follows";
}

TEST_F(LevelManagerTest, DuringTheTutorialTheNarratorSpeaksThenPointsAtTheLibrary) {
    preferences().setInt(Utility::TUTORIAL_ON_GOING, 1);
    // The level opens the starter offer too: the guide speaks over it.
    game().addOrUpdateFlag(LEVELUP_DATA, TextMap{{"unlockStarterPack", "1"}});
    // Level 2 has no slots to list, so the two taps below can follow each other directly, unlike
    // at level 5, where the second has to wait.
    levelUpTo(2);
    tapPanel();
    tapPanel();
    driver.landReplies();
    driver.frames(1);
    ASSERT_TRUE(driver.visible("Game/SpecialPop"));
    ASSERT_TRUE(driver.visible("Game/OnBoarding"));
    std::vector<std::string> spoken;
    // Each line is read before the tap that moves past it. The third tap ends the narration, after
    // which the arrow has to be showing.
    for (int i = 0; i < 3; ++i) {
        spoken.push_back(driver.text("Game/OnBoarding/Bubble/Line").value_or(""));
        ASSERT_EQ(driver.tap("Game/OnBoarding"), TapResult::Tapped);
        driver.frames(1);
    }
    // Only the opening characters are compared, so the rest of the line can be reworded without
    // breaking the test.
    EXPECT_EQ(spoken.front().substr(0, 13), "Smart choice.");
    EXPECT_EQ(spoken.back().substr(0, 14), "It's time to s");
    EXPECT_FALSE(driver.visible("Game/OnBoarding"));
    EXPECT_TRUE(driver.visible("Game/Footer/Library/TutorialArrow"));
}

TEST_F(LevelManagerTest, TwoLevelsInOneCountUpOpenOnePanelForTheLastLevel) {
    // From where a new player starts, 200 points cross two level bounds.
    game().consumeResources(ResourceType::SOCIAL_POINTS, 200);
    driver.advance(1.0);
    ASSERT_NE(driver.find(kPanel), nullptr);
    EXPECT_EQ(game().currentPlayer.level, 4);
    // The panel names the level just before the last one, 3, and not the level 2 that the player
    // started from.
    EXPECT_EQ(text("Previous/Level"), "3");
    EXPECT_EQ(text("Next/Level"), "4");
    EXPECT_FALSE(game().isFlagOn(LEVELUP_ANIMATION));
    int panels = 0;
    // A lookup by path returns a single node and would hide a duplicate, so the children are
    // counted by name; each match adds 1.
    for (const auto& child : driver.find("Game")->children()) panels += child->name == "LevelRewardPanel";
    EXPECT_EQ(panels, 1);
}

TEST_F(LevelManagerTest, TheGoalBannerShowsForTwoSecondsAndCountsOnlyOutsideTheCardOnboarding) {
    for (const int onboarding : {0, 1}) {
        SCOPED_TRACE(onboarding);
        preferences().setInt(Utility::GOAL_NOTIFICATION, 2);
        preferences().setInt(Utility::ACHIEVEMENT_CARD_ONBOARDING, onboarding);
        bool after = false;
        game().showGoalValidation([&after] { after = true; });
        driver.frames(1);
        EXPECT_TRUE(driver.visible("Game/GoalAchieved"));
        // The counter starts at 2 and goes to 3 for an ordinary goal. During the card onboarding
        // it stays at 2, although the banner shows in both cases.
        EXPECT_EQ(preferences().getInt(Utility::GOAL_NOTIFICATION), onboarding ? 2 : 3);
        // 1.9 seconds is just short of the banner's two, and the further 0.2 passes them. The
        // callback must run when the banner goes, not when it appears.
        driver.advance(1.9);
        EXPECT_FALSE(after);
        driver.advance(0.2);
        EXPECT_FALSE(driver.visible("Game/GoalAchieved"));
        EXPECT_TRUE(after);
    }
}

TEST_F(LevelManagerTest, ThePushRewardShowsTheWelcomeRewardOnlyWhenItSucceeded) {
    // The failed answer still carries a value of 9, so the status has to decide and not the
    // amount. The loading screen must go away on this path too.
    server().setSwitch("rewardPlayerViaPushNotification",
                       {Switch::ScriptAnswer{R"({"status":"failed","rewardValue":9})"}});
    game().getPushNotificationRewards();
    driver.advance(0.5);
    EXPECT_FALSE(driver.visible("Game/MessagePopup"));
    EXPECT_FALSE(driver.visible("Game/LoadingScreen"));

    server().setSwitch("rewardPlayerViaPushNotification",
                       {Switch::ScriptAnswer{R"({"status":"succeeded","rewardValue":15})"}});
    game().getPushNotificationRewards();
    driver.advance(0.5);
    ASSERT_TRUE(driver.visible("Game/MessagePopup"));
    EXPECT_EQ(driver.text("Game/MessagePopup/Card/Message/Text"), "Welcome Reward");
}

}  // namespace
}  // namespace kav::test
