/*
 * Follows the crypto facility from mining through upgrades to the sale of the ether, then checks
 * the tables and the payment rule behind it without a server. The server tests log in as a new
 * miner, move the clock and compare the replies with facilityProduction, facilityUpgradeCost and
 * etherPrice, the same functions the table tests cover. The member ticket decides which player the
 * helpers act for. Prices depend on the hour, so nowMs() must read the clock that the server runs
 * on.
 */
#include <chrono>
#include <set>
#include <string>

#include "backend/CryptoFacility.h"
#include "backend/Wallet.h"
#include "tests/backend/BackendFixture.h"

namespace kav::test {
namespace {

using std::chrono::hours;
using std::chrono::seconds;

class BackendMining : public BackendFixture {
protected:
    void SetUp() override {
        BackendFixture::SetUp();
        ticket = ticketFor("miner");
        // Completes the player's creation, as the upgrade test also does for each further miner,
        // so the balances start out alike.
        result(ticket, "postCreationService", {{"playerName", "Miner1"}});
    }

    Json status() const { return result(ticket, "checkCryptoStatus"); }
    Json wallet() const { return result(ticket, "getPlayer")["virtualCurrency"]; }
    void spendCash(std::int64_t amount) const {
        result(ticket, "consumeResources", {{"Amount", amount}, {"VirtualCurrency", "CS"}});
    }

    // Milliseconds since the epoch, the unit etherPrice takes.
    std::int64_t nowMs() const {
        return std::chrono::duration_cast<std::chrono::milliseconds>(clock.utcNow().time_since_epoch()).count();
    }

    std::string ticket;
};

double etherOf(const Json& answer) { return answer["cryptoInfo"]["cryptoAmount"].get<double>(); }

TEST_F(BackendMining, TheFacilityMinesItsProductionEachWholeHour) {
    const Json first = status();
    EXPECT_EQ(first["status"], "succeeded");
    // The remaining time, the upgrade cost and the production come as texts, while the members of
    // cryptoInfo are numbers.
    EXPECT_EQ(first["remainingTimeToCollect"], "3600");
    EXPECT_EQ(first["nextUpgradeCost"], std::to_string(facilityUpgradeCost(1)));
    EXPECT_EQ(std::stod(first["production"].get<std::string>()), facilityProduction(1));
    EXPECT_EQ(first["cryptoInfo"]["facilityLevel"], 1);
    EXPECT_EQ(etherOf(first), 0.0);

    // Each wait adds to the one before. After 3599 s nothing is mined and 1 s is left; one second
    // later the first hour pays out. Another 3 h 600 s makes four hours in all, with 3600 - 600 =
    // 3000 s to the next.
    const struct {
        seconds later;
        std::string remaining;
        double ether;
    } steps[] = {{hours(1) - seconds(1), "1", 0.0},
                 {seconds(1), "3600", facilityProduction(1)},
                 {hours(3) + seconds(600), "3000", 4 * facilityProduction(1)}};
    for (const auto& step : steps) {
        advance(step.later);
        const Json answer = status();
        EXPECT_EQ(answer["remainingTimeToCollect"], step.remaining) << step.later.count();
        // The amount is a floating-point sum over several hours, so it is compared with a
        // tolerance.
        EXPECT_NEAR(etherOf(answer), step.ether, 1e-9) << step.later.count();
        EXPECT_EQ(answer["cryptoInfo"]["etherumPrice"], etherPrice(nowMs()));
    }
    EXPECT_NEAR(result(ticket, "getPlayer")["cryptoInfo"]["cryptoAmount"].get<double>(), 4 * facilityProduction(1),
                1e-9)
        << "the player result tells the same facility";
}

TEST_F(BackendMining, AnUpgradeIsPaidInCashAndItsShortfallInGems) {
    const Json upgraded = result(ticket, "upgradeCryptoFacility");
    EXPECT_EQ(upgraded["status"], "succeeded");
    EXPECT_EQ(upgraded["cryptoInfo"]["facilityLevel"], 2);
    EXPECT_EQ(upgraded["nextUpgradeCost"], std::to_string(facilityUpgradeCost(2)));
    EXPECT_EQ(std::stod(upgraded["production"].get<std::string>()), facilityProduction(2));
    // A day's production at the price of this hour, rounded to the nearest whole; the clock must
    // not move between the upgrade and this check.
    EXPECT_EQ(std::stoll(upgraded["dailyIncome"].get<std::string>()),
              std::llround(facilityProduction(2) * 24 * etherPrice(nowMs())));
    EXPECT_EQ(result(ticket, "getPlayer")["dailyIncome"], std::stoll(upgraded["dailyIncome"].get<std::string>()));

    // New players hold 5000 cash and 20 gems at level 2 (the onboarding's card): 13 cash a gem.
    const struct {
        std::int64_t spentFirst;
        const char* status;
        std::int64_t cashAfter, gemsAfter;
        int level;
    } cases[] = {{0, "succeeded", 3000, 20, 2},                // in cash
                 {3100, "succeeded", 4, 12, 2},                // 100 short: 8 gems buy 104
                 {4900, "notEnoughResources", 100, 20, 1}};  // 1900 short: 147 gems
    for (const auto& c : cases) {
        // Replacing the ticket points wallet(), status() and spendCash() at a fresh player, so no
        // case inherits the balance of another.
        ticket = ticketFor("miner" + std::to_string(c.spentFirst));
        result(ticket, "postCreationService", {{"playerName", "Miner" + std::to_string(c.spentFirst)}});
        // Skipped for 0, an amount consumeResources refuses.
        if (c.spentFirst > 0) spendCash(c.spentFirst);
        EXPECT_EQ(result(ticket, "upgradeCryptoFacility")["status"], c.status) << c.spentFirst;
        const Json after = wallet();
        EXPECT_EQ(after["CS"], c.cashAfter) << c.spentFirst;
        EXPECT_EQ(after["GM"], c.gemsAfter) << c.spentFirst;
        EXPECT_EQ(status()["cryptoInfo"]["facilityLevel"], c.level) << c.spentFirst;
    }
}

TEST_F(BackendMining, SellingTurnsAllTheEtherIntoCashAtThePriceOfNow) {
    EXPECT_EQ(result(ticket, "convertCrypto")["status"], "nothingToSell") << "no ether mined yet";
    advance(hours(2));
    // Read without moving the clock again, so the amount and the price are those of the sale.
    const Json mined = status();
    const Json before = wallet();
    const Json sold = result(ticket, "convertCrypto");
    ASSERT_EQ(sold["status"], "succeeded");
    // Reckoned in single precision with the fraction dropped. In double, a product close to a
    // whole number could come out one cash apart.
    const auto expected = static_cast<std::int64_t>(static_cast<float>(etherOf(mined)) *
                                                    static_cast<float>(mined["cryptoInfo"]["etherumPrice"].get<int>()));
    EXPECT_EQ(sold["cashAdded"], std::to_string(expected));
    EXPECT_EQ(etherOf(sold), 0.0);
    EXPECT_EQ(wallet()["CS"].get<std::int64_t>(), before["CS"].get<std::int64_t>() + expected);
    EXPECT_EQ(result(ticket, "convertCrypto")["status"], "nothingToSell") << "sold once";
}

// The conversion popup's video adds a fifth of the cash the server paid, reckoned from its own record whatever the
// game asks for, and only once.
TEST_F(BackendMining, TheConversionsVideoBonusIsAFifthOfWhatWasPaidOnce) {
    advance(hours(2));
    const Json sold = result(ticket, "convertCrypto");
    ASSERT_EQ(sold["status"], "succeeded");
    // Taken from the server's own answer, since the bonus depends on what was paid and not on the
    // value asked for below.
    const std::int64_t paid = std::stoll(sold["cashAdded"].get<std::string>());
    // Also in float with the fraction dropped; rounding to nearest could expect one cash too many.
    const auto bonus = static_cast<std::int64_t>((1.2f - 1.0f) * static_cast<float>(paid));
    const Json before = wallet();
    const Json asked = {{"type", "CS"}, {"value", 1000000}, {"infoType", 8}};
    const Json granted = result(ticket, "rewardPlayerViaRV", asked);
    EXPECT_EQ(granted["status"], "succeeded");
    EXPECT_EQ(granted["rewardValue"], bonus);
    EXPECT_EQ(wallet()["CS"].get<std::int64_t>(), before["CS"].get<std::int64_t>() + bonus);
    EXPECT_EQ(result(ticket, "rewardPlayerViaRV", asked)["status"], "nothingToReward") << "paid once";
    // The refused second request must leave the wallet as the first one left it.
    EXPECT_EQ(wallet()["CS"].get<std::int64_t>(), before["CS"].get<std::int64_t>() + bonus);
}

TEST(MiningTable, TheFacilityGrowsToItsLastLevelAndThePriceMovesHourly) {
    // Stops one level short of the top, as each pass looks at level + 1 and the top level has no
    // upgrade to pay for.
    for (int level = 1; level < kMaxFacilityLevel; ++level) {
        EXPECT_GT(facilityProduction(level + 1), facilityProduction(level)) << level;
        EXPECT_GT(facilityUpgradeCost(level), 0) << level;
    }
    EXPECT_EQ(facilityUpgradeCost(kMaxFacilityLevel), 0) << "nothing to buy at the top";
    constexpr std::int64_t hour = kCollectionPeriodMs;
    std::set<std::int32_t> prices;
    for (std::int64_t h = 0; h < 24 * 14; ++h) {
        const std::int32_t price = etherPrice(h * hour);
        // Compares the first and the last millisecond of the hour.
        EXPECT_EQ(etherPrice(h * hour + hour - 1), price) << "one price an hour";
        EXPECT_GE(price, 1410);
        EXPECT_LE(price, 2190);
        prices.insert(price);
    }
    // 336 hours are sampled, so a price that is stuck or has few values would fail here.
    EXPECT_GT(prices.size(), 100u) << "the price moves";
}

TEST(MiningTable, PayingCashTakesTheShortfallInGemsOnlyWhenTheyCoverIt) {
    // At level 10 without income a gem buys 65 cash. 434 is 66 short of 500: two gems bring 130,
    // and 434 + 130 - 500 leaves 64. 369 would need a third gem, so payCash returns false and both
    // balances stay.
    const struct {
        std::int64_t cash, gems, price;
        bool paid;
        std::int64_t cashAfter, gemsAfter;
    } cases[] = {{500, 2, 500, true, 0, 2},      // exactly the cash
                 {435, 2, 500, true, 0, 1},      // 65 short: one gem at level 10
                 {434, 2, 500, true, 64, 0},     // 66 short: two gems, the change kept
                 {369, 2, 500, false, 369, 2}};  // 131 short: more than the gems
    for (const auto& c : cases) {
        // payCash changes the record in place, so each case builds its own.
        Json record = {{"level", 10}, {"dailyIncome", 0}, {"virtualCurrency", {{"CS", c.cash}, {"GM", c.gems}}}};
        EXPECT_EQ(payCash(record, c.price, 0), c.paid) << c.cash;
        EXPECT_EQ(balance(record, "CS"), c.cashAfter) << c.cash;
        EXPECT_EQ(balance(record, "GM"), c.gemsAfter) << c.cash;
    }
    // The same level gave 65 a gem without income, so the rise to 150 comes from the daily income
    // alone.
    const Json rich = {{"level", 10}, {"dailyIncome", 100000}};
    EXPECT_EQ(cashPerGem(rich), 150) << "a large income buys more a gem";
}

}  // namespace
}  // namespace kav::test
