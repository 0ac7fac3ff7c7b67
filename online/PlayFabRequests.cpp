#include <algorithm>

#include "core/CloudScriptReply.h"
#include "core/GameManager.h"
#include "online/PlayFabManager.h"
#include "platform/log/Log.h"
#include "platform/shell/Runtime.h"

namespace kav {
namespace {

void logStatisticsReply(std::expected<void, BackendError> reply) {
    if (reply)
        Log::debug("User story statistics updated");
    else
        Log::error(reply.error().report());
}

}  // namespace

void PlayFabManager::updatePlayerStats(const std::string& name, int value) {
    client_.updatePlayerStatistics({{name, value}}, logStatisticsReply);
}

void PlayFabManager::updateStoryStats(int chaptersCount, int storyID) {
    client_.updatePlayerStatistics({{"completedChapters", chaptersCount}, {"lastStoryID", storyID}},
                                   logStatisticsReply);
}

void PlayFabManager::logPlayfabEvent(const std::string& eventName, const std::optional<Json>& parameters) {
    std::string sentName = eventName;
    std::erase_if(sentName, [](char c) { return c == '(' || c == ')'; });
    client_.writePlayerEvent(sentName, parameters, [eventName](std::expected<void, BackendError> reply) {
        if (reply)
            Log::debug("Send " + eventName + " successfully!");
        else
            Log::error(reply.error().report());
    });
}

void PlayFabManager::validateGooglePlayPurchase(const GooglePlayValidation& purchase, BackendCallback<void> done) {
    client_.validateGooglePlayPurchase(purchase, std::move(done));
}

void PlayFabManager::logEvent(const std::string& eventName, const std::optional<Json>& parameters) {
    // The service keeps each parameter by its type and leaves out what has none of its types.
    runtime_.analytics().logEvent(eventName, parameters.value_or(Json::object()));
}

void PlayFabManager::UpdateUserTitleDisplayName(const std::string& name, std::function<void()> action,
                                                bool showLoading) {
    auto watch = startWatchdog("UpdateUserTitleDisplayName");
    if (showLoading) game_->displayLoadingScreen(Overlay::SHOW, Overlay::TRANSPARENT);
    client_.updateUserTitleDisplayName(
        name, [this, name, action, showLoading, watch](std::expected<std::string, BackendError> reply) {
            answer(watch);
            if (showLoading) game_->displayLoadingScreen(Overlay::HIDE, Overlay::TRANSPARENT);
            if (!reply) {
                onError(reply.error(),
                        [this, name, action, showLoading] { UpdateUserTitleDisplayName(name, action, showLoading); });
                return;
            }
            Log::debug("User story display name updated==>" + name);
            if (action) action();
        });
}

void PlayFabManager::registerForPush() {
    // The token is the device's address for pushes: it never goes to the log.
    if (GameManager::pushToken.empty()) {
        Log::debug("no token!");
        return;
    }
    Log::debug("found a push token");
    client_.registerAndroidDevicePush(GameManager::pushToken, "Push notifications registered successfully",
                                      [this](std::expected<void, BackendError> reply) {
                                          if (reply)
                                              Log::debug("Push notifications registered successfully");
                                          else
                                              onError(reply.error(), [this] { registerForPush(); });
                                      });
}

void PlayFabManager::getTicketInfo() {
    auto watch = startWatchdog("getTicketInfo");
    // The backend's own revision, not the pinned one; no overlay and no retry entry for this quiet refresh.
    client_.executeCloudScript({"getTicketInfo", std::nullopt, RevisionSelection::Live, 0},
                               [this, watch](std::expected<CloudScriptResult, BackendError> reply) {
                                   answer(watch);
                                   if (!reply) {
                                       onError(reply.error(), [this] { getTicketInfo(); });
                                       return;
                                   }
                                   if (auto map = resultMap(*reply)) {
                                       Log::debug("getTicketInfo: " + dumpJson(*map));
                                       game_->updateTicketInfo(*map);
                                   }
                               });
}

void PlayFabManager::consumeResources(const std::string& currency, int amount) {
    auto watch = startWatchdog("consumeResources");
    client_.executeCloudScript(
        {"consumeResources", Json{{"Amount", amount}, {"VirtualCurrency", currency}}, RevisionSelection::Latest, 0},
        [this, currency, amount, watch](std::expected<CloudScriptResult, BackendError> reply) {
            answer(watch);
            if (!reply) {
                onError(reply.error(), [this, currency, amount] { consumeResources(currency, amount); });
                return;
            }
            if (auto map = resultMap(*reply)) game_->updateSubstractedResourceInfo(currency, *map);
        });
}

}  // namespace kav
