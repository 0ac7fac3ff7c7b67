#pragma once

#include <cstdint>
#include <optional>
#include <random>

namespace kav {

// The rules of an instant-trading run, apart from its panel: the chart's range, the price walk, the tutorial's
// curve, the trading cash and the outcome. Every random draw comes from the source the caller hands in, so a
// seeded source plays the same run again.

inline constexpr std::int32_t kTradingPoints = 22;  // a run ends when the chart holds this many points

struct TradingChart {
    double maxGraph = 0;  // the chart's top: 1.6 x the stake
    double minGraph = 0;  // the walk's floor: 0.06 x the top
};
TradingChart tradingChart(float stake);

// The first point's price: 0.6 of the top in the tutorial, else between the floor and twice it.
double firstTradingPrice(const TradingChart& chart, bool tutorial, std::mt19937& random);
// The price of point `point` (2 and on) after `last`: within 0.4 of the range of it, inside the range; points 2
// and 3 climb to 0.2 and 0.28 of the range.
double nextTradingPrice(const TradingChart& chart, std::int32_t point, float last, std::mt19937& random);

// A point of the tutorial's curve: its price in sevenths of the chart top, and the button the run stops for.
struct TutorialPoint {
    enum class Pause { None, Buy, Sell };
    float sevenths = 0;
    Pause pause = Pause::None;
};
// nullopt outside points 2 to kTradingPoints.
std::optional<TutorialPoint> tutorialPoint(std::int32_t point);

// How long the move from `from` to `to` takes to draw, and so the wait before the next point.
float tradingMotionDuration(float from, double to, double maxGraph);

// The player's trading cash in a run. Every amount is whole but `tradeAmount`, which moves by the prices.
struct TradingPurse {
    float tradeAmount = 0;
    float bidAmount = 0;
    float profitGoal = 0;  // 1.5 x the stake, cut to a whole number
    float profit = 0;      // what the trades made, cut toward zero after each
    float lastBuyAmount = 0;

    static TradingPurse forStake(float stake);
    void buy(float price);
    // True when the sale reached the goal: the profit is then the goal.
    bool sell(float price);
};

// How a run ended, from best to worst: at the goal, past half of it at the last point, or short of that.
enum class TradingOutcome { Great, Good, Finished };
TradingOutcome tradingOutcome(bool win, float profit, float profitGoal);
const char* outcomeAnimation(TradingOutcome outcome);

}  // namespace kav
