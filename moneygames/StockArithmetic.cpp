/*
 * Turns a stock's price history, or an open bet and the last price, into the change, the vertical
 * chart range and the texts shown for them. No function keeps state, so they can be called in any
 * order. A change of exactly 0 takes the minus sign and the red colour together, because both
 * tests are change > 0.
 */
#include "moneygames/StockArithmetic.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <charconv>
#include <cstdio>

namespace kav {

namespace {

// Guards a whole-number cut against a quotient that lands a hair below the whole number it means.
constexpr double kCutSlack = 1e-9;
// A flat history's view spans this share of its price, or one unit at a price of 0.
constexpr double kFlatSpanShare = 0.02;

// In binary floating point (115 / 100 - 1) * 100 comes out just under 15; the slack makes it print
// 15, not 14.
std::string wholeText(double value) { return std::to_string(static_cast<std::int64_t>(std::trunc(value + kCutSlack))); }

std::string lossText(double last, double reference, double stake) {
    return std::to_string(std::min(static_cast<std::int64_t>(stake),
                                   static_cast<std::int64_t>(std::trunc(last / reference * (stake * 50) + kCutSlack))));
}

}  // namespace

double stockChange(const std::vector<RealTimeStock>& history) {
    if (history.empty() || history.front().price == 0) return 0;
    return (history.back().price - history.front().price) / history.front().price;
}

std::string stockChangeText(double change) {
    char text[64];
    // The magnitude is printed, so a fall does not get two signs: -0.0123 becomes -1.23%.
    std::snprintf(text, sizeof text, "%s%.2f%%", change > 0 ? "+" : "-", std::abs(change) * 100);
    return text;
}

Color stockChangeColor(double change) { return change > 0 ? kStockGreen : kStockRed; }

StockView stockView(double lowest, double highest, double rate) {
    // Prices from 100 to 200 at rate 0.15 give origin 92.5 and size 115, so the view ends at
    // 207.5.
    if (highest > lowest) return {lowest - rate * (highest - lowest) * 0.5, (1 + rate) * (highest - lowest)};
    // A flat 100 gives span 2 and, at rate 0.15, a view from 98.85 to 101.15.
    const double span = highest != 0 ? std::abs(highest) * kFlatSpanShare : 1.0;
    const double size = (1 + rate) * span;
    return {highest - size / 2, size};
}

StockEstimate stockEstimate(const Tricker& bet, double lastPrice) {
    const double last = lastPrice, reference = bet.tradeAmount, stake = bet.bidAmount;
    // Without two prices to compare there is nothing won or lost yet.
    if (last == reference || last <= 0 || reference <= 0) return {"Profit = ", "0"};
    // Equal prices have returned already, so the else branch means last is below reference. A rise
    // from 100 to 110 at stake 5 gives 50.
    if (bet.status == "tradeUp")
        return last > reference ? StockEstimate{"Profit = ", wholeText((last / reference - 1) * 100 * stake)}
                                : StockEstimate{"Loss = ", lossText(last, reference, stake)};
    if (bet.status == "tradeDown")
        return last > reference ? StockEstimate{"Loss = ", lossText(last, reference, stake)}
                                : StockEstimate{"Profit = ", wholeText((reference / last - 1) * 100 * stake)};
    return {};
}

std::string plainPrice(double price) {
    char text[64];
    // to_chars writes no terminating null, so the returned end bounds the text.
    const auto end = std::to_chars(text, text + sizeof text, price).ptr;
    return std::string(text, end);
}

std::string actionPriceText(double price) {
    char fixed[64];
    std::snprintf(fixed, sizeof fixed, "%.2f", std::abs(price));
    const std::string digits = fixed;
    const std::size_t point = digits.find('.');
    std::string grouped;
    for (std::size_t i = 0; i < point; ++i) {
        // In 1234.50 the point is at 4, so the comma falls before digit 1. The sign stays out of
        // the digits, or -123456 would begin with "-,".
        if (i > 0 && (point - i) % 3 == 0) grouped += ',';
        grouped += digits[i];
    }
    return "1 ACTION = " + std::string(price < 0 ? "-" : "") + grouped + digits.substr(point);
}

}  // namespace kav
