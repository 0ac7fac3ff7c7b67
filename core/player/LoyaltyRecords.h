#pragma once

#include <cstdint>
#include <string>

#include "platform/data/Json.h"

namespace kav {

// One day of the loyalty calendar.
struct LoyaltyRewardBean {
    std::string type;
    std::int32_t amount = 0;
    std::string info;
};

// Today's loyalty reward.
struct LoyaltyRewardData {
    std::string type;
    std::int32_t amount = 0;
    Json card = Json::object();  // the card, when the reward is one
};

}  // namespace kav
