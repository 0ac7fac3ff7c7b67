#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/AccountLinks.h"
#include "core/BackendCalls.h"
#include "core/CloudScriptCallInfo.h"
#include "online/OnlineSettings.h"
#include "platform/services/BackendClient.h"
#include "platform/ui/Behaviour.h"
#include "platform/ui/SingleInstance.h"

namespace kav {

class GameManager;
class PlatformSignIn;
class Runtime;

// The game's one client of the hosted game backend: the login, the title data, the cloud-script call path with its
// watchdog and retry, and the smaller requests (statistics, events, display name, push, tickets, account links).
class PlayFabManager : public Behaviour,
                       public SingleInstance<PlayFabManager>,
                       public BackendCalls,
                       public AccountLinks {
public:
    PlayFabManager(Runtime& runtime, OnlineSettings settings);
    // The game manager the answers go to; the scene makes it after this manager and hands it over next.
    void setGameManager(GameManager& game) { game_ = &game; }
    void awake() override;

    std::string specificRevision;  // pinned by "liveVersions"; empty: the latest revision
    std::string environment;       // "dev" or "live"

    // Login and the first player result.
    void newLogin() override;
    void normalLogin();
    void loginWithGoogleToRestore();
    void loginWithGameCenterToRestore();
    void loginAction(const LoginResult& login);
    void dataCheck(bool isNew, const std::string& playfabId);
    void postCreationService(const std::string& playerId, bool doNothing);
    void getPlayer(const std::string& id);
    void initPrefs();

    // The call path. Every handler runs after its call's watchdog is told of the answer, on the main thread.
    void callCloudScript(const std::string& functionName, CloudScriptAction action,
                         std::optional<Json> parameters = std::nullopt, bool transparent = true) override;
    void callAsyncCloudScript(const std::string& functionName, CloudScriptAction action,
                              std::optional<Json> parameters = std::nullopt) override;
    void callCloudScript(const CloudScriptCallInfo& info);
    void retry();
    void reboot();
    // A request other than a cloud script failed: the retry popup, whose button sends `resend` (or, without one,
    // starts the game over).
    void onError(const BackendError& error, std::function<void()> resend = {});

    // Smaller requests.
    void updatePlayerStats(const std::string& name, int value);
    void updateStoryStats(int chaptersCount, int storyID);
    void logPlayfabEvent(const std::string& eventName, const std::optional<Json>& parameters) override;
    void UpdateUserTitleDisplayName(const std::string& name, std::function<void()> action, bool showLoading) override;
    void registerForPush();
    void getTicketInfo() override;
    void consumeResources(const std::string& currency, int amount) override;
    // The client holds a session: calls other than the logins can go out.
    bool isLoggedIn() const { return client_.loggedIn(); }
    // The backend's check of a store purchase; `done` hears whether it was accepted.
    void validateGooglePlayPurchase(const GooglePlayValidation& purchase, BackendCallback<void> done);
    // An analytics custom event; each parameter goes by its type: integers as 64-bit integers, texts, booleans and
    // numbers as doubles. Other values are left out.
    void logEvent(const std::string& eventName, const std::optional<Json>& parameters);

    // Account links. Each shows the see-through overlay; a link's handlers hide it, an unlink's `action` does on
    // success and the failure hides it itself. A failed game-services sign-in runs neither link handler.
    void linkGoogle(const std::string& serverAuth, std::function<void()> linkSuccess,
                    std::function<void(const BackendError&)> linkFailure) override;
    void unlinkGoogle(std::function<void()> action) override;
    void linkGameCenter(std::function<void()> linkSuccess,
                        std::function<void(const BackendError&)> linkFailure) override;
    void unlinkGameCenter(std::function<void()> action) override;
    const std::string& backendEnvironment() const override { return environment; }
    // The login id of the account `playFabId`, kept as "PLAYER_ID" when this device has none. The backend tells
    // an account's login id only to the account itself, so only an account this device has signed in to (a
    // verified platform sign-in) is ever kept.
    void setPlayerId(const std::string& playFabId);

private:
    struct Watch;
    std::shared_ptr<Watch> startWatchdog(const std::string& serviceName);
    Routine waitBeforeServerTO(std::string serviceName, std::shared_ptr<Watch> watch);
    void answer(const std::shared_ptr<Watch>& watch);

    void customIdLogin(const std::string& customId, bool newIdentifier);
    void restoreWith(PlatformSignIn& signIn);
    void onTitleData(bool isNew, const std::string& playfabId, const TitleData& data);
    void onPlayerResult(const CloudScriptResult& result, const std::string& id);
    void refuseMalformedPlayer();
    void makePlayerInternalDataPublic();
    CloudScriptRequest scriptRequest(const CloudScriptCallInfo& info) const;
    void sendScript(const CloudScriptCallInfo& info, std::shared_ptr<Watch> watch, bool retried);
    void onScriptFailure(const CloudScriptCallInfo& info, const BackendError& error, bool retried);
    void track(const std::string& eventName, std::optional<Json> body);
    std::string newCustomId();

    Runtime& runtime_;
    GameManager* game_ = nullptr;
    OnlineSettings settings_;
    BackendClient client_;
    // What the retry button sends again: the request that failed last.
    std::function<void()> pendingRetry_;
};

}  // namespace kav
