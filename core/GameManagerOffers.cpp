// The game manager's pack offers: their unlocks on the backend, the offer popup, what a level-up or a held-back
// offer asks for, and the rate-us gate.
#include <cstdint>
#include <optional>
#include <string>

#include "core/BackendCalls.h"
#include "core/CloudScriptReply.h"
#include "core/GameFlags.h"
#include "core/GameManager.h"
#include "core/HomePanel.h"
#include "core/RateUsGate.h"
#include "core/RateUsPopup.h"
#include "core/SpecialPopManager.h"
#include "core/player/PlayerRecordJson.h"
#include "core/utility/PreferenceKeys.h"
#include "platform/data/JsonBinder.h"
#include "platform/log/Log.h"
#include "platform/shell/Runtime.h"

namespace kav {
namespace {

constexpr double kFeaturedUnlockDelaySeconds = 0.2;
constexpr double kRatingCheckDelaySeconds = 1.0;
// Keys of timerSet: offerTimeLeft looks a running countdown up under them, so they have to match
// the names the countdowns are kept under.
constexpr const char* kStarterPackTimer = "starterPackTimer";
constexpr const char* kFeaturedPackTimer = "featuredPackTimer";

}  // namespace

void GameManager::unlockStarterpack() {
    backend_.callCloudScript("unlockStarterpack",
                             [this](const CloudScriptResult& result) { onStarterPackUnlocked(result); });
}

void GameManager::unlockFeaturedPack() { startRoutine(featuredPackUnlock(), "featured pack unlock"); }

// The loading screen raised here is lowered by succeededUnlock when the reply comes; the coroutine
// itself ends as soon as the call is sent.
Routine GameManager::featuredPackUnlock() {
    displayLoadingScreen(Overlay::SHOW, Overlay::TRANSPARENT);
    co_await Wait::seconds(kFeaturedUnlockDelaySeconds);
    backend_.callCloudScript("unlockFeaturedPack",
                             [this](const CloudScriptResult& result) { onFeaturedPackUnlocked(result); });
}

// The unlock's remaining time; a reply without one keeps the running countdown and offers what that has left.
std::optional<std::int64_t> GameManager::offerTimeLeft(JsonBinder& reply, const char* timer) const {
    std::int64_t remaining = 0;
    // The reply's own time wins over the countdown: a reply of 3600 seconds counts even while the
    // timer still has 1200. With neither, the result is empty rather than zero.
    if (reply.read("expirationRemainingTime", remaining)) return remaining;
    if (const auto running = timerSet.find(timer); running != timerSet.end()) return running->second;
    return std::nullopt;
}

// The gate both unlock replies pass first. It lowers the loading screen whatever came back, then
// lets through a readable reply with the expected status; one without a map shows the script
// error, and another status is only logged, since there is then no offer to open.
std::optional<Json> GameManager::succeededUnlock(const CloudScriptResult& result, const char* script) {
    displayLoadingScreen(Overlay::HIDE, Overlay::TRANSPARENT);
    std::optional<Json> map = resultMap(result);
    if (!map) {
        showScriptError(*this, result);
        return std::nullopt;
    }
    if (!hasStatus(*map)) {
        Log::info(std::string(script) + ": the offer stays as it was (" + jsonTextForm(map->value("status", Json())) +
                  ")");
        return std::nullopt;
    }
    return map;
}

// Takes the time left and the pack's record from the reply before it decides on the popup, so a
// popup held back for a story still leaves the countdown running and the record up to date.
void GameManager::onStarterPackUnlocked(const CloudScriptResult& result) {
    const std::optional<Json> map = succeededUnlock(result, "unlockStarterpack");
    if (!map) return;
    JsonBinder reply(*map, "unlockStarterpack");
    const std::optional<std::int64_t> remaining = offerTimeLeft(reply, kStarterPackTimer);
    if (remaining) launchStarterPackTimer(*remaining);
    if (auto info = readRecordMember<StarterPackInfo>(reply, "starterPackInfo")) currentPlayer.starterPackInfo = *info;
    // The story popup of a level-up stands: the library shows the offer once it closes.
    if (deleteFlag(NEXT_CHAPTER_POP_OPEN)) {
        // Stays set until showStarterpackPop deletes it, so the held-back offer outlasts the flag
        // just removed.
        runtime_.preferences().setInt(Utility::NEXT_CHAPTER_POP_OPEN_DELAYED, 1);
        return;
    }
    if (remaining)
        showStarterpackPop(shopData.startePackItems, *remaining);
    else
        Log::error("unlockStarterpack: the offer came without its time left; it is not shown");
}

// Marks the pack unseen and refreshes the badge for every successful unlock; the popup comes only
// for one the reply calls new, and an open shop reloads its items in either case.
void GameManager::onFeaturedPackUnlocked(const CloudScriptResult& result) {
    const std::optional<Json> map = succeededUnlock(result, "unlockFeaturedPack");
    if (!map) return;
    Preferences& preferences = runtime_.preferences();
    preferences.setInt(Utility::FEATURED_PACK_UNSEEN, 1);
    updateFooterBadge();
    JsonBinder reply(*map, "unlockFeaturedPack");
    const std::optional<std::int64_t> remaining = offerTimeLeft(reply, kFeaturedPackTimer);
    // A pack with no time left would run out at once and ask again: the next start asks instead.
    if (remaining && *remaining > 0)
        launchFeaturedPackTimer(*remaining);
    else
        Log::error("unlockFeaturedPack: the pack came without time left; no countdown starts");
    if (auto info = readRecordMember<FeaturedPackInfo>(reply, "featuredPackInfo"))
        currentPlayer.featuredPackInfo = *info;
    // Starts false, so a reply that does not say opens no popup.
    bool isNew = false;
    reply.read("new", isNew);
    if (isNew) showFeaturedPackPop(remaining.value_or(0));
    if (HomePanel* shop = shownPanel(PrefabType::SHOP)) shop->loadItems();
}

void GameManager::showStarterpackPop(const std::vector<ShopItem>& packs, std::int64_t remainingSeconds) {
    Preferences& preferences = runtime_.preferences();
    preferences.deleteKey(Utility::NEXT_CHAPTER_POP_OPEN_DELAYED);
    // The unseen mark is set before updateFooterBadge, which reads it for the shop's badge.
    preferences.setInt(Utility::STARTER_PACK_UNSEEN, 1);
    updateFooterBadge();
    specialPop->node().setActive(true);
    specialPop->initStarterPop(packs, remainingSeconds);
}

void GameManager::showFeaturedPackPop(std::int64_t remainingSeconds) {
    runtime_.preferences().setInt(Utility::FEATURED_PACK_UNSEEN, 1);
    updateFooterBadge();
    specialPop->node().setActive(true);
    specialPop->initFeaturedPop("Featured", remainingSeconds);
}

void GameManager::unlockLevelupPacks() {
    const TextMap* data = getFlagData(LEVELUP_DATA);
    if (data == nullptr) return;
    // Both answers are taken while the flag still exists; data is not to be used once deleteFlag
    // has removed it. Only the presence of a key counts, not its value.
    const bool featured = data->contains("unlockFeaturedPack");
    const bool starter = data->contains("unlockStarterPack");
    // Removed before the calls go out, so the same level-up asks for its packs once.
    deleteFlag(LEVELUP_DATA);
    if (featured) {
        unlockFeaturedPack();
        // The offer shows over the library: its story popup gives way.
        if (HomePanel* library = shownPanel(PrefabType::LIBRARY)) library->closePopup();
    }
    if (starter) unlockStarterpack();
}

// Shows at most one offer, the starter pack ahead of the featured one, and clears both flags, so a
// featured offer waiting beside a starter pack does not come up from its flag later.
void GameManager::showHeldBackOffer() {
    if (const std::int64_t* starter = getFlagData(STARTER_PACK_POP))
        showStarterpackPop(shopData.startePackItems, *starter);
    else if (const std::int64_t* featured = getFlagData(FEATURED_PACK_POP))
        showFeaturedPackPop(*featured);
    deleteFlag(STARTER_PACK_POP);
    deleteFlag(FEATURED_PACK_POP);
}

void GameManager::checkRatingPopup(std::int32_t chapterCompletedCounter) {
    startRoutine(ratingCheck(chapterCompletedCounter), "rate-us check");
}

// The day is read after the wait, so a check that crosses midnight UTC counts for the new day. The
// chapter counter is the one passed in at the start.
Routine GameManager::ratingCheck(std::int32_t chapterCompletedCounter) {
    co_await Wait::seconds(kRatingCheckDelaySeconds);
    const int today = utcDayOfYear(runtime_.wallClock().utcNow());
    if (ratingPopupDue(runtime_.preferences(), chapterCompletedCounter, today)) setRateUsPopupVisiblity(true);
}

void GameManager::setRateUsPopupVisiblity(bool show) {
    if (rateUsPopup == nullptr) {
        Log::warning("the game has no rate-us popup to show");
        return;
    }
    rateUsPopup->node().setActive(show);
    if (show) rateUsPopup->init();
}

}  // namespace kav
