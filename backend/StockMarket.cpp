/*
 * Prices are computed on demand and no price is stored, so the same key, time and seed give the
 * same answer. A time becomes a step number, a stock becomes its index in kMarketStocks, and the
 * two with the seed pick the draws that move the base price. The index is part of each draw, so
 * reordering kMarketStocks changes prices, past ones included.
 */
#include "backend/StockMarket.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>

namespace kav {

namespace {

constexpr int kWalkMemory = 48;           // steps whose draws make a price
constexpr double kWalkVolatility = 0.01;  // of the log price, per draw

// Each stage can be undone, so different inputs give different results; unsigned overflow simply
// wraps.
std::uint64_t mix(std::uint64_t z) {
    z += 0x9E3779B97F4A7C15ULL;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

// The draw of one stock at one step, in [-1, 1].
double draw(std::uint64_t seed, std::size_t stock, std::int64_t step) {
    const std::uint64_t bits = mix(seed ^ mix(stock * 0x100000001B3ULL ^ static_cast<std::uint64_t>(step)));
    // The top 53 bits fit a double exactly; divided by 2^52 they span 0 to just under 2.
    return static_cast<double>(bits >> 11) / static_cast<double>(1ULL << 52) - 1.0;
}

// On a miss, index ends at kMarketStocks.size(), so use it only when the pointer is not null.
const MarketStock* findStock(std::string_view key, std::size_t& index) {
    for (index = 0; index < kMarketStocks.size(); ++index)
        if (kMarketStocks[index].key == key) return &kMarketStocks[index];
    return nullptr;
}

// Rounds down for times before 1970 too: -1 gives step -1, where plain division would give 0.
std::int64_t stepAt(std::int64_t nowMs) { return nowMs >= 0 ? nowMs / kStockStepMs : (nowMs + 1) / kStockStepMs - 1; }

double priceAtStep(const MarketStock& stock, std::size_t index, std::int64_t step, std::uint64_t seed) {
    double walk = 0;
    // Recent draws weigh the most, so a price moves from the one before rather than jumping.
    for (int back = 0; back < kWalkMemory; ++back)
        walk += draw(seed, index, step - back) * static_cast<double>(kWalkMemory - back) / kWalkMemory;
    // The weights add up to 24.5, so the exponent stays within 0.245 either way and the price
    // between about 0.78 and 1.28 times its base.
    return std::round(stock.basePrice * std::exp(kWalkVolatility * walk) * 100.0) / 100.0;
}

std::string stepDate(std::int64_t step) {
    using namespace std::chrono;
    const sys_time<milliseconds> start{milliseconds(step * kStockStepMs)};
    // floor, unlike a cast, keeps the time of day positive before 1970.
    const sys_days day = floor<days>(start);
    const year_month_day date{day};
    const hh_mm_ss time{floor<minutes>(start - day)};
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u %02d:%02d", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                  static_cast<int>(time.hours().count()), static_cast<int>(time.minutes().count()));
    return text;
}

}  // namespace

bool isMarketStock(std::string_view key) {
    std::size_t index = 0;
    return findStock(key, index) != nullptr;
}

double stockPrice(std::string_view key, std::int64_t nowMs, std::uint64_t seed) {
    std::size_t index = 0;
    const MarketStock* stock = findStock(key, index);
    return stock ? priceAtStep(*stock, index, stepAt(nowMs), seed) : 0;
}

std::vector<StockSample> stockHistory(std::string_view key, std::int64_t nowMs, std::uint64_t seed) {
    std::size_t index = 0;
    const MarketStock* stock = findStock(key, index);
    if (stock == nullptr) return {};
    const std::int64_t last = stepAt(nowMs);
    std::vector<StockSample> samples;
    samples.reserve(kStockHistory);
    // The range includes the running step, so the last sample equals stockPrice for the same time
    // and seed.
    for (std::int64_t step = last - static_cast<std::int64_t>(kStockHistory) + 1; step <= last; ++step)
        samples.push_back({stepDate(step), priceAtStep(*stock, index, step, seed)});
    return samples;
}

std::int64_t secondsToNextStockStep(std::int64_t nowMs) {
    const std::int64_t next = (stepAt(nowMs) + 1) * kStockStepMs;
    // Adding 999 rounds up: 1 ms left gives 1 second, and a step just begun gives 300.
    return std::max<std::int64_t>(1, (next - nowMs + 999) / 1000);
}

}  // namespace kav
