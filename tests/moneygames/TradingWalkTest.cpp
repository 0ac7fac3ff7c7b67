/*
 * Checks the rules of the trading game apart from any view: the price walk and its bounds, the
 * time a move takes, the purse, the tiers at the end and the scripted tutorial curve. Random draws
 * come from generators with a fixed seed, and the bounds are tried over 200 draws each. The last
 * test joins the parts, feeding the tutorial's prices into a purse until it wins.
 */
#include "moneygames/TradingWalk.h"

#include <gtest/gtest.h>

namespace kav::test {
namespace {

TEST(TradingWalk, TheChartOfAStakeAndTheWalksFirstPointsAndBounds) {
    const TradingChart chart = tradingChart(250);
    EXPECT_DOUBLE_EQ(chart.maxGraph, 400);
    EXPECT_DOUBLE_EQ(chart.minGraph, 24);
    std::mt19937 random(11);
    for (int draw = 0; draw < 200; ++draw) {
        const double first = firstTradingPrice(chart, false, random);
        EXPECT_GE(first, 24);
        EXPECT_LE(first, 48);
    }
    EXPECT_DOUBLE_EQ(firstTradingPrice(chart, true, random), 240) << "the tutorial starts at 0.6 of the top";
    // The second and third points are fixed, not drawn: 0.2 and 0.28 of the range 400 - 24 = 376.
    EXPECT_NEAR(nextTradingPrice(chart, 2, 30, random), 75.2, 1e-9);
    EXPECT_NEAR(nextTradingPrice(chart, 3, 75.2f, random), 105.28, 1e-9);
    // Later points move at most 0.4 of the range, never past the floor or the top.
    struct Case {
        float last;
        double low, high;
    };
    // 0.4 of 376 is 150.4, so from 200 the next price lies between 49.6 and 350.4. From 30 the
    // floor of 24 cuts the lower end, and from 390 the top of 400 cuts the upper one.
    for (const Case& c : {Case{200, 49.6, 350.4}, Case{30, 24, 180.4}, Case{390, 239.6, 400}}) {
        for (int draw = 0; draw < 200; ++draw) {
            const double next = nextTradingPrice(chart, 4, c.last, random);
            EXPECT_GE(next, c.low - 1e-3) << c.last;
            EXPECT_LE(next, c.high + 1e-3) << c.last;
        }
    }
    // Two separate generators with the same seed; sharing one would give the second call a later
    // draw.
    std::mt19937 again(11), once(11);
    EXPECT_EQ(nextTradingPrice(chart, 9, 200, again), nextTradingPrice(chart, 9, 200, once)) << "seeded: the same walk";
}

TEST(TradingWalk, AMoveIsDrawnInTimeForItsLength) {
    // The longer moves fit 3.5 seconds times their share of the top: 150.4 / 400 x 3.5 = 1.316. A
    // move of 30 would get 0.2625 that way and is held at 0.35.
    EXPECT_FLOAT_EQ(tradingMotionDuration(100, 130, 400), 0.35f);
    EXPECT_NEAR(tradingMotionDuration(100, 150, 400), 0.4376, 1e-4);
    EXPECT_NEAR(tradingMotionDuration(24, 24 + 0.4 * 376, 400), 1.316, 1e-3);
}

TEST(TradingWalk, TheTradingCashProfitAndGoalOfBuysAndSells) {
    TradingPurse purse = TradingPurse::forStake(250);
    EXPECT_FLOAT_EQ(purse.profitGoal, 375);
    purse.buy(57);
    EXPECT_FLOAT_EQ(purse.tradeAmount, 193);
    EXPECT_FLOAT_EQ(purse.profit, -57);
    EXPECT_FALSE(purse.sell(343));
    EXPECT_FLOAT_EQ(purse.profit, 286);
    purse.buy(40.6f);
    EXPECT_FLOAT_EQ(purse.profit, 245) << "cut toward zero";
    // 245 + 355 = 600 is past the goal of 375, so sell returns true and the profit is set to 375.
    EXPECT_TRUE(purse.sell(355));
    EXPECT_FLOAT_EQ(purse.profit, 375) << "a win stops at the goal";
}

TEST(TradingWalk, TheTiersOfARunsEnd) {
    struct Case {
        bool win;
        float profit;
        TradingOutcome outcome;
        const char* animation;
    };
    // Half the goal, 187.5, is the border: exactly half is still Finished, and 188 is Good.
    for (const Case& c : {Case{true, 375, TradingOutcome::Great, "InstantTrading_Great"},
                          Case{false, 188, TradingOutcome::Good, "InstantTrading_Good"},
                          Case{false, 187.5f, TradingOutcome::Finished, "InstantTrading_Finished"},
                          Case{false, -120, TradingOutcome::Finished, "InstantTrading_Finished"}}) {
        EXPECT_EQ(tradingOutcome(c.win, c.profit, 375), c.outcome) << c.profit;
        EXPECT_STREQ(outcomeAnimation(c.outcome), c.animation);
    }
}

TEST(TradingWalk, TheTutorialsCurveBuysLowTwiceAndWinsAtItsTwentiethPoint) {
    const TradingChart chart = tradingChart(250);
    TradingPurse purse = TradingPurse::forStake(250);
    int won = 0;
    // Starts at 2 because the curve has no point 1. The loop stops at the first sale that reaches
    // the goal; if none did, won would stay 0 and fail below.
    for (std::int32_t point = 2; point <= kTradingPoints; ++point) {
        const auto curve = tutorialPoint(point);
        ASSERT_TRUE(curve) << point;
        // The curve is stored in sevenths of the chart's top, so 7 sevenths would be the full 400.
        const auto price = static_cast<float>(curve->sevenths / 7 * chart.maxGraph);
        if (curve->pause == TutorialPoint::Pause::Buy) purse.buy(price);
        if (curve->pause == TutorialPoint::Pause::Sell && purse.sell(price)) {
            won = point;
            break;
        }
    }
    EXPECT_EQ(won, 20);
    EXPECT_FLOAT_EQ(purse.profit, purse.profitGoal);
    EXPECT_FALSE(tutorialPoint(1));
    EXPECT_FALSE(tutorialPoint(23));
}

}  // namespace
}  // namespace kav::test
