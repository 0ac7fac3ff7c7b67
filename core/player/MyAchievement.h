#pragma once

#include <cstdint>
#include <string>

namespace kav {

// The player's goal of one type, as the backend keeps it; field names are the JSON keys.
struct MyAchievement {
    std::string status;  // "achieved" while the reward waits; every other status is treated alike
    std::int64_t valueToReach = 0;  // 0 for a goal without a numeric target
    std::int64_t valueReached = 0;
    std::int32_t achievementLevel = 0;
    std::int32_t gemsReward = 0;
    std::int32_t ticketsReward = 0;
};

}  // namespace kav
