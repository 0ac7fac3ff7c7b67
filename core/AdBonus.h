#pragma once

#include <cstdint>
#include <vector>

#include "core/MessageInfo.h"

namespace kav {

// What a watched ad adds to a reward popup's rows: each row's line bonus is its kind's share times the row's
// amount in single precision, truncated toward zero.
struct AdBonus {
    std::int64_t adsTotal = 0;           // the sum of the line bonuses
    std::int64_t tradingLossReward = 0;  // what a lost stock bet gives back: its row plus the (negative) bonus

    // The share of a row the ad adds (below 0: gives back) for `type`; -1 for the kinds without a cash bonus.
    static float factor(MessageType type);
    static std::int64_t lineBonus(MessageType type, std::int64_t amount);
    // Over the amounts of the rows the bonus counts up.
    static AdBonus of(MessageType type, const std::vector<std::int64_t>& amounts);
};

// The two offers that pay diamonds rather than growing their rows.
bool paysDiamonds(MessageType type);

}  // namespace kav
