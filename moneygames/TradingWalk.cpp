/*
 * Computes the numbers of a trading run: the chart range from the stake, each price from the one
 * before, the drawing time of a move, and the cash that buys and sells leave. The price functions
 * keep no state, so the caller passes the chart, the last price and the random source in again. A
 * TradingPurse carries the cash and should come from forStake, because buy and sell work on the
 * amounts set there.
 */
#include "moneygames/TradingWalk.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace kav {
namespace {

constexpr double kTopPerStake = 1.6;
constexpr double kFloorPerTop = 0.06;
constexpr double kTutorialStart = 0.6;
constexpr double kStep = 0.4;  // of the range: the farthest a price moves from one point to the next
constexpr double kSecondPoint = 0.5;
constexpr double kThirdPoint = 0.7;
constexpr float kSecondsPerMove = 3.5f;
constexpr float kShortestMove = 0.1f;
constexpr float kShortestMoveSeconds = 0.35f;
constexpr float kGoalPerStake = 1.5f;

// Both ends can come out, as the walk's rules say.
double uniform(double low, double high, std::mt19937& random) {
    // The distribution leaves out its upper bound, so the bound moves up to the next double.
    return std::uniform_real_distribution<double>(low,
                                                  std::nextafter(high, std::numeric_limits<double>::max()))(random);
}

using Pause = TutorialPoint::Pause;
// The tutorial's prices from point 2 to the last, and the points it stops at for a buy or a sell.
constexpr std::array<TutorialPoint, kTradingPoints - 1> kTutorialCurve = {{
    {3.2f},
    {3.8f},
    {3.5f},
    {2.4f},
    {1.0f, Pause::Buy},
    {0.4f},
    {2.9f},
    {5.1f},
    {6.0f, Pause::Sell},
    {6.8f},
    {4.0f},
    {2.1f},
    {1.0f, Pause::Buy},
    {0.8f},
    {1.7f},
    {2.85f},
    {2.3f},
    {4.6f},
    {6.0f, Pause::Sell},
    {6.2f},
    {5.0f},
}};

}  // namespace

TradingChart tradingChart(float stake) {
    const double top = static_cast<double>(stake) * kTopPerStake;
    return {top, top * kFloorPerTop};
}

double firstTradingPrice(const TradingChart& chart, bool tutorial, std::mt19937& random) {
    if (tutorial) return kTutorialStart * chart.maxGraph;
    return uniform(chart.minGraph, 2 * chart.minGraph, random);
}

double nextTradingPrice(const TradingChart& chart, std::int32_t point, float last, std::mt19937& random) {
    // A stake of 100 gives a range of 9.6 to 160 and d = 60.16. Point 2 is then 30.08 and point 3
    // about 42.11; after a last price of 20, the draw runs from 9.6 to 80.16.
    const double d = kStep * (chart.maxGraph - chart.minGraph);
    if (point == 2) return kSecondPoint * d;
    if (point == 3) return kThirdPoint * d;
    const double from = std::max(chart.minGraph, static_cast<double>(last) - d);
    const double to = std::min(chart.maxGraph, static_cast<double>(last) + d);
    return uniform(from, to, random);
}

std::optional<TutorialPoint> tutorialPoint(std::int32_t point) {
    // Point 2 maps to index 0 and point 22 to index 20, the last of the 21 entries.
    if (point < 2 || point > kTradingPoints) return std::nullopt;
    return kTutorialCurve[static_cast<std::size_t>(point - 2)];
}

float tradingMotionDuration(float from, double to, double maxGraph) {
    const double move = to - static_cast<double>(from);
    // The 1 under the root keeps the result above zero for a price that stands still. With a top
    // of 160, a move of 30 takes about 0.66 s, and a move of 5 falls under the limit and takes
    // 0.35 s.
    const auto r = static_cast<float>(std::sqrt(move * move + 1) / maxGraph);
    return r < kShortestMove ? kShortestMoveSeconds : kSecondsPerMove * r;
}

TradingPurse TradingPurse::forStake(float stake) {
    return {.tradeAmount = stake, .bidAmount = stake, .profitGoal = std::trunc(stake * kGoalPerStake)};
}

void TradingPurse::buy(float price) {
    // Reads tradeAmount before the price comes off below; after the subtraction it would count the
    // price twice. With a stake of 100, buying at 30 gives a profit of -30, and selling at 50 then
    // gives 20.
    profit = std::trunc(tradeAmount - price - bidAmount);
    lastBuyAmount = price;
    tradeAmount -= price;
}

bool TradingPurse::sell(float price) {
    tradeAmount += price;
    profit = std::trunc(tradeAmount - bidAmount);
    if (profit < profitGoal) return false;
    // Only the profit is capped; tradeAmount keeps the full sale.
    profit = profitGoal;
    return true;
}

TradingOutcome tradingOutcome(bool win, float profit, float profitGoal) {
    if (win) return TradingOutcome::Great;
    // Exactly half is not enough: with a goal of 150, 75 is Finished and 76 is Good.
    return profit > profitGoal * 0.5f ? TradingOutcome::Good : TradingOutcome::Finished;
}

const char* outcomeAnimation(TradingOutcome outcome) {
    switch (outcome) {
        case TradingOutcome::Great: return "InstantTrading_Great";
        case TradingOutcome::Good: return "InstantTrading_Good";
        case TradingOutcome::Finished: return "InstantTrading_Finished";
    }
    return "InstantTrading_Finished";
}

}  // namespace kav
