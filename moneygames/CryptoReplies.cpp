/*
 * Takes the backend's answers to the three mining scripts into the player record, then refreshes
 * the panel if one is open, and shows popups and logs events where the action calls for them. The
 * order inside each function matters: the record is updated first, because the panel's initValues
 * and the events read from it. CryptoManager::Instance is checked when the answer arrives, not
 * when the question is sent.
 */
#include "moneygames/CryptoReplies.h"

#include <cstdio>

#include "core/EventManager.h"
#include "core/GameFlags.h"
#include "core/GameManager.h"
#include "core/player/PlayerRecordJson.h"
#include "core/utility/PreferenceKeys.h"
#include "core/utility/StoryIds.h"
#include "moneygames/CryptoManager.h"
#include "moneygames/GatePayment.h"
#include "moneygames/MoneyGameReply.h"
#include "platform/data/JsonBinder.h"
#include "platform/shell/Runtime.h"

namespace kav {
namespace {

void takeCryptoInfo(GameManager& game, JsonBinder& binder) {
    // When the answer yields no readable "cryptoInfo", the record keeps the values it had.
    if (auto info = readRecordMember<CryptoInfo>(binder, "cryptoInfo")) game.currentPlayer.cryptoInfo = *info;
}

std::int64_t nowSeconds(GameManager& game) {
    using namespace std::chrono;
    return duration_cast<seconds>(game.runtime().wallClock().utcNow().time_since_epoch()).count();
}

// Adds the player's episodes to the given parameters, so callers list just what is special to
// their event.
void logEvent(GameManager& game, const char* name, Json parameters) {
    parameters["episodes"] = Utility::episodesText(game.currentPlayer);
    EventManager::logCustomEvent(game.runtime(), game.currentPlayer, name, parameters);
}

MessageInfo upgradePopup(std::int32_t level, float production) {
    MessageInfo info;
    info.category = MessageCategory::LEVEL;
    info.type = MessageType::LEVELUP_MINING;
    info.title = "Upgrade";
    info.message = "Congratulations, you have upgraded your mining facilities!";
    info.level = std::to_string(level);
    // The reward is passed as text with an amount of 0, since an hourly rate is something to read
    // and not a sum to pay out.
    info.rewards.push_back({"NEW INCOME", ResourceType::CRYPTO, RewardValue(productionText(production) + "/Hour", 0, false)});
    return info;
}

MessageInfo conversionPopup(const std::string& shown, std::int64_t cash) {
    MessageInfo info;
    info.category = MessageCategory::BADGE;
    info.type = MessageType::CRYPTO_CONVERSION;
    info.title = "CONVERSION COMPLETED";
    info.rewards.push_back({"Cash", ResourceType::CASH, RewardValue(shown, cash, true)});
    return info;
}

}  // namespace

std::string productionText(float production) {
    char text[32];
    // Three decimals, rounded: 2 becomes "2.000". snprintf cuts the text at the buffer's size, so
    // an extreme value is shortened and does not overrun it.
    std::snprintf(text, sizeof text, "%.3f", static_cast<double>(production));
    return text;
}

CryptoStatus takeCryptoStatus(GameManager& game, const Json& map) {
    JsonBinder binder(map, "checkCryptoStatus");
    takeCryptoInfo(game, binder);
    CryptoStatus status;
    binder.field("remainingTimeToCollect", status.remainingTimeToCollect)
        .field("nextUpgradeCost", status.nextUpgradeCost)
        .field("production", status.production);
    // The remaining time is stored as a point in time, so it stays valid while the panel is
    // closed: 600 seconds left at second 1000000 are stored as "1000600". It is written before
    // updateFooterBadge so that the badge can follow the new value.
    game.runtime().preferences().setString(Utility::CRYPTO_COLLECTION_TIMESTAMP,
                                           std::to_string(nowSeconds(game) + status.remainingTimeToCollect));
    game.updateFooterBadge();
    return status;
}

void askCryptoStatus(GameManager& game) {
    sendMoneyGameScript(game, "checkCryptoStatus", std::nullopt, {.succeeded = [&game](const Json& map) {
                            // With no panel open, the answer goes straight into the record and the
                            // preference.
                            if (CryptoManager::Instance == nullptr) {
                                takeCryptoStatus(game, map);
                                return;
                            }
                            // An open panel gets the answer the same way as one from its opener:
                            // through the flag, which init reads, deletes and applies. The flag
                            // must be set before init, or init would ask the backend again.
                            game.addOrUpdateFlag(CRYPTO_DATA, map);
                            CryptoManager::Instance->init();
                        }});
}

void takeUpgrade(GameManager& game, const Json& map, const GatePayment& payment) {
    JsonBinder binder(map, "upgradeCryptoFacility");
    float production = 0;
    std::int64_t nextCost = 0;
    binder.field("production", production).field("nextUpgradeCost", nextCost);
    binder.field("dailyIncome", game.currentPlayer.dailyIncome);
    takeCryptoInfo(game, binder);
    // Comes after takeCryptoInfo, since the panel redraws the level from the record; the cost and
    // the production are passed along because the record is not where the panel reads them.
    if (CryptoManager::Instance != nullptr) CryptoManager::Instance->showUpgrade(nextCost, production);
    const std::int32_t level = game.currentPlayer.cryptoInfo.facilityLevel;
    game.showMessage(upgradePopup(level, production));
    // "cash_spent" is the full price, even when part of it was covered by gems; report sends the
    // payment's own event afterwards.
    logEvent(game, "mining_upgrade",
             {{"upgrade_number", level}, {"cash_spent", payment.price}, {"cash_balance", game.currentPlayer.cash}});
    payment.report(game, "mining", "mining");
}

void takeConversion(GameManager& game, const Json& map) {
    JsonBinder binder(map, "convertCrypto");
    takeCryptoInfo(game, binder);
    std::string shown;
    std::int64_t cash = 0;
    // The same member is read twice: as text for the popup to show, and as a number for the popup
    // to add and the events to log.
    binder.field("cashAdded", shown).field("cashAdded", cash);
    if (CryptoManager::Instance != nullptr) CryptoManager::Instance->initValues();
    // The popup adds the cash to the record when its amount has flown to the top bar.
    game.showMessage(conversionPopup(shown, cash));
    const CryptoInfo& info = game.currentPlayer.cryptoInfo;
    logEvent(game, "mining_sell",
             {{"eth_amount", info.cryptoAmount},
              {"mining_level", info.facilityLevel},
              {"cash_earned", cash},
              {"cash_balance", game.currentPlayer.cash}});
    EventManager::currencyAccrualEvent(game.runtime(), "cash", cash, "mining", CurrencyFlow::Earned);
    // A null "goalAchievedInfo" counts as no goal, just like an absent one.
    if (const Json* goal = findMember(map, "goalAchievedInfo"); goal != nullptr && !goal->is_null())
        game.showGoalValidation();
}

}  // namespace kav
