/*
 * Checks the stock panel's calculations without a game: the change of a price history, the range a
 * chart shows, the estimate of an open bet and prices as text. Most cases are table rows of input
 * and expected output, with flat, empty and zero input next to the ordinary ones.
 */
#include "moneygames/StockArithmetic.h"

#include <gtest/gtest.h>

namespace kav::test {
namespace {

// Each entry gets the same time, so a price's place in the list alone decides which is first and
// which is last.
std::vector<RealTimeStock> prices(std::initializer_list<double> values) {
    std::vector<RealTimeStock> history;
    for (double v : values) history.push_back({"2026-12-30 20:00", v});
    return history;
}

TEST(StockArithmetic, ChangesOfEveryHistoryGiveARow) {
    const struct {
        std::vector<RealTimeStock> history;
        const char* text;
        Color color;
    } cases[] = {
        {prices({100, 101.5}), "+1.50%", kStockGreen},
        {prices({200, 150}), "-25.00%", kStockRed},
        {prices({42, 50, 42}), "-0.00%", kStockRed},  // flat: a minus sign and red
        {prices({}), "-0.00%", kStockRed},
        {prices({0, 10}), "-0.00%", kStockRed},  // from a zero price nothing can be said
    };
    for (const auto& c : cases) {
        // The change runs from the first price to the last: 200 to 150 is -50 / 200 = -25%, and
        // the 50 between two 42s counts for nothing.
        const double change = stockChange(c.history);
        EXPECT_EQ(stockChangeText(change), c.text);
        EXPECT_EQ(stockChangeColor(change), c.color) << c.text;
    }
}

TEST(StockArithmetic, TheViewHasItsMarginAndAFlatOrZeroRangeStillHasSize) {
    const StockView margin = stockView(100, 200, 0.15);
    // The margin of 0.15 is shared between both ends: a range of 100 grows to 115 and starts 7.5
    // below 100.
    EXPECT_DOUBLE_EQ(margin.origin, 92.5);
    EXPECT_DOUBLE_EQ(margin.size, 115);
    const StockView flat = stockView(50, 50, 0.15);
    EXPECT_GT(flat.size, 0);
    EXPECT_DOUBLE_EQ(flat.origin + flat.size / 2, 50) << "the line lies in the middle";
    EXPECT_GT(stockView(0, 0, 0.15).size, 0);
}

TEST(StockArithmetic, EstimatesOfAnOpenBet) {
    // A loss stops at the stake, a profit does not: the 500 stake shows 2631. There 10 / 190 of 50
    // 000 is 2631.58, and the fraction is cut off.
    const struct {
        const char* status;
        double reference;
        int stake;
        double last;
        StockEstimate shown;
    } cases[] = {
        {"tradeUp", 100, 1000, 101, {"Profit = ", "1000"}},
        {"tradeUp", 100, 1000, 99, {"Loss = ", "1000"}},  // 0.99 x 50 000 is above the stake
        {"tradeUp", 100, 1000, 100, {"Profit = ", "0"}},
        {"tradeDown", 200, 500, 190, {"Profit = ", "2631"}},
        {"tradeDown", 200, 500, 210, {"Loss = ", "500"}},
        {"tradeUp", 0, 1000, 50, {"Profit = ", "0"}},  // a zero reference divides nothing
        {"tradeDown", 100, 1000, 0, {"Profit = ", "0"}},
        {"pending", 100, 1000, 120, {"", ""}},  // an unknown status leaves the estimate as it was
    };
    for (const auto& c : cases) {
        const StockEstimate shown = stockEstimate({c.status, c.reference, c.stake}, c.last);
        EXPECT_EQ(shown.label, c.shown.label) << c.status << " " << c.last;
        EXPECT_EQ(shown.amount, c.shown.amount) << c.status << " " << c.last;
    }
}

TEST(StockArithmetic, PricesAsText) {
    EXPECT_EQ(plainPrice(139.57), "139.57");
    EXPECT_EQ(plainPrice(2000), "2000");
    EXPECT_EQ(actionPriceText(1234.5), "1 ACTION = 1,234.50");
    EXPECT_EQ(actionPriceText(1234567.891), "1 ACTION = 1,234,567.89");
    // Rounded to two decimals, not cut, so 99.999 carries over to 100.00.
    EXPECT_EQ(actionPriceText(99.999), "1 ACTION = 100.00");
    EXPECT_EQ(actionPriceText(0), "1 ACTION = 0.00");
}

}  // namespace
}  // namespace kav::test
