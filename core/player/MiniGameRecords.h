#pragma once

#include <cstdint>
#include <string>

#include "platform/data/OrderedMap.h"

namespace kav {

// The player's records of the money mini-games, as the backend keeps them.

struct CryptoInfo {
    std::int32_t etherumPrice = 0;
    std::int32_t facilityLevel = 0;
    float cryptoAmount = 0;
    std::int64_t lastTimeCollected = 0;
};

struct RealEstateAsset {
    std::int32_t level = 0;
    std::string type;
    std::int32_t dailyRevenue = 0;
};

struct RealEstateInfo {
    std::int32_t totalDailyRevenue = 0;               // income of the last day
    OrderedMap<std::string, RealEstateAsset> assets;  // in the order the backend listed them
    std::string goalAchievedInfo;                     // not empty when a real-estate goal was reached
};

struct Tricker {
    std::string status;
    double tradeAmount = 0;
    std::int32_t bidAmount = 0;
};

struct SP500Info {
    OrderedMap<std::string, Tricker> stocks;
};

// One sample of a stock's price history.
struct RealTimeStock {
    std::string date;
    double price = 0;
};

struct InstantTradingInfo {
    std::int32_t dailyTradingSessionCount = 0;
    bool adChance = false;  // today's extra session by rewarded ad is available
};

struct UpliftInfo {
    std::int32_t dailyUpliftSessionCount = 0;
    bool adChance = false;
};

}  // namespace kav
