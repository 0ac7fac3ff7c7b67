/*
 * Buys and upgrades properties through the scripts, then follows their daily income as the clock
 * is moved from day to day. The setup writes level and balances straight into the server's record,
 * and the checks read that record back directly, because a getPlayer call can itself pay out the
 * day's income and rewards. The last test needs no server: it holds the backend's price and
 * revenue formulas to the game's own.
 */
#include <chrono>
#include <string>

#include "backend/RealEstateTable.h"
#include "core/utility/EconomyFormulas.h"
#include "tests/backend/BackendFixture.h"

namespace kav::test {
namespace {

using std::chrono::hours;

// A player at level 10 holding 6000 cash and 20 gems; a gem buys 65 cash at that level.
class BackendRealEstate : public BackendFixture {
protected:
    // The order matters: the login supplies the ticket and the record's id, and
    // postCreationService changes the level, so the balances and level are set after it.
    void SetUp() override {
        BackendFixture::SetUp();
        const Answer answer = login("owner");
        ticket = answer.data().value("SessionTicket", "");
        playFabId = answer.data().value("PlayFabId", "");
        result(ticket, "postCreationService", {{"playerName", "Owner1"}});
        setRecord(10, 6000, 20);
    }

    // Changes only these three values, so properties already bought stay. A failed ASSERT leaves
    // this helper but not the test that called it.
    void setRecord(int level, std::int64_t cash, std::int64_t gems) {
        ASSERT_TRUE(server->editPlayerRecord(playFabId, [&](Json& record) {
            record["level"] = level;
            record["virtualCurrency"]["CS"] = cash;
            record["virtualCurrency"]["GM"] = gems;
        }));
    }

    Json buy(const std::string& title) { return result(ticket, "purchaseRealEstate", {{"title", title}}); }
    Json upgrade(const std::string& title) { return result(ticket, "upgradeRealEstate", {{"title", title}}); }
    // Read from the stored record and not from getPlayer, whose answer on a day's first visit
    // shows the balances from before the payout.
    Json wallet() { return server->playerRecord(playFabId).value()["Record"]["virtualCurrency"]; }
    Json stored() { return server->playerRecord(playFabId).value()["Record"]; }

    // The ticket is what scripts are called with; the id below names the same player when the
    // server's record is opened directly.
    std::string ticket;
    std::string playFabId;
};

TEST_F(BackendRealEstate, PropertiesAreBoughtAndUpgradedAtTheTablesPricesAndRefusalsTakeNothing) {
    // The rows run in order on one player and build on each other: the condo costs 5000, so 6000
    // cash becomes 1000, and the two rows after it start from there. Refusals must repeat the
    // balances of the row before.
    const struct {
        const char* what;
        const char* script;
        const char* title;
        const char* status;
        std::int64_t cashAfter, gemsAfter;
        int levelAfter;  // of the small condo; 0 while not owned
    } steps[] = {
        {"above the player's level", "purchaseRealEstate", "Small office", "levelTooLow", 6000, 20, 0},
        {"an upgrade of nothing", "upgradeRealEstate", "Small condo", "notOwned", 6000, 20, 0},
        {"a purchase in cash", "purchaseRealEstate", "Small condo", "succeeded", 1000, 20, 1},
        {"the same property again", "purchaseRealEstate", "Small condo", "alreadyOwned", 1000, 20, 1},
        // 6000 for level 2: 5000 short, 77 gems at 65 cash a gem; 20 gems do not cover it.
        {"an upgrade the gems do not cover", "upgradeRealEstate", "Small condo", "notEnoughResources", 1000, 20, 1},
    };
    for (const auto& step : steps) {
        const Json answer = result(ticket, step.script, {{"title", step.title}});
        EXPECT_EQ(answer["status"], step.status) << step.what;
        EXPECT_EQ(wallet()["CS"], step.cashAfter) << step.what;
        EXPECT_EQ(wallet()["GM"], step.gemsAfter) << step.what;
        const Json assets = stored()["realEstateInfo"]["assets"];
        // An unowned property has no entry at all, which is counted as level 0.
        EXPECT_EQ(assets.contains("Small condo") ? assets["Small condo"]["level"].get<int>() : 0, step.levelAfter)
            << step.what;
    }

    // 5500 held for the 6000 upgrade: 500 short, 8 gems buy 520, the change kept as cash.
    setRecord(10, 5500, 20);
    const Json upgraded = upgrade("Small condo");
    ASSERT_EQ(upgraded["status"], "succeeded");
    // 5500 + 520 - 6000 leaves 20 cash, and 20 - 8 leaves 12 gems.
    EXPECT_EQ(wallet()["CS"], 20);
    EXPECT_EQ(wallet()["GM"], 12);
    const Json asset = upgraded["realEstateInfo"]["assets"]["Small condo"];
    EXPECT_EQ(asset["level"], 2);
    EXPECT_EQ(asset["type"], "residential");
    // Level 2 earns a little more than twice the 100 of level 1.
    EXPECT_EQ(asset["dailyRevenue"], 210);
    EXPECT_EQ(upgraded["realEstateInfo"]["totalDailyRevenue"], 210);
    // The script answers the income as text while the record stores a number, hence the
    // conversion.
    EXPECT_EQ(upgraded["dailyIncome"], std::to_string(stored()["dailyIncome"].get<std::int64_t>()));
    EXPECT_GE(stored()["dailyIncome"].get<std::int64_t>(), 210) << "the mining's day and the properties'";

    // Up to its last level, and no further.
    setRecord(10, 100000000, 0);
    // Eight upgrades, from level 2 to 10. With no gems in the record, cash alone has to pay for
    // them.
    for (int level = 3; level <= 10; ++level) EXPECT_EQ(upgrade("Small condo")["status"], "succeeded") << level;
    const std::int64_t cash = wallet()["CS"];
    EXPECT_EQ(upgrade("Small condo")["status"], "maxLevel");
    EXPECT_EQ(wallet()["CS"], cash);

    // A title the table does not have is a script error, unlike the refusals above, which are
    // statuses in a normal answer.
    const Answer unknown = script(ticket, "purchaseRealEstate", {{"title", "Castle"}});
    EXPECT_TRUE(unknown.data().contains("Error")) << unknown.text;
}

TEST_F(BackendRealEstate, TheDaysFirstStartPaysADayOfTheIncomeOnceWithTheBalancesFromBefore) {
    ASSERT_EQ(buy("Small condo")["status"], "succeeded");
    const Json sameDay = result(ticket, "getPlayer");
    // In getPlayer's answer this member is what today's visit paid out; in the stored record the
    // same member is what the properties earn a day. The two differ whenever nothing is paid.
    EXPECT_EQ(sameDay["realEstateInfo"]["totalDailyRevenue"], 0) << "bought today, it pays tomorrow";
    EXPECT_EQ(sameDay["realEstateInfo"]["assets"]["Small condo"]["level"], 1);

    advance(hours(24));
    const Json nextDay = result(ticket, "getPlayer");
    EXPECT_EQ(nextDay["realEstateInfo"]["totalDailyRevenue"], 100);
    const Json loyalty = nextDay["loyaltyReward"];
    // The day's loyalty reward is credited on the same visit and may not be cash, so its amount is
    // counted only when it is.
    const std::int64_t loyaltyCash = loyalty["type"] == "cash" ? loyalty["amount"].get<std::int64_t>() : 0;
    // The answer holds the balance from before the payout and the record the one after it: told
    // balance + loyalty cash + 100 of income = stored balance.
    EXPECT_EQ(nextDay["virtualCurrency"]["CS"].get<std::int64_t>() + loyaltyCash + 100,
              wallet()["CS"].get<std::int64_t>())
        << "the game's chest and popup count the rewards into the balance it was told";
    const std::int64_t paid = wallet()["CS"];
    EXPECT_EQ(result(ticket, "getPlayer")["realEstateInfo"]["totalDailyRevenue"], 0) << "once a day";
    EXPECT_EQ(wallet()["CS"], paid);
    EXPECT_EQ(stored()["realEstateInfo"]["totalDailyRevenue"], 100) << "the record keeps what the properties earn";

    // The "realEstate" goal's first level is 2000 made from real estate: the twentieth day's income reaches it.
    for (int day = 2; day < 20; ++day) {
        // One income of 100 was paid above, so these eighteen days bring the total to 1900, still
        // short of the goal; the day after the loop makes it 2000.
        advance(hours(24));
        EXPECT_EQ(result(ticket, "getPlayer")["realEstateInfo"]["goalAchievedInfo"], "") << day;
    }
    advance(hours(24));
    EXPECT_EQ(result(ticket, "getPlayer")["realEstateInfo"]["goalAchievedInfo"], "realEstate");
}

TEST(RealEstateFormulas, TheStandInWorksOutTheGamesAmounts) {
    EXPECT_EQ(estateUpgradeCost(1, 1000), 1000);
    // A level costs 1.2 times the one before: 1000, 1200, 1440.
    EXPECT_EQ(estateUpgradeCost(2, 1000), 1200);
    EXPECT_EQ(estateUpgradeCost(3, 1000), 1440);
    EXPECT_EQ(estateDailyRevenue(1, 100), 100);
    EXPECT_EQ(estateDailyRevenue(2, 100), 210);
    const auto& table = realEstateTable();
    // The loop below goes through the table, so a table that failed to load must stop the test
    // here.
    ASSERT_TRUE(table) << table.error();
    for (const RealEstateProperty& property : table->properties())
        for (std::int32_t level = 1; level <= property.maxLevel + 1; ++level) {
            // The two formulas are separate functions and must agree to the unit, rounding
            // included, or the game would show a price the server does not charge. The range runs
            // one level past the last.
            EXPECT_EQ(estateUpgradeCost(level, property.cost), Utility::realEstateUpgradeCost(level, property.cost))
                << property.title << " " << level;
            EXPECT_EQ(estateDailyRevenue(level, property.revenue),
                      Utility::realEstateDailyRevenue(level, property.revenue))
                << property.title << " " << level;
        }
}

}  // namespace
}  // namespace kav::test
