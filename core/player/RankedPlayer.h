#pragma once

#include <cstdint>
#include <string>

namespace kav {

// One leaderboard entry as the backend sends it; field names are the JSON keys.
struct RankedPlayer {
    std::string PlayFabId;
    std::string DisplayName;  // may be empty
    std::int64_t StatValue = 0;  // social points
    std::int32_t Position = 0;   // 0 for the first place
};

}  // namespace kav
