#pragma once

#include <string>
#include <string_view>

#include "core/FlagKey.h"
#include "core/MessageInfo.h"
#include "platform/data/Json.h"
#include "platform/data/JsonBinder.h"

namespace kav {

class GameManager;

// Copies backend results into the game manager's player record and shows them on the top bar. Members that
// are absent keep the record's values; members of the wrong type are logged and skipped, and the rest of the
// result still applies; the player result's intake then says it was malformed.
class PlayerResultIntake {
public:
    explicit PlayerResultIntake(GameManager& game) : game_(game) {}

    // False when any member, nested ones included, had the wrong shape.
    bool getPlayerDataFromServer(const Json& resultMap, const std::string& id);
    void updatevirtualCurrencies(const Json& virtualCurrencies, const Json* virtualCurrencyRechargeTimes);
    void updateTicketInfo(const Json& resultMap);
    void updateSubstractedResourceInfo(std::string_view currency, const Json& resultMap);

private:
    // Whether today's loyalty calendar is due: decided once per result, from complete members only.
    bool loyaltyDue(JsonBinder& binder);
    void applyLevel(JsonBinder& binder);
    void applySocialPoints(JsonBinder& binder);
    void applyVirtualCurrency(JsonBinder& binder);
    void applyLoyalty(JsonBinder& binder);
    void applyStoryMaps(JsonBinder& binder);
    void applyStories(JsonBinder& binder);
    void applyMiniGames(JsonBinder& binder);
    void applyRealEstateIncome();
    void applyStarterPack(JsonBinder& binder);
    void applyOfferwall();
    void addOfferwallReward(MessageInfo& message, const char* member, const char* currency, const char* title,
                            ResourceType resource);
    void applyFeaturedPack(JsonBinder& binder);
    void applyUserIdentities(JsonBinder& binder);
    // An offer's countdown, and the flag that has the loyalty chest show the offer when it is due.
    using CountdownStart = void (GameManager::*)(std::int64_t);
    void applyOfferTimer(JsonBinder& offer, CountdownStart startCountdown, FlagKey<std::int64_t> offerFlag,
                         bool heldBackOffer);

    void setTickets(int tickets, const Json* rechargeTimes);
    void setCash(std::int64_t cash);
    void setGems(int gems);

    GameManager& game_;
    bool loyaltyDue_ = false;
};

}  // namespace kav
