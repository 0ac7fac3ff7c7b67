/*
 * Turns the daily income of the player's properties into one popup message and, in the same pass
 * over the properties, logs the events for each. Building the message therefore has side effects:
 * a second call logs the events again. The player is only read here, so no cash is added.
 */
#include "core/RealEstateIncome.h"

#include <string>

#include "core/EventManager.h"
#include "core/player/PlayerBean.h"
#include "core/utility/StoryIds.h"

namespace kav {

MessageInfo realEstateIncomeMessage(const PlayerBean& player, Runtime& runtime, std::function<void()> goalValidation) {
    const RealEstateInfo& estate = player.realEstateInfo;
    MessageInfo message;
    message.category = MessageCategory::BADGE;
    message.type = MessageType::REAL_ESTATE_INCOME;
    message.title = "REAL ESTATE INCOME";
    // The total is the estate's own figure, not a sum of the rows below.
    message.total = "+" + std::to_string(estate.totalDailyRevenue);
    for (const auto& [name, asset] : estate.assets) {
        message.rewards.push_back(
            {name, ResourceType::CASH, RewardValue(std::to_string(asset.dailyRevenue), asset.dailyRevenue, true)});
        EventManager::logCustomEvent(runtime, player, "estate_collect",
                                     Json{{"episodes", Utility::episodesText(player)},
                                          {"estate_name", name},
                                          {"estate_level", asset.level},
                                          {"cash_balance", player.cash + asset.dailyRevenue}});
        EventManager::currencyAccrualEvent(runtime, "cash", asset.dailyRevenue, "estate", CurrencyFlow::Earned);
    }
    // Without a reached goal the callback is dropped and the message keeps its default action.
    if (!estate.goalAchievedInfo.empty()) message.action = std::move(goalValidation);
    return message;
}

}  // namespace kav
