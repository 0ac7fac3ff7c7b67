/*
 * Tests the stock game at two levels: the price and settlement functions called directly, and bets
 * placed through cloud scripts on a running server. The two meet in the bet test, which works out
 * the expected payment with stockPrice and settleStockBet at the fixture clock's time and compares
 * it with what the server pays. The player is created in SetUp, and money is checked by reading
 * the CS balance before and after a call.
 */
#include <string>

#include "backend/Wallet.h"
#include "backend/StockMarket.h"
#include "backend/StockScripts.h"
#include "tests/backend/BackendFixture.h"

namespace kav::test {
namespace {

class BackendStocks : public BackendFixture {
protected:
    // The base set-up has to come first, since the login and the script call below need its
    // server. postCreationService then runs before a test places its first bet.
    void SetUp() override {
        BackendFixture::SetUp();
        ticket = ticketFor("investor");
        result(ticket, "postCreationService", {{"playerName", "Guest1"}});
    }

    // Reads the fixture's clock and not the system's, so the time given to stockPrice moves along
    // with advance().
    std::int64_t nowMs() const {
        using namespace std::chrono;
        return duration_cast<milliseconds>(clock.utcNow().time_since_epoch()).count();
    }
    std::int64_t cash() const { return result(ticket, "getPlayer")["virtualCurrency"]["CS"].get<std::int64_t>(); }

    std::string ticket;
};

TEST(StockMarket, EveryPlayerSeesOneSeededWalkThatMovesOnceAStep) {
    const std::int64_t now = 1'798'000'000'000;  // late 2026
    for (const MarketStock& stock : kMarketStocks) {
        const auto history = stockHistory(stock.key, now);
        ASSERT_EQ(history.size(), kStockHistory);
        EXPECT_EQ(history.back().price, stockPrice(stock.key, now));
        // The added term lands on the last millisecond of the current step. With a step of 1000
        // and now at 2300 it would be 2300 + 1000 - 300 - 1 = 2999, still the same step, so the
        // price must not have changed.
        EXPECT_EQ(stockHistory(stock.key, now + kStockStepMs - now % kStockStepMs - 1).back().price,
                  history.back().price)
            << "the price holds for the rest of its step";
        const auto next = stockHistory(stock.key, now + kStockStepMs);
        // Both histories have kStockHistory entries, so one step later the former last price sits
        // in the last place but one.
        EXPECT_EQ(next[kStockHistory - 2].price, history.back().price) << "the history moves on by one step";
        EXPECT_NE(stockHistory(stock.key, now, kStockMarketSeed + 1).back().price, history.back().price);
        for (const StockSample& sample : history) {
            EXPECT_GT(sample.price, stock.basePrice * 0.5) << stock.key;
            EXPECT_LT(sample.price, stock.basePrice * 2.0) << stock.key;
        }
    }
    EXPECT_EQ(stockHistory("GOOGLE_STOCKS", 0).back().date, "1970-01-01 00:00");
    // 1500 ms are left in the step and the answer is 2: part of a second counts as a whole one.
    EXPECT_EQ(secondsToNextStockStep(kStockStepMs - 1500), 2);
    // A key that is not on the market has the price 0 and raises no error.
    EXPECT_EQ(stockPrice("TESLA_STOCKS", now), 0);
}

TEST(StockBets, SettleAtTheLastPriceAgainstTheReference) {
    // The fourth row is a Down bet that wins: the price fell by 10 to 190, and 10 / 190 x 100 x
    // 500 is 2631.57, paid as 2631 on top of the stake of 500. The first row fits the same sum: 1
    // / 100 x 100 x 1000 is a profit of 1000.
    const struct {
        bool up;
        double last, reference;
        std::int64_t stake;
        StockSettlement paid;
    } cases[] = {
        {true, 101, 100, 1000, {2000, true, false}},   // the stake back and a profit of the stake
        {true, 99, 100, 1000, {0, false, false}},      // the loss is capped at the stake
        {true, 100, 100, 1000, {1000, false, true}},   // unmoved: a refund
        {false, 190, 200, 500, {500 + 2631, true, false}},
        {false, 210, 200, 500, {0, false, false}},
        {true, 1, 100, 1000, {500, false, false}},     // a fall to 1 % loses half: 0.01 x 50 of the stake
        {true, 50, 0, 1000, {1000, false, true}},      // no reference: nothing to settle against
    };
    for (const auto& c : cases)
        EXPECT_EQ(settleStockBet(c.up, c.last, c.reference, c.stake), c.paid) << c.last << " against " << c.reference;
}

TEST_F(BackendStocks, ABetIsTakenAtTheServersPriceAndSettledOnce) {
    const Json stocks = result(ticket, "checkStocks");
    EXPECT_EQ(stocks["status"], "succeeded");
    EXPECT_EQ(stocks["closed"], "false");
    EXPECT_EQ(stocks["tradableAmount"], 1000);
    EXPECT_GE(stocks["secondsToNextUpdate"].get<int>(), 1);
    ASSERT_EQ(stocks["sp500Info"]["stocks"].size(), 5u);
    EXPECT_EQ(stocks["sp500Info"]["stocks"]["META_STOCKS"]["status"], "idle");
    // This price becomes the expected reference of the bet, so it has to be read before the bet is
    // opened and before the clock moves.
    const double last = stocks["stockValues"]["META_STOCKS"].back()["price"].get<double>();

    const std::int64_t before = cash();
    // With a reference of 1e9 a Down bet would win enormously, so a server that believed the
    // client would show it both in tradeAmount and in the payment.
    const Json opened =
        result(ticket, "openStocksTrade", {{"stocks", "META_STOCKS"}, {"bidType", "Down"}, {"refValue", 1e9}});
    EXPECT_EQ(opened["status"], "succeeded");
    const Json bet = opened["sp500Info"]["stocks"]["META_STOCKS"];
    EXPECT_EQ(bet["status"], "tradeDown");
    EXPECT_EQ(bet["tradeAmount"].get<double>(), last) << "the client's refValue is never the reference";
    EXPECT_EQ(bet["bidAmount"], 1000);
    EXPECT_EQ(cash(), before - 1000);
    // A second bet on the same stock is refused even in the other direction, while the first is
    // open.
    EXPECT_EQ(result(ticket, "openStocksTrade", {{"stocks", "META_STOCKS"}, {"bidType", "Up"}})["status"],
              "tradeOpen");
    EXPECT_EQ(cash(), before - 1000) << "a refused bet takes nothing";

    advance(std::chrono::minutes(15));
    // Worked out after the clock has moved, because the bet settles at the price of the closing
    // moment. The result may be a win, a loss or a refund, and the checks below hold for each.
    const StockSettlement expected = settleStockBet(false, stockPrice("META_STOCKS", nowMs()), last, 1000);
    const Json closed = result(ticket, "closeStocksTrade", {{"stocks", "META_STOCKS"}});
    EXPECT_EQ(closed["status"], "succeeded");
    EXPECT_EQ(closed["cashReward"], std::to_string(expected.cashReward));
    EXPECT_EQ(closed["earn"], expected.earn ? "true" : "false");
    EXPECT_EQ(closed["sp500Info"]["stocks"]["META_STOCKS"]["status"], "idle");
    EXPECT_EQ(cash(), before - 1000 + expected.cashReward);
    // Closing took the bet out of the record, so a second close finds nothing to settle and the
    // balance stays as it was.
    EXPECT_EQ(result(ticket, "closeStocksTrade", {{"stocks", "META_STOCKS"}})["status"], "noTrade");
    EXPECT_EQ(cash(), before - 1000 + expected.cashReward);
}

TEST_F(BackendStocks, UnknownStocksAndBetsAreScriptErrors) {
    // The rows are an unknown stock, an unknown direction and no argument at all. They are read
    // with script(), since the error stands beside the function's result and not in a status
    // inside it.
    for (const Json& argument : {Json{{"stocks", "TESLA_STOCKS"}, {"bidType", "Up"}},
                                 Json{{"stocks", "APPLE_STOCKS"}, {"bidType", "Sideways"}}, Json()}) {
        const Answer answer = script(ticket, "openStocksTrade", argument);
        EXPECT_TRUE(answer.data().contains("Error")) << argument;
    }
    // A number where the stock's name belongs is answered as a script error as well.
    EXPECT_TRUE(script(ticket, "closeStocksTrade", {{"stocks", 7}}).data().contains("Error"));
}

}  // namespace
}  // namespace kav::test
