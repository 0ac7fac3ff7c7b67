/*
 * Applies the backend's answer to a purchase or upgrade: it updates the player's record first,
 * then the open panel, the popup and finally the events. That order matters because the card, the
 * action area and the new level are read from the record.
 */
#include "moneygames/RealEstateReplies.h"

#include <string>

#include "core/EventManager.h"
#include "core/GameManager.h"
#include "core/player/PlayerRecordJson.h"
#include "core/utility/EconomyFormulas.h"
#include "core/utility/StoryIds.h"
#include "moneygames/GatePayment.h"
#include "moneygames/RealEstateData.h"
#include "moneygames/RealEstateManager.h"
#include "platform/data/JsonBinder.h"
#include "platform/shell/Runtime.h"

namespace kav {

void takeRealEstateResult(GameManager& game, const Json& map, const RealEstateData& property, bool upgrade,
                          const GatePayment& payment) {
    PlayerBean& player = game.currentPlayer;
    JsonBinder binder(map, upgrade ? "upgradeRealEstate" : "purchaseRealEstate");
    binder.field("dailyIncome", player.dailyIncome);
    // When the answer gives no readable holdings, the ones already in the record are kept.
    if (auto estate = readRecordMember<RealEstateInfo>(binder, "realEstateInfo")) player.realEstateInfo = *estate;
    if (RealEstateManager::Instance != nullptr) RealEstateManager::Instance->refreshCard(property.title);

    const auto asset = player.realEstateInfo.assets.find(property.title);
    // A purchase starts at level 1. An upgrade takes its level from the updated holdings and falls
    // back to 1 if the property is not among them.
    const std::int32_t level = upgrade && asset != player.realEstateInfo.assets.end() ? asset->second.level : 1;
    // This is the income of the one property at that level, unlike player.dailyIncome, which the
    // answer supplies above.
    const std::int64_t income = Utility::realEstateDailyRevenue(level, property.revenue);
    if (upgrade)
        RealEstateManager::openPop(game, "Upgrade",
                                   "Congratulations, you have upgraded your " + property.title + " to the next level!",
                                   level, income);
    else
        RealEstateManager::openPop(game, "Purchase", "Congratulations, you have purchased a new " + property.title + "!",
                                   level, income);

    Json parameters = {{"episodes", Utility::episodesText(player)}, {"estate_name", property.title}};
    // The level is reported for upgrades and left out for purchases.
    if (upgrade) parameters["estate_level"] = level;
    parameters["cash_balance"] = player.cash;
    parameters["cash_spent"] = payment.price;
    EventManager::logCustomEvent(game.runtime(), game.currentPlayer, upgrade ? "estate_upgrade" : "estate_purchased", parameters);
    payment.report(game, property.title, "estate");
}

}  // namespace kav
