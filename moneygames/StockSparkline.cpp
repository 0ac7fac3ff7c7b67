/*
 * Draws a price history into a chart as an animated line. show() stores a new history and fits the
 * chart's view to it, then update() hands over one point per call whenever the chart is idle.
 * drawn_ links the two: it counts the points already handed over and goes back to 0 with new data.
 */
#include "moneygames/StockSparkline.h"

#include <algorithm>

#include "moneygames/StockArithmetic.h"
#include "platform/media/Chart.h"

namespace kav {

namespace {

constexpr const char* kSeries = "Stocks";
constexpr double kMargin = 0.3;

}  // namespace

void StockSparkline::show(const std::vector<RealTimeStock>& history, Color line) {
    Chart::Style style{line, 5, Color{line.r, line.g, line.b, 60}};
    chart_.setStyle(kSeries, style);
    std::vector<double> prices;
    prices.reserve(history.size());
    for (const RealTimeStock& sample : history) prices.push_back(sample.price);
    // The style is set before this test, so an unchanged history can change colour without a new
    // sweep.
    if (prices == prices_) return;
    prices_ = std::move(prices);
    drawn_ = 0;
    chart_.clear(kSeries);
    chart_.setAutomaticVerticalView(false);
    const auto [lowest, highest] = prices_.empty() ? std::pair{0.0, 0.0}
                                                   : std::pair{*std::ranges::min_element(prices_),
                                                               *std::ranges::max_element(prices_)};
    const StockView view = stockView(lowest, highest, kMargin);
    chart_.setVerticalView(view.origin, view.size);
    // Samples sit at x = 0, 1, 2 and so on, so 5 of them span 4. The cast precedes the
    // subtraction: an empty history gives -1, raised to 1, and no unsigned wrap.
    chart_.setHorizontalViewSize(std::max<double>(1, static_cast<double>(prices_.size()) - 1));
}

void StockSparkline::update() {
    if (drawn_ >= prices_.size() || chart_.animating()) return;
    const ChartPoint next{static_cast<double>(drawn_), prices_[drawn_]};
    chart_.appendAnimated(kSeries, next, drawn_ == 0 ? 0 : kSegmentSeconds);
    ++drawn_;
}

}  // namespace kav
