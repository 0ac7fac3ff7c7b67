/*
 * Maps script names to the functions that run them. A registry is first filled and then searched
 * by name, and a name it does not hold yields a null pointer. The standard set is built in one
 * place, partly by helpers that each receive the registry and partly by adding single functions
 * directly.
 */
#include "backend/ScriptRegistry.h"

#include "backend/AdReward.h"
#include "backend/CardScripts.h"
#include "backend/ChoiceScripts.h"
#include "backend/CryptoScripts.h"
#include "backend/CurrencyScripts.h"
#include "backend/DailyChances.h"
#include "backend/FreeChest.h"
#include "backend/GoalScripts.h"
#include "backend/InstantTradeScripts.h"
#include "backend/LeaderboardScripts.h"
#include "backend/LoginScripts.h"
#include "backend/PackOffers.h"
#include "backend/PurchaseScripts.h"
#include "backend/PushReward.h"
#include "backend/RealEstateScripts.h"
#include "backend/StockScripts.h"
#include "backend/StoryScripts.h"
#include "backend/SupportMessages.h"
#include "backend/TestStoryScripts.h"
#include "backend/UpliftRewards.h"

namespace kav {

// Assigning through the index means that a name added twice silently keeps the later script.
void ScriptRegistry::add(std::string name, Script script) { scripts_[std::move(name)] = std::move(script); }

const Script* ScriptRegistry::find(std::string_view name) const {
    // The map's transparent comparison (std::less<>) allows this lookup by string_view without
    // building a string.
    const auto found = scripts_.find(name);
    return found == scripts_.end() ? nullptr : &found->second;
}

ScriptRegistry standardScripts() {
    ScriptRegistry registry;
    addLoginScripts(registry);
    addCurrencyScripts(registry);
    addChoiceScripts(registry);
    addCryptoScripts(registry);
    addStoryScripts(registry);
    addTestStoryScripts(registry);
    addCardScripts(registry);
    addGoalScripts(registry);
    addStockScripts(registry);
    addDailyChanceScripts(registry);
    addLeaderboardScripts(registry);
    addRealEstateScripts(registry);
    addInstantTradeScripts(registry);
    addUpliftScripts(registry);
    // From here on scripts are added one by one, so the name a caller has to send is fixed in
    // these lines.
    registry.add("getChestReward", getChestReward);
    registry.add("rewardPlayerViaPushNotification", rewardPlayerViaPushNotification);
    registry.add("rewardPlayerViaRV", rewardPlayerViaRV);
    registry.add("unlockStarterpack", unlockStarterpack);
    registry.add("unlockFeaturedPack", unlockFeaturedPack);
    registry.add("purchaseCatalogItem", purchaseCatalogItem);
    registry.add("sendSupportMessage", sendSupportMessage);
    return registry;
}

}  // namespace kav
