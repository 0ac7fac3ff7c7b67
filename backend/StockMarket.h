#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kav {

// The five stocks of the stand-in's market. Prices move once every kStockStepMs, the same for every player: each
// step's price is the stock's base price moved by a seeded, smoothed walk over the last steps' draws, so the server
// can tell any step's price without keeping a table, and a price never strays far from its base or reaches 0.
inline constexpr std::int64_t kStockStepMs = 5 * 60 * 1000;
inline constexpr std::size_t kStockHistory = 30;  // samples in a history, the newest last
inline constexpr std::uint64_t kStockMarketSeed = 0x5EED5A0C4B1DULL;

struct StockSample {
    std::string date;  // "YYYY-MM-DD HH:MM", UTC, the step's start
    double price = 0;  // to the cent
};

struct MarketStock {
    std::string_view key;
    double basePrice;
};
inline constexpr std::array<MarketStock, 5> kMarketStocks{{{"GOOGLE_STOCKS", 140.0},
                                                           {"APPLE_STOCKS", 190.0},
                                                           {"MICROSOFT_STOCKS", 370.0},
                                                           {"META_STOCKS", 330.0},
                                                           {"AMAZON_STOCKS", 150.0}}};

bool isMarketStock(std::string_view key);
// The stock's price at the step running at `nowMs`; 0 for a key that is no stock of the market.
double stockPrice(std::string_view key, std::int64_t nowMs, std::uint64_t seed = kStockMarketSeed);
// The last kStockHistory steps' prices up to the one running at `nowMs`, oldest first.
std::vector<StockSample> stockHistory(std::string_view key, std::int64_t nowMs,
                                      std::uint64_t seed = kStockMarketSeed);
// Whole seconds until the next step, at least 1.
std::int64_t secondsToNextStockStep(std::int64_t nowMs);

}  // namespace kav
