#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "core/Wallet.h"
#include "platform/data/Json.h"
#include "platform/services/Analytics.h"

namespace kav {

class Runtime;
struct PlayerBean;

// One paid ad impression as the ad mediation service reports it.
struct AdImpressionInfo {
    double revenue = 0;
    std::string networkName;
    std::string adUnitIdentifier;
    std::string placement;
};

// What the game reports to the analytics service, the crash reporter's analytics and the attribution service. Every
// sender is fire-and-forget: nothing is read back, shown or retried.
namespace EventManager {

// A custom event; "user_id" and "level" of `player` are added at the end unless the caller gave them.
void logCustomEvent(Runtime& runtime, const PlayerBean& player, const std::string& eventName,
                    std::optional<Json> parameters = std::nullopt);
void logTutorialEvent(Runtime& runtime, std::int32_t step);
void logLevelUpEvent(Runtime& runtime, std::int32_t level, std::int64_t cash, std::int64_t gems, std::int64_t tickets);
void currencyAccrualEvent(Runtime& runtime, const std::string& currency, std::int64_t amount, const std::string& source,
                          CurrencyFlow type);
// A purchase paid in virtual currencies: the item, its kind, how many, and the price in each currency ("cash",
// "diamonds", "tickets").
void virtualCurrencyPaimentEvent(Runtime& runtime, const std::string& id, std::string_view type, std::int32_t amount,
                                 const VirtualCurrencyTransaction& resources);
void virtualCurrencyPaimentEvent(Runtime& runtime, const std::string& id, std::string_view type, std::int32_t amount,
                                 const std::string& currency, std::int64_t price);
void realCurrencyPaimentEvent(Runtime& runtime, const std::string& transactionId, double price,
                              const std::string& productId, const std::string& currency);
// A progression starts from the last one finished ("install" before any).
void startProgressionEvent(Runtime& runtime, const std::string& eventname);
// `duration` -1 sends none.
void finishProgressionEvent(Runtime& runtime, const std::string& eventname, bool success,
                            const std::map<std::string, std::int64_t>& spent,
                            const std::map<std::string, std::int64_t>& earned, std::int32_t duration);
void setUserProperties(Runtime& runtime, std::int64_t age, std::int32_t genderCode, bool skip);
// `type` is "diamonds" or "tickets".
void offerwallEvent(Runtime& runtime, const PlayerBean& player, const std::string& type, std::int32_t amount);

// Milestones, to the crash reporter's analytics and to attribution.
void appsFlyerLevelAchieved(Runtime& runtime, std::int32_t level);
void appsFlyerTutorialCompleted(Runtime& runtime);
void appsFlyerRegistrationCompleted(Runtime& runtime);
void sendEpisodesEvent(Runtime& runtime, std::int32_t chapterCompleted);
// Counts this device's premium choices; the sixth and the seventh are milestones.
void sendPremChoicesEvent(Runtime& runtime);

// Attribution only.
void appsFlyerPurchase(Runtime& runtime, double revenue, const std::string& currency, const std::string& sku,
                       const std::string& transactionId, const std::string& placement, const std::string& level);
void trackAdRevenue(Runtime& runtime, const AdImpressionInfo& ad);
// Starts the attribution service for the player `userId`.
void adjustInit(Runtime& runtime, const std::string& userId);

}  // namespace EventManager
}  // namespace kav
