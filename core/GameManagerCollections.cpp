// The game manager's loads of the card catalogue and of the goals, which their panels open on.
#include "core/BackendCalls.h"
#include "core/CloudScriptReply.h"
#include "core/GameManager.h"
#include "core/player/PlayerRecordJson.h"
#include "platform/data/JsonBinder.h"
#include "platform/log/Log.h"

namespace kav {
namespace {

// The status word that a reply with goals must carry; the catalogue's reply is tested with the
// default of hasStatus instead.
constexpr const char* kGoalsListed = "successful";

}  // namespace

void GameManager::getAllCards() {
    backend_.callCloudScript("getAllCards", [this](const CloudScriptResult& result) { onAllCards(result); });
}

void GameManager::onAllCards(const CloudScriptResult& result) {
    displayLoadingScreen(Overlay::HIDE, Overlay::TRANSPARENT);
    const auto map = resultMap(result);
    if (!map) {
        showScriptError(*this, result);
        return;
    }
    // A map without the expected status is only logged; the error display is kept for replies that
    // have no map at all.
    if (!hasStatus(*map)) {
        Log::warning("getAllCards: the catalogue did not come: " + dumpJson(*map));
        return;
    }
    JsonBinder binder(*map, "getAllCards");
    // Each member replaces its list only when it could be read. If just myCards fails, the new
    // catalogue is used beside the copies held before, and the panel opens all the same.
    if (auto cards = readRecordMapMember<CardInfo>(binder, "allCards")) allCardsAvailable = std::move(*cards);
    if (auto copies = readRecordMapMember<MyCardInfo>(binder, "myCards")) myCards = std::move(*copies);
    showPrefab(PrefabType::CARDS);
}

// The script's name has no final "s", unlike this method's. The flag is passed on to the call,
// after an empty optional for the parameter between them.
void GameManager::getAllAchievements(bool transparent) {
    backend_.callCloudScript(
        "getAllAchievement", [this](const CloudScriptResult& result) { onAllAchievements(result); }, std::nullopt,
        transparent);
}

void GameManager::onAllAchievements(const CloudScriptResult& result) {
    displayLoadingScreen(Overlay::HIDE, Overlay::TRANSPARENT);
    const auto map = resultMap(result);
    if (!map) {
        showScriptError(*this, result);
        return;
    }
    if (!hasStatus(*map, kGoalsListed)) {
        Log::warning("getAllAchievement: the goals did not come: " + dumpJson(*map));
        return;
    }
    JsonBinder binder(*map, "getAllAchievement");
    // Stored before the panel is shown, so that it opens on the new goals; an unreadable member
    // keeps the earlier ones.
    if (auto goals = readRecordMapMember<MyAchievement>(binder, "myAchievements")) allAchievements = std::move(*goals);
    hideSplash();
    showPrefab(PrefabType::ACHIEVEMENT);
}

}  // namespace kav
