/*
 * Runs the paid trading game through its scripts: instantTradeBidding takes the stake,
 * instantTrade settles the run, and rewardPlayerViaRV adds a bonus to the settled result. The cash
 * balance is read back through getPlayer after the steps, so the expected sums build on one
 * another from a new player's 5000. A separate test checks the stake table directly, without a
 * server call.
 */
#include "backend/InstantTradeScripts.h"
#include "tests/backend/BackendFixture.h"

namespace kav::test {
namespace {

struct BackendInstantTrading : BackendFixture {
    void SetUp() override {
        // The base must start the server first, since the login needs its port.
        BackendFixture::SetUp();
        ticket = ticketFor("trader");
    }
    std::int64_t cash() const { return result(ticket, "getPlayer")["virtualCurrency"]["CS"].get<std::int64_t>(); }
    // At level 2 a max of "0" stakes 250 and "1" stakes 500.
    Json bid(const char* max) const { return result(ticket, "instantTradeBidding", {{"max", max}}); }
    Json trade(const Json& bidAmount, const Json& profit) const {
        return result(ticket, "instantTrade", {{"bidAmount", bidAmount}, {"profit", profit}});
    }

    std::string ticket;
};

TEST_F(BackendInstantTrading, EachPaidBidSettlesOnceAtItsStakeWithTheProfitClampedToTheRun) {
    // A new player: level 2, 5000 cash; the stakes are 250 and 500.
    const Json paid = bid("0");
    EXPECT_EQ(paid["status"], "succeeded");
    EXPECT_EQ(paid["instantTradingInfo"], Json({{"dailyTradingSessionCount", 1}, {"adChance", true}}));
    EXPECT_EQ(cash(), 4750);

    // The refusal leaves the bid open: the same run is settled at 250 just below.
    EXPECT_EQ(trade(500, 0)["status"], "wrongStake") << "another stake than the one paid";
    EXPECT_EQ(cash(), 4750);
    // The claimed 9999 is cut to 1.5 x 250 = 375, and the stake comes back with it.
    const Json settled = trade(250, 9999);
    EXPECT_EQ(settled["status"], "succeeded");
    EXPECT_TRUE(settled["goalAchievedInfo"].is_null()) << "375 of the goal's 500";
    EXPECT_EQ(cash(), 4750 + 250 + 375) << "at most 1.5 x the stake";
    EXPECT_EQ(trade(250, 100)["status"], "noBid") << "settled once";
    EXPECT_EQ(cash(), 5375);

    EXPECT_EQ(bid("1")["status"], "succeeded");
    EXPECT_EQ(cash(), 4875);
    // The stake of 500 was taken at the bid. The loss is cut to -500, so stake plus profit is 0
    // and the cash stays as it was.
    EXPECT_EQ(trade("500", "-9999")["status"], "succeeded") << "numbers may come as their text";
    EXPECT_EQ(cash(), 4875) << "a run loses its stake at most";

    EXPECT_EQ(bid("1")["instantTradingInfo"]["dailyTradingSessionCount"], 3);
    const Json won = trade(500, 750);
    EXPECT_EQ(won["goalAchievedInfo"], "instantTrading");
    // 4875 - 500 = 4375 after the bid, then 500 of stake and 750 of profit come back; the goal
    // adds no cash of its own here.
    EXPECT_EQ(cash(), 4375 + 1250);
    EXPECT_EQ(bid("0"), Json({{"status", "noChanceLeft"}})) << "three runs a day";
    EXPECT_EQ(cash(), 5625);

    // Bad arguments end in a script Error instead of a status, so these calls use script();
    // result() would fail the test on an Error.
    EXPECT_TRUE(script(ticket, "instantTradeBidding", {{"max", "2"}}).data().contains("Error"));
    EXPECT_TRUE(script(ticket, "instantTrade", {{"bidAmount", "many"}, {"profit", 1}}).data().contains("Error"));
}

// A trade's video adds half its settled profit, or gives back half of a settled loss, whatever the game asks.
TEST_F(BackendInstantTrading, TheResultsVideoBonusIsHalfTheSettledProfitOrLossOnce) {
    // A claim of 9999 settles at 375, half of which is 187.5 and pays 187. A loss of 100 gives
    // back 50. The value of 100000 in the request has no effect.
    const struct {
        std::int64_t claimed;
        int infoType;
        std::int64_t bonus;
    } cases[] = {{9999, 1, 187}, {-100, 2, 50}};
    for (const auto& c : cases) {
        bid("0");
        trade(250, c.claimed);
        // Read after the settlement, so the difference is the bonus alone.
        const std::int64_t before = cash();
        const Json asked = {{"type", "CS"}, {"value", 100000}, {"infoType", c.infoType}};
        EXPECT_EQ(result(ticket, "rewardPlayerViaRV", asked)["rewardValue"], c.bonus) << c.claimed;
        EXPECT_EQ(cash(), before + c.bonus) << c.claimed;
        EXPECT_EQ(result(ticket, "rewardPlayerViaRV", asked)["status"], "nothingToReward") << c.claimed;
    }
}

TEST_F(BackendInstantTrading, ANewBidForfeitsTheRunLeftUnsettled) {
    EXPECT_EQ(bid("0")["status"], "succeeded");
    EXPECT_EQ(bid("1")["status"], "succeeded");  // the first run was left
    EXPECT_EQ(trade(250, 0)["status"], "wrongStake");
    EXPECT_EQ(trade(500, 0)["status"], "succeeded");
    // 5000 - 250 - 500 + 500: the second stake came back, the first is lost.
    EXPECT_EQ(cash(), 4750);
}

TEST(TradingStake, FollowsTheLevelTable) {
    // Mostly the edges of the level bands, such as 5 and 6, where a comparison off by one would
    // show.
    const std::pair<std::int64_t, std::int64_t> cases[] = {
        {1, 250},   {5, 250},   {6, 500},    {10, 500},   {11, 1000},  {20, 1000},  {21, 2500},
        {30, 2500}, {31, 5000}, {41, 10000}, {50, 10000}, {51, 15000}, {60, 15000}, {61, 25000}};
    for (const auto& [level, stake] : cases) EXPECT_EQ(tradingStake(level), stake) << level;
}

}  // namespace
}  // namespace kav::test
