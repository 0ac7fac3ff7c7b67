#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/ResourceType.h"

namespace kav {

enum class MessageCategory { LEVEL = 0, BADGE = 1, NORMAL = 2 };

enum class MessageType {
    REAL_ESTATE_INCOME = 0,
    INSTANT_TRADING_PROFIT = 1,
    INSTANT_TRADING_LOSS = 2,
    TRADING_WIN = 3,
    TRADING_LOSS = 4,
    LEVELUP_REAL_ESTATE = 5,
    LEVELUP_MINING = 6,
    PURCHASE = 7,
    CRYPTO_CONVERSION = 8,
    OFFERWALL = 9,
    CHAPTER_ADS = 10,
    ADS_REWARD = 11,
    UPLIFT = 12,
    ADS_CHOICES = 13,
};

// One row of a reward popup.
struct RewardValue {
    RewardValue(std::string shownValue, std::int64_t exactValue, bool isFlying)
        : shownValue(std::move(shownValue)), exactValue(exactValue), isFlying(isFlying) {}

    std::string shownValue;       // as the row shows it, already formatted
    std::int64_t exactValue = 0;  // what flies to the counter; 0 for rows that only inform
    bool isFlying = false;
};

// A reward row under its title, in the order the caller added them.
struct MessageReward {
    std::string title;
    ResourceType resource = ResourceType::CASH;
    RewardValue value;
};

// One reward or result popup, shown one at a time from the game manager's queue.
struct MessageInfo {
    MessageCategory category = MessageCategory::NORMAL;
    MessageType type = MessageType::PURCHASE;
    std::string title;
    std::string message;
    std::string total;
    std::string level;
    std::vector<MessageReward> rewards;
    std::function<void()> action;  // runs after the popup closed and its rewards landed
};

}  // namespace kav
