/*
 * Checks how spending and gains reach the player's record and the top bar labels, and how a paid
 * action passes the missing-resources gate. Cash and gems change the record at once while the
 * label counts after it; social points change the record only when their count ends. Time moves
 * only through the driver, so a test can look at a count halfway.
 */
#include <gtest/gtest.h>

#include "core/GameFixture.h"
#include "core/GameFlags.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progression/MissingResourcesManager.h"

namespace kav::test {
namespace {

struct CountersTest : GameFixture, ::testing::Test {
    CountersTest() { startGame(); }
    std::string shown(const char* counter) { return driver.text(std::string("Game/TopBar/") + counter).value_or(""); }

    // Runs the gate as a paid action would; true when it ended at once.
    bool gate(std::int64_t cash, int tickets, bool sub, bool subGems) {
        gateEnded = false;
        // The lambda captures nothing because the closure dies with this statement while the
        // coroutine may live on. Parameters are kept in the coroutine's frame, and the references
        // among them point to objects that outlast it.
        game().startRoutine([](GameManager& g, std::int64_t c, int t, bool s, bool sg, bool& end) -> Routine {
            co_await g.showMissingResources(c, t, s, sg);
            end = true;
        }(game(), cash, tickets, sub, subGems, gateEnded));
        return gateEnded;
    }

    // A member and not a local of gate(), since a waiting gate sets it long after gate() has
    // returned.
    bool gateEnded = false;
};

TEST_F(CountersTest, SpendingCountsTheLabelDownInFourTenthsOfASecond) {
    game().consumeResources(ResourceType::CASH, -200);
    EXPECT_EQ(game().currentPlayer.cash, 4800) << "the record changes at once";
    // Halfway through 0.4 seconds the label must lie strictly between both values; the next 0.25
    // take it past the end.
    driver.advance(0.2);
    const auto halfway = std::stoll(shown("Cash/Value"));
    EXPECT_GT(halfway, 4800);
    EXPECT_LT(halfway, 5000);
    driver.advance(0.25);
    EXPECT_EQ(shown("Cash/Value"), "4800");
}

TEST_F(CountersTest, TwoCountsOnOneLabelEndAtTheRecord) {
    game().consumeResources(ResourceType::GEMS, -5);
    driver.advance(0.1);
    // Starts while the first count still runs. Both act on the record, 20 - 5 + 3 = 18, and the
    // label must not stop at either count's own idea of the end.
    game().consumeResources(ResourceType::GEMS, 3);
    driver.advance(0.5);
    EXPECT_EQ(game().currentPlayer.gems, 18);
    EXPECT_EQ(shown("Gems/Value"), "18");
}

TEST_F(CountersTest, SocialPointsCountUpAndCrossLevelsOnePerStep) {
    // A new player starts at level 2 with 20 points; level 2 ends at 90, level 3 at 210.
    game().consumeResources(ResourceType::SOCIAL_POINTS, 100);
    driver.advance(0.05);
    EXPECT_EQ(game().currentPlayer.socialPoints, 20) << "the record changes at the end";
    driver.advance(0.8);
    EXPECT_EQ(game().currentPlayer.socialPoints, 120);
    EXPECT_EQ(game().currentPlayer.level, 3);
    EXPECT_EQ(shown("Level/Badge/Value"), "3");
    EXPECT_EQ(shown("Level/SocialPoints"), "120/210");
    EXPECT_TRUE(game().isFlagOn(LEVELUP_ANIMATION));
    // The bar shows the share of the current level only: 30 of 120 points, a quarter.
    EXPECT_NEAR(game().spBar->fillAmount, (120.0 - 90.0) / (210.0 - 90.0), 1e-6);
}

TEST_F(CountersTest, OverlappingGainsKeepOneTarget) {
    game().consumeResources(ResourceType::SOCIAL_POINTS, 10);
    driver.advance(0.3);
    // The sum is 20 + 10 + 5 = 35. A second gain measured from a record not yet updated would end
    // at 25.
    game().consumeResources(ResourceType::SOCIAL_POINTS, 5);
    driver.advance(1.0);
    EXPECT_EQ(game().currentPlayer.socialPoints, 35);
    EXPECT_EQ(game().currentPlayer.level, 2);
}

TEST_F(CountersTest, ACoveredCostPassesTheGateAndSpendsWhenAsked) {
    struct Case {
        std::int64_t cash;
        int tickets;
        bool sub;
        std::int64_t cashAfter;
        int ticketsAfter;
        std::int64_t cashToConsume;
    };
    // With sub false the gate leaves the cash alone and reports 300 in cashToConsume; with sub
    // true it takes the 300 itself and reports 0. The cases share one player, so the one that
    // changes the cash comes last.
    for (const Case& c :
         {Case{0, 1, true, 5000, 2, 0}, Case{300, 0, false, 5000, 2, 300}, Case{300, 0, true, 4700, 2, 0}}) {
        EXPECT_TRUE(gate(c.cash, c.tickets, c.sub, true));
        EXPECT_TRUE(game().missingResourcesManager->success);
        EXPECT_EQ(game().currentPlayer.cash, c.cashAfter);
        EXPECT_EQ(game().currentPlayer.tickets, c.ticketsAfter);
        EXPECT_EQ(game().missingResourcesManager->cashToConsume, c.cashToConsume);
        EXPECT_EQ(game().missingResourcesManager->gemsToConsume, 0);
        EXPECT_FALSE(driver.visible("Game/MissingResourcesPopup"));
    }
}

TEST_F(CountersTest, AShortCostWaitsForThePlayersAnswer) {
    game().missingResourcesManager->cashToConsume = 77;
    EXPECT_FALSE(gate(9000, 0, true, true));
    EXPECT_EQ(game().missingResourcesManager->cashToConsume, 0) << "every gate starts clean";
    EXPECT_TRUE(driver.visible("Game/MissingResourcesPopup"));
    // Closing is a refusal: the waiting routine resumes within the next frames and ends without
    // success, and the cash is untouched.
    game().missingResourcesManager->close();
    driver.frames(2);
    EXPECT_TRUE(gateEnded);
    EXPECT_FALSE(driver.visible("Game/MissingResourcesPopup"));
    EXPECT_FALSE(game().missingResourcesManager->success);
    EXPECT_EQ(game().currentPlayer.cash, 5000);
}

}  // namespace
}  // namespace kav::test
