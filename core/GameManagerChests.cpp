// The game manager's rewards shown on the animated chest screen: a chest of given amounts, the free chest and
// the loyalty chest.
#include <cstdint>
#include <string>

#include "core/BackendCalls.h"
#include "core/ChestRewardDisplay.h"
#include "core/CloudScriptReply.h"
#include "core/GameFlags.h"
#include "core/GameManager.h"
#include "core/SoundManager.h"
#include "core/utility/CollectiblesBadges.h"
#include "platform/data/JsonBinder.h"
#include "platform/log/Log.h"
#include "platform/shell/Runtime.h"
#include "platform/ui/Node.h"

namespace kav {
namespace {

// The free chest's amounts; nullopt when one is missing or no whole number, since there is no default for them.
struct ChestAmounts {
    std::int32_t cash = 0;
    std::int32_t gems = 0;
    std::int32_t tickets = 0;
};

// The reads are joined with ||, so the first member that fails ends the reading and the partly
// filled struct is dropped: cash 100 and gems 5 without tickets give nullopt, never 100, 5 and 0.
std::optional<ChestAmounts> readChestAmounts(const Json& map) {
    ChestAmounts amounts;
    JsonBinder binder(map, "getChestReward");
    if (!binder.read("cash", amounts.cash) || !binder.read("gems", amounts.gems) ||
        !binder.read("tickets", amounts.tickets))
        return std::nullopt;
    return amounts;
}

}  // namespace

// Shared by both show methods. Null means that no screen came up, and the callers then skip their
// init. The ambiance is stopped before the prefab is tried, so it is also stopped when this
// returns null.
ChestRewardDisplay* GameManager::openChestScreen() {
    if (SoundManager::Instance != nullptr) SoundManager::Instance->StopAmbiance();
    Node* screen = runtime_.prefabs().instantiate(chestRewardPrefab, node());
    ChestRewardDisplay* display = screen != nullptr ? screen->get<ChestRewardDisplay>() : nullptr;
    if (display == nullptr) {
        Log::error("the chest screen \"" + chestRewardPrefab + "\" cannot be shown");
        // Here the prefab was made but carries no ChestRewardDisplay; nothing could drive or close
        // the node, so it must not stay under the manager.
        if (screen != nullptr) screen->destroy();
    }
    return display;
}

void GameManager::showChestRewardDisplay(std::int32_t cash, std::int32_t gems, std::int32_t ticket,
                                         std::optional<CardInfo> card, std::int32_t socialPoints, ChestType type,
                                         std::int32_t chCompleted) {
    if (ChestRewardDisplay* display = openChestScreen())
        display->init(cash, gems, ticket, std::move(card), socialPoints, type, chCompleted);
}

// Gems come before cash here, the reverse of showChestRewardDisplay. Both are int32, so the
// compiler accepts swapped arguments without a word.
void GameManager::showShopBag(std::int32_t gems, std::int32_t cash, std::int32_t ticket, std::optional<CardInfo> card,
                              std::int32_t socialPoints) {
    if (ChestRewardDisplay* display = openChestScreen())
        display->initBagAnimation(gems, cash, ticket, std::move(card), socialPoints);
}

// Reading has side effects: the unlocks reach the badge and the flags before the caller shows
// anything. Call it once per reward, or the same unlocks are applied again.
CardReward GameManager::takeCardReward(const Json& cardMap) {
    CardReward reward = readCardReward(cardMap);
    takeLevelUpUnlocks(reward);
    return reward;
}

void GameManager::takeLevelUpUnlocks(const CardReward& reward) {
    // Being present is enough for the card list, so an empty one still sets the flag, with 0;
    // levelupData must also hold something.
    if (reward.unlockedCardList) {
        Utility::addCardsToCollectiblesBadge(runtime_.preferences(), *reward.unlockedCardList,
                                             [this] { updateFooterBadge(); });
        addOrUpdateFlag(NEW_CARDS_UNLOCKED, static_cast<int>(reward.unlockedCardList->size()));
    }
    if (reward.levelupData && !reward.levelupData->empty()) addOrUpdateFlag(LEVELUP_DATA, *reward.levelupData);
}

void GameManager::getChestReward() {
    backend_.callCloudScript("getChestReward", [this](const CloudScriptResult& result) { onChestReward(result); });
}

void GameManager::onChestReward(const CloudScriptResult& result) {
    // Hidden before the reply is looked at, so that the error path and the reward path both leave
    // the loading screen down.
    displayLoadingScreen(Overlay::HIDE, Overlay::TRANSPARENT);
    Log::debug("getChestReward: " + std::to_string(result.executionTimeSeconds) + " s");
    Utility::showPlayfabLogs(result.logs);
    const std::optional<Json> map = resultMap(result);
    // A reply without a map and a map with incomplete amounts both end as nullopt. Amounts exist
    // only when the map does, so the one test below also covers the later uses of *map.
    const std::optional<ChestAmounts> amounts = map ? readChestAmounts(*map) : std::nullopt;
    if (!amounts) {
        // The chest stays ready: the player may claim it again.
        showScriptError(*this, result);
        return;
    }
    Log::debug("getChestReward result: " + dumpJson(*map));
    // Cleared only once the amounts are known to be readable; the early return above has to stay
    // ahead of this.
    deleteFlag(CHEST_READY);
    const Json* card = findMember(*map, "card");
    // A reply without a card goes through the same path with a default Json, so the chest is still
    // shown with its amounts.
    CardReward reward = takeCardReward(card != nullptr ? *card : Json());
    showChestRewardDisplay(amounts->cash, amounts->gems, amounts->tickets, std::move(reward.card),
                           reward.socialPoints, ChestType::FREE_CHEST, 0);
    // The next time is optional: when it is missing or unreadable, the reward is shown all the
    // same and no new countdown is started here.
    if (const Json* next = findMember(*map, "nextChestRewardTime"))
        if (const auto time = readIntLenient(*next)) countDownChestRewardTimer(*time);
}

// The caller supplies the amounts, so unlike the free chest this makes no backend call and leaves
// CHEST_READY alone.
void GameManager::showLoyaltyRewards(std::int32_t cash, std::int32_t gems, std::int32_t tickets,
                                     const Json& cardMap) {
    CardReward reward = takeCardReward(cardMap);
    showChestRewardDisplay(cash, gems, tickets, std::move(reward.card), reward.socialPoints,
                           ChestType::LOYALTY_CHEST, 0);
}

}  // namespace kav
