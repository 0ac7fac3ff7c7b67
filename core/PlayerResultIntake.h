#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "core/FlagKey.h"
#include "core/MessageInfo.h"
#include "platform/data/Json.h"
#include "platform/data/JsonBinder.h"

namespace kav {

class Runtime;
struct PlayerBean;
struct TopBar;

// Copies backend results into the player record and shows them on the top bar. Members that are absent keep the
// record's values; members of the wrong type are logged and skipped, and the rest of the result still applies; the
// player result's intake then says it was malformed.
class PlayerResultIntake {
public:
    // The parts of the game manager's record a result changes.
    struct Record {
        PlayerBean& player;
        bool& loginCompleted;  // the first balances of this game's life have come
        GenericFlags& flags;
    };
    // What a result sets going in the game manager.
    struct Calls {
        std::function<void()> startTicketCountdown;
        std::function<void(std::int64_t milliseconds)> setTicketRecharge;
        std::function<void(bool show)> showTicketTimer;
        std::function<void(std::int64_t start)> countDownChestRewardTimer;
        std::function<void(std::int64_t midnightTime)> launchDailyTimer;
        std::function<void(std::int64_t expiration)> launchStarterPackTimer;
        std::function<void(std::int64_t expiration)> launchFeaturedPackTimer;
        // The offer popup of a new offer, with its time left.
        std::function<void(std::int64_t remaining)> showStarterpackPop;
        std::function<void(std::int64_t remaining)> showFeaturedPackPop;
        std::function<void()> updateFooterBadge;
        std::function<void()> refreshNewContentMarks;
        std::function<void()> deleteOldChapterFolders;  // the folders not opened for a long time
        std::function<void(MessageInfo message)> showMessage;
        std::function<void()> showGoalValidation;  // the reached-goal banner
    };

    PlayerResultIntake(Runtime& runtime, Record record, const TopBar& bar, Calls calls)
        : runtime_(runtime), record_(record), bar_(bar), calls_(std::move(calls)) {}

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
    // An offer's countdown, and its popup when it is due: now, or through the flag that has the loyalty chest
    // show it when it closes.
    void applyOfferTimer(JsonBinder& offer, const std::function<void(std::int64_t)>& startCountdown,
                         const std::function<void(std::int64_t)>& showOffer, FlagKey<std::int64_t> offerFlag,
                         bool heldBackOffer);
    template <class T>
    void flag(FlagKey<T> key, std::type_identity_t<T> value) {
        setFlag(record_.flags, key, std::move(value));
    }

    void setTickets(int tickets, const Json* rechargeTimes);
    void setCash(std::int64_t cash);
    void setGems(int gems);

    Runtime& runtime_;
    Record record_;
    const TopBar& bar_;
    Calls calls_;
    bool loyaltyDue_ = false;
};

}  // namespace kav
