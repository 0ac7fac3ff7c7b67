#pragma once

#include <string>
#include <vector>

#include "core/player/MiniGameRecords.h"
#include "platform/ui/Geometry.h"

namespace kav {

// What the stock market computes itself from the backend's data: the list's changes, the chart's vertical view
// and the estimate of an open bet. Every one is defined for an empty history, a zero price and a flat history.

inline constexpr Color kStockGreen = Color::rgb(0x14B521);
inline constexpr Color kStockRed = Color::rgb(0xE55555);

// (last - first) / first of the history; 0 when it is empty or starts at 0.
double stockChange(const std::vector<RealTimeStock>& history);
// "+" above 0, else "-"; then |change| x 100 with two decimals and "%".
std::string stockChangeText(double change);
Color stockChangeColor(double change);

// The vertical view over prices from `lowest` to `highest` with `rate` of margin, half below and half above. A
// flat range is widened to a small span about its price, so the line shows in the middle of a view of some size.
struct StockView {
    double origin = 0;
    double size = 0;
};
StockView stockView(double lowest, double highest, double rate);

// The estimate of an open bet at the last price L against its reference R and stake B.
struct StockEstimate {
    std::string label;   // "Profit = " or "Loss = "
    std::string amount;  // a whole number
};
StockEstimate stockEstimate(const Tricker& bet, double lastPrice);

// A price as plain decimal text, the shortest that reads back the same ("139.5", "2000").
std::string plainPrice(double price);
// "1 ACTION = " and the price with thousands grouping and two decimals ("1,234.50").
std::string actionPriceText(double price);

}  // namespace kav
