// What a granted purchase shows: the bag of a pack, or the reward popup of diamonds and tickets.
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>

#include "core/CloudScriptReply.h"
#include "core/ErrorPopup.h"
#include "core/EventManager.h"
#include "core/GameManager.h"
#include "core/HomePanel.h"
#include "core/LoadingScreen.h"
#include "core/player/CardReward.h"
#include "online/IAPManager.h"
#include "platform/log/Log.h"
#include "platform/shell/Runtime.h"

namespace kav {
namespace {

// The backend refused the order: nothing was granted for it.
constexpr const char* kGrantRefused = "YOUR PURCHASE COULD NOT BE COMPLETED";
constexpr const char* kFeaturedPackTimer = "featuredPackTimer";

// A granted amount: none when absent; a value that is no whole number is an error.
std::optional<std::int64_t> granted(const Json& result, const char* key) {
    const Json* value = findMember(result, key);
    if (value == nullptr) return std::nullopt;
    const std::optional<std::int64_t> amount = readIntStrict(*value);
    if (!amount) throw std::runtime_error(std::string("\"") + key + "\" is no whole number");
    return amount;
}

std::int32_t packAmount(const Json& result, const char* key) {
    return static_cast<std::int32_t>(granted(result, key).value_or(0));
}

}  // namespace

void IAPManager::onGrant(const CloudScriptResult& result, const std::string& catalog,
                         const std::string& transactionId) {
    GameManager& game = *game_;
    game.displayLoadingScreen(Overlay::HIDE, Overlay::TRANSPARENT);
    Log::debug("purchaseCatalogItem: " + std::to_string(result.executionTimeSeconds) + " s");
    Utility::showPlayfabLogs(result.logs);
    const std::optional<Json> map = resultMap(result);
    if (!map) {
        // Nothing was granted: the purchase stays at the store and comes again at the next start.
        showScriptError(game, result);
        return;
    }
    // The backend has answered for the order for good.
    confirm(transactionId);
    if (!hasStatus(*map)) {
        Log::warning("purchaseCatalogItem did not grant the order: " + dumpJson(*map));
        game.displayErrorPop(ErrorPop::SHOW, kGrantRefused, ErrorPop::NO_RETRY, ErrorPop::NO_DYNAMIC_RETRY);
        return;
    }
    try {
        showGrant(*map, catalog);
    } catch (const std::exception& error) {
        Log::error(std::string("purchaseCatalogItem: ") + error.what());
        game.displayErrorPop(ErrorPop::SHOW, "UNKNOWN ERROR", ErrorPop::NO_RETRY, ErrorPop::NO_DYNAMIC_RETRY);
    }
}

void IAPManager::showGrant(const Json& result, const std::string& catalog) {
    if (catalog.contains("featured"))
        showFeaturedPack(result);
    else if (catalog.contains("starter"))
        showStarterPack(result);
    else
        showCurrencyPack(result);
}

void IAPManager::showFeaturedPack(const Json& result) {
    GameManager& game = *game_;
    const std::int32_t cash = packAmount(result, "cashAdded");
    const std::int32_t gems = packAmount(result, "gemsAdded");
    const std::int32_t tickets = packAmount(result, "ticketsAdded");
    const Json* cardMap = findMember(result, "cardReward");
    CardReward reward = cardMap != nullptr ? game.takeCardReward(*cardMap) : CardReward{};
    game.showShopBag(gems, cash, tickets, std::move(reward.card), reward.socialPoints);
    // Without a time to the next pack, the running countdown goes on.
    if (const std::optional<std::int64_t> remaining = granted(result, "remainingTime")) {
        if (auto timer = game.timerSet.find(kFeaturedPackTimer); timer != game.timerSet.end())
            timer->second = *remaining;
        else
            game.launchFeaturedPackTimer(*remaining);
    }
    game.currentPlayer.featuredPackInfo.purchased = true;
    if (HomePanel* panel = game.shownPanel()) panel->disableFeaturedPackPanel();
}

void IAPManager::showStarterPack(const Json& result) {
    GameManager& game = *game_;
    game.showShopBag(packAmount(result, "gemsAdded"), packAmount(result, "cashAdded"),
                     packAmount(result, "ticketsAdded"), std::nullopt, 0);
    if (game.currentPlayer.starterPackInfo) game.currentPlayer.starterPackInfo->purchased = true;
    if (HomePanel* panel = game.shownPanel()) panel->loadItems();
}

void IAPManager::showCurrencyPack(const Json& result) {
    GameManager& game = *game_;
    const std::optional<std::int64_t> gems = granted(result, "gemsAdded");
    MessageInfo info;
    info.category = MessageCategory::BADGE;
    info.type = MessageType::PURCHASE;
    info.title = std::string(gems ? "Diamonds" : "Tickets") + " Purchased";
    const struct {
        const char* key;
        const char* row;
        ResourceType resource;
        const char* currency;
    } rows[] = {{"gemsAdded", "DIAMONDS", ResourceType::GEMS, "diamonds"},
                {"cashAdded", "CASH", ResourceType::CASH, "cash"},
                {"ticketsAdded", "TICKETS", ResourceType::TICKETS, "tickets"}};
    for (const auto& row : rows) {
        const std::optional<std::int64_t> amount = granted(result, row.key);
        if (!amount) continue;
        info.rewards.push_back({row.row, row.resource, RewardValue(std::to_string(*amount), *amount, true)});
        EventManager::currencyAccrualEvent(runtime_, row.currency, *amount, "shop", CurrencyFlow::Bought);
    }
    game.showMessage(std::move(info));
    Json& extraData = game.currentPlayer.extraData;
    if (!extraData.is_object()) extraData = Json::object();
    // A new player's record holds false: the shop's first-purchase marks go now, not at the next player result.
    extraData["firstPackPurchase"] = true;
    if (HomePanel* panel = game.shownPanel()) panel->loadItems();
}

}  // namespace kav
