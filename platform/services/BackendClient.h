#pragma once

#include <cstdint>
#include <expected>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/data/Json.h"
#include "platform/net/HttpClient.h"
#include "platform/sched/TaskHandle.h"
#include "platform/services/BackendError.h"
#include "platform/services/BackendRecords.h"
#include "platform/services/BackendSettings.h"

namespace kav {

class Scheduler;

template <class T>
using BackendCallback = std::function<void(std::expected<T, BackendError>)>;

// The hosted game backend's public client API: every call is a JSON POST to baseUrl + "/Client/<Call>". Logins
// carry the title id; every other call carries the session ticket of the latest login (never logged, never part of
// an error). Callbacks run on the main thread. Failures that are safe to send again (no connection, overload, 408,
// 429, 5xx) are retried twice, after 0.5 s and 1 s of game time; anything else goes straight to the caller.
// Destroying the client cancels its calls: no callback runs afterwards.
class BackendClient {
public:
    BackendClient(HttpClient& http, Scheduler& scheduler, BackendSettings settings);
    BackendClient(const BackendClient&) = delete;
    BackendClient& operator=(const BackendClient&) = delete;

    const BackendSettings& settings() const { return settings_; }
    // A login has given the client its session ticket.
    bool loggedIn() const { return !sessionTicket_.empty(); }

    void loginWithCustomId(const std::string& customId, bool createAccount, BackendCallback<LoginResult> done);
    void loginWithGoogleAccount(const std::string& serverAuthCode, bool createAccount,
                                BackendCallback<LoginResult> done);
    void loginWithGameCenter(const std::string& playerId, bool createAccount, BackendCallback<LoginResult> done);

    void getTitleData(const std::vector<std::string>& keys, BackendCallback<TitleData> done);
    void executeCloudScript(const CloudScriptRequest& request, BackendCallback<CloudScriptResult> done);
    void updatePlayerStatistics(const std::vector<StatisticUpdate>& statistics, BackendCallback<void> done);
    // `body`, when given, is an object.
    void writePlayerEvent(const std::string& eventName, const std::optional<Json>& body, BackendCallback<void> done);
    // Answers the name as the backend stored it.
    void updateUserTitleDisplayName(const std::string& displayName, BackendCallback<std::string> done);
    void getAccountInfo(const std::string& playFabId, BackendCallback<AccountInfo> done);
    // With a confirmation message, the backend sends that message back as a push to confirm the registration.
    void registerAndroidDevicePush(const std::string& deviceToken,
                                   const std::optional<std::string>& confirmationMessage, BackendCallback<void> done);
    void linkGoogleAccount(const std::string& serverAuthCode, bool forceLink, BackendCallback<void> done);
    void unlinkGoogleAccount(BackendCallback<void> done);
    void linkGameCenterAccount(const std::string& gameCenterId, bool forceLink, BackendCallback<void> done);
    void unlinkGameCenterAccount(BackendCallback<void> done);
    // The backend checks a store purchase's signature and records it for its grant.
    void validateGooglePlayPurchase(const GooglePlayValidation& purchase, BackendCallback<void> done);

private:
    using Reply = std::function<void(std::expected<Json, BackendError>)>;
    struct Pending {
        std::string call;
        HttpRequest request;
        Reply done;
        int retries = 0;
        HttpCall http;
        TaskHandle wait;
    };

    void login(const std::string& call, Json body, BackendCallback<LoginResult> done);
    void call(const std::string& call, const Json& body, Reply done);
    HttpRequest request(const std::string& call, const Json& body, bool withTicket) const;
    void post(const std::string& call, HttpRequest request, Reply done);
    void attempt(std::uint64_t id);
    void settle(std::uint64_t id, HttpResult result);

    HttpClient& http_;
    Scheduler& scheduler_;
    BackendSettings settings_;
    std::string sessionTicket_;
    std::map<std::uint64_t, Pending> pending_;
    std::uint64_t nextId_ = 1;
};

}  // namespace kav
