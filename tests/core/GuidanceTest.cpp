/*
 * Checks how the game steers a player: the arrow that blocks input outside one control, and the
 * notification links that become flags or open a panel. The constructor starts the game, so the
 * tests begin after start-up. Links travel through Utility::notificationData, which is empty again
 * after checkDeeplink.
 */
#include <gtest/gtest.h>

#include "core/GameFixture.h"
#include "core/GameFlags.h"
#include "core/utility/UtilityValues.h"
#include "platform/ui/Image.h"
#include "platform/ui/Node.h"

namespace kav::test {
namespace {

struct GuidanceTest : GameFixture, ::testing::Test {
    GuidanceTest() { startGame(); }
    // Dereferences the result of find at once, so the name must be that of an existing child of
    // the footer.
    Node& tab(const char* name) { return *driver.find(std::string("Game/Footer/") + name); }
};

TEST_F(GuidanceTest, TheArrowBlocksEverythingButItsControlUntilItIsPressed) {
    game().currentPlayer.level = 2;
    game().enableFooterButtons(true);
    // With false the blocker goes once the control is pressed; with true, as in the next test, it
    // stays and its alpha drops from 128 to 0.
    game().enforceClickToContinue(tab("Investments"), false, 207);
    EXPECT_TRUE(driver.visible("Game/Footer/Investments/TutorialArrow"));
    EXPECT_TRUE(driver.visible("Game/InputBlocker"));
    EXPECT_EQ(driver.find("Game/InputBlocker")->get<Image>()->color.a, 128);

    EXPECT_EQ(driver.tap("Game/Footer/Shop"), TapResult::Blocked);
    EXPECT_EQ(driver.tap("Game/TopBar/Gems/Plus"), TapResult::Blocked);
    EXPECT_EQ(game().currentPrefabType, PrefabType::LIBRARY) << "a blocked control does nothing";

    ASSERT_EQ(driver.tap("Game/Footer/Investments"), TapResult::Tapped);
    driver.frames(1);
    EXPECT_FALSE(driver.find("Game/Footer/Investments/TutorialArrow"));
    EXPECT_FALSE(driver.visible("Game/InputBlocker"));
    EXPECT_FALSE(tab("Investments").sortingOrder) << "only what the guidance added goes";
    // Gives the change of panel time to finish before the type is read.
    driver.advance(0.6);
    EXPECT_EQ(game().currentPrefabType, PrefabType::INVESTMENTS);
}

TEST_F(GuidanceTest, KeepingTheLockLeavesAnInvisibleBlockerAndAControlKeepsItsOwnOrder) {
    // An order of its own must survive the guidance, whereas the tab in the test above had none
    // and ends with none.
    tab("Shop").sortingOrder = 7;
    game().enforceClickToContinue(tab("Shop"), true, 207);
    ASSERT_EQ(driver.tap("Game/Footer/Shop"), TapResult::Tapped);
    EXPECT_TRUE(driver.visible("Game/InputBlocker"));
    EXPECT_EQ(driver.find("Game/InputBlocker")->get<Image>()->color.a, 0);
    EXPECT_EQ(tab("Shop").sortingOrder, 7);
}

TEST_F(GuidanceTest, DeepLinksLeaveFlagsForTheLibraryInTheirOrder) {
    struct Case {
        std::map<std::string, std::string> data;
        FlagName flag;
    };
    for (const Case& c : {Case{{{"open_story", "STORY_C_BAKERY"}, {"open_mining", "1"}}, OPEN_STORY},
                          Case{{{"open_current", "yes"}}, OPEN_CURRENT}, Case{{{"open_featured", ""}}, OPEN_FEATURED},
                          Case{{{"gem_reward", "5"}}, PUSH_NOTIFICATION_REWARD}}) {
        // Without this, a flag left by the case before could satisfy the check of this one.
        game().genericFlags.clear();
        Utility::notificationData = c.data;
        game().checkDeeplink();
        EXPECT_TRUE(game().isFlagOn(c.flag)) << c.flag.name;
        EXPECT_FALSE(game().isFlagOn(CRYPTO_DATA));
        EXPECT_TRUE(Utility::notificationData->empty());
    }
    // The flag of the last case is still there, as clearing happens at the start of a round. It
    // holds 1 although the link carried 5.
    EXPECT_EQ(*game().getFlagData(PUSH_NOTIFICATION_REWARD), 1);
}

TEST_F(GuidanceTest, AMiningLinkWhoseCheckFailsShowsTheInvestmentsHub) {
    server().setSwitch("checkCryptoStatus", {Switch::ScriptError{"no mining today"}});
    Utility::notificationData = std::map<std::string, std::string>{{"open_mining", "1"}};
    game().checkDeeplink();
    ASSERT_TRUE(driver.framesUntil([this] { return driver.visible("Game/ErrorPopup"); }));
    driver.advance(0.6);
    EXPECT_EQ(game().currentPrefabType, PrefabType::INVESTMENTS);
    EXPECT_TRUE(driver.visible("Game/Footer/Investments/Highlight"));
}

}  // namespace
}  // namespace kav::test
