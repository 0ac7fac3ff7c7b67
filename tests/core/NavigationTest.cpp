/*
 * Drives the footer tabs and top-bar buttons of a started game and checks which panel becomes
 * current, which tabs are grey, and which tips and badges show. A test asks for a switch through
 * showPrefab or a tap, lets time pass with settle, then reads the outcome from game() and, by node
 * path, from the driver. Changing the level or a preference does not by itself redraw the footer
 * here: the tests follow such a change with enableFooterButtons for the locks and
 * updateFooterBadge for the counts.
 */
#include <gtest/gtest.h>

#include "core/GameFixture.h"
#include "core/GameFlags.h"
#include "core/utility/PreferenceKeys.h"
#include "platform/data/Preferences.h"
#include "platform/ui/Image.h"
#include "platform/ui/Node.h"
#include "platform/ui/Text.h"

namespace kav::test {
namespace {

constexpr const char* kFooter = "Game/Footer/";

// GameFixture is the first base, so it is built before the gtest base and destroyed after it. The
// constructor body runs once both exist, so the game has started before a test body begins.
struct NavigationTest : GameFixture, ::testing::Test {
    NavigationTest() { startGame(); }

    // Judges the lock by the grey material on the tab's image, not by the player's level. Neither
    // find nor get is checked for null, so tab must name an existing footer node that carries an
    // Image.
    bool locked(const char* tab) {
        return driver.find(std::string(kFooter) + tab)->get<Image>()->material == ImageMaterial::Grey;
    }
    // The tests count on 0.6 being long enough for a pending switch to finish, overlay included.
    // Checks made before this call see the switch still in progress.
    void settle() { driver.advance(0.6); }
};

TEST_F(NavigationTest, APanelSwitchWaitsForItsPanelBehindTheOverlayAndKeepsTheTrail) {
    game().showPrefab(PrefabType::SHOP);
    EXPECT_TRUE(driver.visible("Game/LoadingScreen"));
    EXPECT_EQ(game().currentPrefabType, PrefabType::LIBRARY) << "the kind changes once the panel is loaded";
    settle();
    EXPECT_EQ(game().currentPrefabType, PrefabType::SHOP);
    EXPECT_FALSE(driver.visible("Game/LoadingScreen"));
    EXPECT_TRUE(driver.visible("Game/MainPanel/ShopPanel"));
    // The old panel may be gone or merely hidden. Testing find first lets both outcomes pass.
    EXPECT_FALSE(driver.find("Game/MainPanel/LibraryPanel") && driver.visible("Game/MainPanel/LibraryPanel"));
    const auto* trail = game().getFlagData(ACTION_QUEUE);
    ASSERT_NE(trail, nullptr);
    EXPECT_NE(trail->find("LIBRARY@"), std::string::npos);
    // The leading dash matters: it shows that SHOP was appended behind an earlier entry instead of
    // starting a new trail.
    EXPECT_NE(trail->find("-SHOP@"), std::string::npos);
}

TEST_F(NavigationTest, TheNewestOfTwoSwitchesWins) {
    game().showPrefab(PrefabType::SHOP);
    // No time passes between the two requests, so the SHOP switch is still pending when this one
    // replaces it.
    game().showPrefab(PrefabType::INVESTMENTS);
    settle();
    EXPECT_EQ(game().currentPrefabType, PrefabType::INVESTMENTS);
    EXPECT_FALSE(driver.visible("Game/LoadingScreen"));
    const std::string trail = *game().getFlagData(ACTION_QUEUE);
    EXPECT_EQ(trail.find("SHOP@"), std::string::npos) << "a superseded switch leaves no trace: " << trail;
}

TEST_F(NavigationTest, TabsLockByLevelAndALockedTabOnlyShowsItsTip) {
    // One row of the lock table: the three flags are the expected locked state of the tabs, true
    // meaning grey.
    struct Case {
        int level;
        bool investments, cards, goals;
        int tutorialStep = -1;  // stored with "TutorialOngoing" when not -1
    };
    Preferences& preferences = runtime.preferences();
    // Level 1 locks all three tabs, level 5 leaves only cards locked, and level 6 opens
    // everything. At level 2 the tutorial decides: step 4 opens the cards tab, step 5 locks it
    // again.
    for (const Case& c : {Case{1, true, true, true}, Case{5, false, true, false}, Case{6, false, false, false},
                          Case{2, false, false, false, 4}, Case{2, false, true, false, 5}}) {
        game().currentPlayer.level = c.level;
        // Both keys go before each row, so a row without a step runs with neither stored, whatever
        // start-up or an earlier row left behind.
        preferences.deleteKey(Utility::TUTORIAL_ON_GOING);
        preferences.deleteKey(Utility::ON_BOARDING_STEP);
        if (c.tutorialStep != -1) {
            // After the trading lesson the tutorial's card waits in the cards tab.
            preferences.setInt(Utility::TUTORIAL_ON_GOING, 1);
            preferences.setInt(Utility::ON_BOARDING_STEP, c.tutorialStep);
        }
        game().enableFooterButtons(true);
        EXPECT_EQ(locked("Investments"), c.investments) << c.level;
        EXPECT_EQ(locked("Cards"), c.cards) << c.level;
        EXPECT_EQ(locked("Goals"), c.goals) << c.level;
    }
    // The last row left level 2 and step 5 in place. Going back to level 1 without a tutorial
    // locks Investments again for the tap below.
    preferences.deleteKey(Utility::TUTORIAL_ON_GOING);
    preferences.deleteKey(Utility::ON_BOARDING_STEP);
    game().currentPlayer.level = 1;
    game().enableFooterButtons(true);
    ASSERT_EQ(driver.tap("Game/Footer/Investments"), TapResult::Tapped);
    EXPECT_TRUE(driver.visible("Game/Footer/InvestmentsTip"));
    EXPECT_EQ(driver.text("Game/Footer/InvestmentsTip/Text").value_or(""), "Unlocks at level 2");
    EXPECT_FALSE(driver.visible("Game/LoadingScreen")) << "no overlay, no highlight, no panel";
    // The kind changes only after a switch has loaded, so checking it straight after the tap would
    // pass even if a switch had wrongly begun.
    settle();
    EXPECT_EQ(game().currentPrefabType, PrefabType::LIBRARY);
    EXPECT_EQ(driver.tap("Game/Footer/InvestmentsTip"), TapResult::Tapped);
    EXPECT_FALSE(driver.visible("Game/Footer/InvestmentsTip"));
}

// One tip stands at a time, a panel switch puts it away, and a control whose panel this build lacks says so
// without the overlay or the highlight.
TEST_F(NavigationTest, TipsReplaceEachOtherAndAControlWithoutItsPanelLeavesTheScreenAsItIs) {
    game().currentPlayer.level = 1;
    game().enableFooterButtons(true);
    // Counts over all four tips, so a result of 1 after a tap means that the previous tip has gone
    // as well as that one is showing.
    const auto tipsShown = [this] {
        int shown = 0;
        for (const char* tip :
             {"Game/Footer/InvestmentsTip", "Game/Footer/CardsTip", "Game/Footer/GoalsTip", "Game/TopBar/Trophee/Tip"})
            shown += driver.visible(tip) ? 1 : 0;
        return shown;
    };
    // No tip is closed between taps, which makes each tap after the first a test of replacement.
    for (const char* control :
         {"Game/Footer/Investments", "Game/Footer/Cards", "Game/Footer/Goals", "Game/TopBar/Trophee"}) {
        SCOPED_TRACE(control);
        ASSERT_EQ(driver.tap(control), TapResult::Tapped);
        EXPECT_EQ(tipsShown(), 1);
        EXPECT_FALSE(driver.visible("Game/LoadingScreen"));
        EXPECT_TRUE(driver.visible("Game/Footer/Library/Highlight"));
        EXPECT_FALSE(driver.visible("Game/Footer/More/Highlight"));
    }
    ASSERT_EQ(driver.tap("Game/TopBar/Trophee"), TapResult::Tapped);
    EXPECT_EQ(driver.text("Game/TopBar/Trophee/Tip/Text").value_or(""), "Unlocks at level 3");

    game().currentPlayer.level = 3;
    game().enableFooterButtons(true);
    ASSERT_EQ(driver.tap("Game/Footer/Goals"), TapResult::Tapped);
    settle();
    EXPECT_EQ(game().currentPrefabType, PrefabType::ACHIEVEMENT) << "the goals came from the backend first";
    EXPECT_EQ(tipsShown(), 0);
    ASSERT_EQ(driver.tap("Game/Footer/Shop"), TapResult::Tapped);
    EXPECT_EQ(tipsShown(), 0) << "the panel changes";
    settle();
    EXPECT_EQ(game().currentPrefabType, PrefabType::SHOP);
}

TEST_F(NavigationTest, TheLibraryTabOnTheLibraryDoesNothingAndThePlusButtonsOpenTheShop) {
    ASSERT_EQ(driver.tap("Game/Footer/Library"), TapResult::Tapped);
    // A real switch raises the overlay at once, as the first test shows, so no settling is needed
    // to see that none began.
    EXPECT_FALSE(driver.visible("Game/LoadingScreen"));

    ASSERT_EQ(driver.tap("Game/TopBar/Gems/Plus"), TapResult::Tapped);
    settle();
    EXPECT_EQ(game().currentPrefabType, PrefabType::SHOP);
    EXPECT_FALSE(game().isFlagOn(FROM_STORY)) << "only from the story panel";
    EXPECT_TRUE(game().isFlagOn(SHOW_OFFERWALL_PANELS));
    EXPECT_FALSE(game().isFlagOn(STORE_POSITION)) << "the shop read and deleted it";
    EXPECT_TRUE(driver.visible("Game/Footer/Shop/Highlight"));
    EXPECT_FALSE(driver.visible("Game/Footer/Library/Highlight"));

    // Set by hand while the shop is already current, so that a reset by the second Plus button
    // would be noticed.
    game().addOrUpdateFlag(FROM_STORY, true);
    ASSERT_EQ(driver.tap("Game/TopBar/Tickets/Plus"), TapResult::Tapped);
    EXPECT_TRUE(game().isFlagOn(FROM_STORY)) << "the shop tab on the shop re-opens it and keeps the flag";
}

TEST_F(NavigationTest, TheTicketHolderShowsOnTheLibraryGoalsAndShopOnly) {
    // Registers a builder that adds just an empty node, which gives the CARDS switch a prefab to
    // build.
    runtime.prefabs().add("CardsPanel", [](Node& parent) -> Node& { return parent.addChild("CardsPanel"); });
    game().showPrefab(PrefabType::CARDS);
    // The holder hides as soon as the switch is requested, before the panel has loaded.
    EXPECT_FALSE(driver.visible("Game/TopBar/Tickets"));
    game().showPrefab(PrefabType::SHOP);
    settle();
    EXPECT_TRUE(driver.visible("Game/TopBar/Tickets"));
}

TEST_F(NavigationTest, BadgesCountWhatThePreferencesHold) {
    Preferences& preferences = runtime.preferences();
    preferences.setInt(Utility::GOAL_NOTIFICATION, 2);
    preferences.setInt(Utility::FEATURED_PACK_UNSEEN, 1);
    preferences.setInt(Utility::STARTER_PACK_UNSEEN, 1);
    // Counts are nested by group and item. They add up to 2 + 1 + 3 = 6, the number the cards
    // badge shows once its tab is open.
    preferences.setString("collectiblesBadges", R"({"Goods":{"Car":2,"Boat":1},"Estates":{"Loft":3}})");
    const auto now = std::chrono::duration_cast<std::chrono::seconds>(wallClock->utcNow().time_since_epoch()).count();
    // Stored as text in whole seconds, 60 ahead of the fixture's clock. Advancing the clock by 60
    // later lands exactly on the stamp, so a stamp equal to now already counts as ready.
    preferences.setString(Utility::CRYPTO_COLLECTION_TIMESTAMP, std::to_string(now + 60));
    game().currentPlayer.level = 5;
    game().enableFooterButtons(true);
    game().newStoriesNotf.clear();  // a new player's stories are new: here none is
    game().updateFooterBadge();
    EXPECT_EQ(driver.text("Game/Footer/Goals/Badge/Count").value_or(""), "2");
    // The featured and starter values are added: 1 + 1 = 2.
    EXPECT_EQ(driver.text("Game/Footer/Shop/Badge/Count").value_or(""), "2");
    EXPECT_FALSE(driver.visible("Game/Footer/Investments/CountBadge")) << "mining is not ready yet";
    EXPECT_FALSE(driver.visible("Game/Footer/Cards/CountBadge")) << "a locked cards tab hides its badge";
    EXPECT_FALSE(driver.visible("Game/Footer/Library/Badge"));

    wallClock->advance(std::chrono::seconds(60));
    // Level 6 opens the cards tab, which was the only thing holding its count back; the stored
    // badges have not changed.
    game().currentPlayer.level = 6;
    game().enableFooterButtons(true);
    game().newStoriesNotf["STORY_C_BAKERY"] = 1;
    game().updateFooterBadge();
    EXPECT_EQ(driver.text("Game/Footer/Investments/CountBadge/Count").value_or(""), "1");
    EXPECT_EQ(driver.text("Game/Footer/Cards/CountBadge/Count").value_or(""), "6");
    EXPECT_TRUE(driver.visible("Game/Footer/Library/Badge"));
}

}  // namespace
}  // namespace kav::test
