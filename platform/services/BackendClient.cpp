/*
 * Sends the game's backend calls as JSON over HTTP and gives each caller a typed result or a
 * BackendError. Public methods build a body and go through call(), or through login() for sign-in;
 * both end in post(), which files the call in pending_ under a new id and makes the first attempt.
 * settle() reads each answer and either schedules another attempt or takes the entry out and runs
 * its callback. A successful login stores the session ticket that requests built later through
 * call() carry.
 */
#include "platform/services/BackendClient.h"

#include <array>
#include <cstdio>
#include <utility>

#include "platform/log/Log.h"
#include "platform/sched/Scheduler.h"
#include "platform/services/BackendReaders.h"
#include "platform/services/BackendReply.h"

namespace kav {
namespace {

// Seconds to wait before each retry. The length of the list is also the limit on retries: two
// delays mean at most three attempts.
constexpr std::array kRetryDelays = {0.5, 1.0};

using Reply = std::function<void(std::expected<Json, BackendError>)>;

// The record `read` makes of the reply's data, or the reply's error.
template <class Read>
auto readData(const std::expected<Json, BackendError>& reply, Read read) -> decltype(read(*reply)) {
    // `read` must itself return a std::expected with a BackendError, since the error is returned
    // through its result type. That also lets a reader refuse data in a reply that arrived well.
    if (!reply) return std::unexpected(reply.error());
    return read(*reply);
}

// Wraps a typed callback as the untyped Reply that post() stores, so one pending table serves
// calls with different results. `read` runs only on a successful reply, when the answer is
// delivered and not at each attempt.
template <class T, class Read>
Reply reading(BackendCallback<T> done, Read read) {
    return [done = std::move(done), read](std::expected<Json, BackendError> reply) { done(readData(reply, read)); };
}

// The reader for calls whose success is the whole answer: whatever data the reply holds is
// ignored.
std::expected<void, BackendError> noData(const Json&) { return {}; }

const char* revisionSelectionName(RevisionSelection selection) {
    switch (selection) {
        case RevisionSelection::Live: return "Live";
        case RevisionSelection::Latest: return "Latest";
        case RevisionSelection::Specific: return "Specific";
    }
    return "Live";
}

Json cloudScriptBody(const CloudScriptRequest& request) {
    Json body{{"FunctionName", request.functionName}};
    // Without a parameter the key is left out, so "no parameter" differs from a parameter that is
    // JSON null.
    if (request.functionParameter) body["FunctionParameter"] = *request.functionParameter;
    body["RevisionSelection"] = revisionSelectionName(request.revisionSelection);
    // The number is sent for Specific alone; with Live or Latest, a specificRevision set in the
    // request has no effect.
    if (request.revisionSelection == RevisionSelection::Specific) body["SpecificRevision"] = request.specificRevision;
    body["GeneratePlayStreamEvent"] = false;
    return body;
}

Json statisticsBody(const std::vector<StatisticUpdate>& statistics) {
    // Starts as an explicit array, because a default Json is null: an empty update then sends []
    // and not null.
    Json list = Json::array();
    for (const StatisticUpdate& statistic : statistics)
        list.push_back({{"StatisticName", statistic.statisticName}, {"Value", statistic.value}});
    return Json{{"Statistics", std::move(list)}};
}

// %g drops trailing zeros, so the log reads "0.5" and "1" where std::to_string would give
// "0.500000" and "1.000000".
std::string secondsText(double seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", seconds);
    return text;
}

std::string withoutTrailingSlashes(std::string url) {
    while (url.ends_with('/')) url.pop_back();
    return url;
}

}  // namespace

BackendClient::BackendClient(HttpClient& http, Scheduler& scheduler, BackendSettings settings)
    : http_(http), scheduler_(scheduler), settings_(std::move(settings)) {
    // request() appends "/Client/" to the base address, so a configured trailing slash would
    // otherwise be doubled.
    settings_.baseUrl = withoutTrailingSlashes(std::move(settings_.baseUrl));
}

void BackendClient::loginWithCustomId(const std::string& customId, bool createAccount,
                                      BackendCallback<LoginResult> done) {
    login("LoginWithCustomID", Json{{"CustomId", customId}, {"CreateAccount", createAccount}}, std::move(done));
}

void BackendClient::loginWithGoogleAccount(const std::string& serverAuthCode, bool createAccount,
                                           BackendCallback<LoginResult> done) {
    login("LoginWithGoogleAccount", Json{{"ServerAuthCode", serverAuthCode}, {"CreateAccount", createAccount}},
          std::move(done));
}

void BackendClient::loginWithGameCenter(const std::string& playerId, bool createAccount,
                                        BackendCallback<LoginResult> done) {
    login("LoginWithGameCenter", Json{{"PlayerId", playerId}, {"CreateAccount", createAccount}}, std::move(done));
}

void BackendClient::getTitleData(const std::vector<std::string>& keys, BackendCallback<TitleData> done) {
    call("GetTitleData", Json{{"Keys", keys}}, reading(std::move(done), readTitleData));
}

void BackendClient::executeCloudScript(const CloudScriptRequest& request, BackendCallback<CloudScriptResult> done) {
    call("ExecuteCloudScript", cloudScriptBody(request), reading(std::move(done), readCloudScriptResult));
}

void BackendClient::updatePlayerStatistics(const std::vector<StatisticUpdate>& statistics, BackendCallback<void> done) {
    call("UpdatePlayerStatistics", statisticsBody(statistics), reading(std::move(done), noData));
}

void BackendClient::writePlayerEvent(const std::string& eventName, const std::optional<Json>& body,
                                     BackendCallback<void> done) {
    Json request{{"EventName", eventName}};
    if (body) request["Body"] = *body;
    call("WritePlayerEvent", request, reading(std::move(done), noData));
}

void BackendClient::updateUserTitleDisplayName(const std::string& displayName, BackendCallback<std::string> done) {
    call("UpdateUserTitleDisplayName", Json{{"DisplayName", displayName}}, reading(std::move(done), readDisplayName));
}

void BackendClient::getAccountInfo(const std::string& playFabId, BackendCallback<AccountInfo> done) {
    call("GetAccountInfo", Json{{"PlayFabId", playFabId}}, reading(std::move(done), readAccountInfo));
}

void BackendClient::registerAndroidDevicePush(const std::string& deviceToken,
                                              const std::optional<std::string>& confirmationMessage,
                                              BackendCallback<void> done) {
    // The flag follows from whether a message was given at all: an empty but present message still
    // asks for a confirmation.
    Json request{{"DeviceToken", deviceToken}, {"SendPushNotificationConfirmation", confirmationMessage.has_value()}};
    if (confirmationMessage) request["ConfirmationMessage"] = *confirmationMessage;
    call("AndroidDevicePushNotificationRegistration", request, reading(std::move(done), noData));
}

void BackendClient::linkGoogleAccount(const std::string& serverAuthCode, bool forceLink, BackendCallback<void> done) {
    call("LinkGoogleAccount", Json{{"ServerAuthCode", serverAuthCode}, {"ForceLink", forceLink}},
         reading(std::move(done), noData));
}

void BackendClient::unlinkGoogleAccount(BackendCallback<void> done) {
    call("UnlinkGoogleAccount", Json::object(), reading(std::move(done), noData));
}

void BackendClient::linkGameCenterAccount(const std::string& gameCenterId, bool forceLink, BackendCallback<void> done) {
    call("LinkGameCenterAccount", Json{{"GameCenterId", gameCenterId}, {"ForceLink", forceLink}},
         reading(std::move(done), noData));
}

void BackendClient::unlinkGameCenterAccount(BackendCallback<void> done) {
    call("UnlinkGameCenterAccount", Json::object(), reading(std::move(done), noData));
}

void BackendClient::validateGooglePlayPurchase(const GooglePlayValidation& purchase, BackendCallback<void> done) {
    const Json request{{"CatalogVersion", purchase.catalogVersion},
                       {"CurrencyCode", purchase.currencyCode},
                       {"PurchasePrice", purchase.purchasePrice},
                       {"ReceiptJson", purchase.receiptJson},
                       {"Signature", purchase.signature}};
    call("ValidateGooglePlayPurchase", request, reading(std::move(done), noData));
}

// Adds what the sign-in calls share: the title id in the body, no ticket on the request, and the
// session taken from the reply.
void BackendClient::login(const std::string& call, Json body, BackendCallback<LoginResult> done) {
    body["TitleId"] = settings_.titleId;
    post(call, request(call, body, false), [this, done = std::move(done)](std::expected<Json, BackendError> reply) {
        auto start = readData(reply, readSessionStart);
        // A failed login leaves sessionTicket_ as it was, so a ticket from an earlier login stays
        // in use.
        if (!start) return done(std::unexpected(std::move(start.error())));
        // Stored before `done` runs, so the callback can make calls that need the session at once.
        // Nothing touches the client after `done`, which may destroy it.
        sessionTicket_ = std::move(start->sessionTicket);
        done(std::move(start->login));
    });
}

void BackendClient::call(const std::string& call, const Json& body, Reply done) {
    post(call, request(call, body, true), std::move(done));
}

HttpRequest BackendClient::request(const std::string& call, const Json& body, bool withTicket) const {
    HttpRequest request;
    request.url = settings_.baseUrl + "/Client/" + call;
    request.headers = {{"Content-Type", "application/json"}};
    // Before the first login there is no ticket; the call still goes out, just without the header.
    if (withTicket && !sessionTicket_.empty()) request.headers.emplace_back("X-Authorization", sessionTicket_);
    request.body = dumpJson(body);
    request.timeoutSeconds = settings_.requestTimeoutSeconds;
    return request;
}

// The request is built once, before it gets here. A retry therefore repeats the same body and the
// same ticket, even if a login has replaced sessionTicket_ in the meantime.
void BackendClient::post(const std::string& call, HttpRequest request, Reply done) {
    const std::uint64_t id = nextId_++;
    // The entry must be in the table before attempt(), which looks it up by id. It starts with 0
    // retries and with empty handles for the request and the wait.
    pending_[id] = Pending{call, std::move(request), std::move(done), 0, {}, {}};
    attempt(id);
}

// Serves both the first try and the retries. The callback carries the id and not a reference, so
// settle() finds the entry through the table. at() relies on the retry timer being dropped
// together with its entry.
void BackendClient::attempt(std::uint64_t id) {
    Pending& pending = pending_.at(id);
    pending.http = http_.send(pending.request, [this, id](HttpResult result) { settle(id, std::move(result)); });
}

// A call still has its entry here whenever it answers: dropped entries cancel their requests and timers.
void BackendClient::settle(std::uint64_t id, HttpResult result) {
    auto reply = readBackendReply(result);
    auto entry = pending_.find(id);
    Pending& pending = entry->second;
    // Checks for failure first, since error() may be read only when the reply holds no value. An
    // error that isn't retryable goes to the caller straight away, as does one that comes after
    // the last delay is used up.
    if (!reply && reply.error().retryable && pending.retries < static_cast<int>(kRetryDelays.size())) {
        // The increment comes after the lookup: the first failure reads index 0 and waits 0.5 s,
        // the second reads index 1 and waits 1 s. The third finds retries at 2, fails the test
        // above and is reported.
        const double delay = kRetryDelays[pending.retries++];
        Log::info("backend " + pending.call + " failed, again in " + secondsText(delay) +
                  " s: " + reply.error().report());
        // The handle must be kept, because a TaskHandle cancels its timer when destroyed. Held in
        // the entry, it lives exactly as long as the call is pending. The caller hears nothing of
        // this failure yet.
        pending.wait = scheduler_.after(delay, [this, id] { attempt(id); });
        return;
    }
    // Out of the table first: the callback may end this client.
    auto finished = pending_.extract(entry);
    // `finished` is a local that owns the entry, so the callback being run stays alive even if it
    // destroys the client or starts new calls. No member may be used after this line.
    finished.mapped().done(std::move(reply));
}

}  // namespace kav
