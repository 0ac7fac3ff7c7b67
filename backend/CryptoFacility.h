#pragma once

#include <cstdint>

#include "platform/data/Json.h"

namespace kav {

// The player's mining facility, kept in the record's "cryptoInfo" ("facilityLevel", "cryptoAmount" in ether,
// "etherumPrice" in cash per ether, "lastTimeCollected" in ms). The facility mines its level's production once
// every whole collection period on the server's clock; the ether price is the same for every player and moves
// each hour.
inline constexpr int kMaxFacilityLevel = 15;
inline constexpr std::int64_t kCollectionPeriodMs = 3600 * 1000;

// Ether mined per collection period at `level` (clamped to 1 to kMaxFacilityLevel).
double facilityProduction(int level);
// Cash that raises `level` by one; 0 at kMaxFacilityLevel and above, where no upgrade is sold.
std::int64_t facilityUpgradeCost(int level);
// Cash per ether during the hour that holds `nowMs`.
std::int32_t etherPrice(std::int64_t nowMs);

// Adds the ether of every whole period since "lastTimeCollected" (moving it on by those periods) and sets the
// price of now. A record without a facility gets a level-1 one that starts collecting now.
void settleMining(Json& record, std::int64_t nowMs);
// Seconds until the next collection of a settled record, rounded up (1 to 3600).
std::int64_t secondsToCollect(const Json& record, std::int64_t nowMs);
int facilityLevel(const Json& record);
// The record's daily income: a day of its facility's production at the settled price.
std::int64_t miningDailyIncome(const Json& record);

}  // namespace kav
