#include "online/PlayFabManager.h"

#include <charconv>

#include "core/GameManager.h"
#include "core/utility/UtilityValues.h"
#include "platform/log/Log.h"
#include "platform/shell/Runtime.h"

namespace kav {
namespace {

constexpr const char* kNoNetwork = "NO NETWORK CONNECTION DETECTED";

std::string parametersText(const std::optional<Json>& parameters) {
    return parameters ? dumpJson(*parameters) : "none";
}

// How the quiet call tracks its argument: "{ name = value, ... }", values in their plain text form.
std::string plainText(const std::optional<Json>& parameters) {
    if (!parameters || !parameters->is_object()) return "none";
    std::string text = "{ ";
    bool first = true;
    for (const auto& [name, value] : parameters->items()) {
        text += (first ? "" : ", ") + name + " = " + jsonTextForm(value);
        first = false;
    }
    return text + " }";
}

std::optional<int> revisionNumber(const std::string& text) {
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return number;
}

}  // namespace

struct PlayFabManager::Watch {
    bool answered = false;
};

PlayFabManager::PlayFabManager(Runtime& runtime, OnlineSettings settings)
    : SingleInstance(this, "backend managers"),
      runtime_(runtime),
      settings_(std::move(settings)),
      client_(runtime.http(), runtime.scheduler(), settings_.backend) {}

void PlayFabManager::awake() {
    const bool development = !settings_.developmentTitleId.empty() &&
                             settings_.backend.titleId.find(settings_.developmentTitleId) != std::string::npos;
    environment = development ? "dev" : "live";
}

void PlayFabManager::callCloudScript(const std::string& functionName, CloudScriptAction action,
                                     std::optional<Json> parameters, bool transparent) {
    auto watch = startWatchdog(functionName);
    CloudScriptCallInfo info(functionName, std::move(action), std::move(parameters));
    game_->lastCall = info;
    game_->displayLoadingScreen(Overlay::SHOW, transparent);
    track(functionName + "_event", Json{{"parameters", parametersText(info.parameters)}});
    sendScript(info, std::move(watch), false);
}

void PlayFabManager::callAsyncCloudScript(const std::string& functionName, CloudScriptAction action,
                                          std::optional<Json> parameters) {
    CloudScriptCallInfo info(functionName, std::move(action), std::move(parameters));
    game_->lastCall = info;
    track(functionName + "_event", Json{{"parameters", plainText(info.parameters)}});
    client_.executeCloudScript(scriptRequest(info), [info](std::expected<CloudScriptResult, BackendError> reply) {
        if (!reply) {
            Log::error("onError: " + reply.error().report());
            return;
        }
        if (info.action) info.action(*reply);
    });
}

void PlayFabManager::callCloudScript(const CloudScriptCallInfo& info) {
    game_->displayLoadingScreen(Overlay::SHOW, Overlay::TRANSPARENT);
    track(info.functionName + "_retry_event", Json{{"retryParameters", parametersText(info.parameters)}});
    sendScript(info, nullptr, true);
}

CloudScriptRequest PlayFabManager::scriptRequest(const CloudScriptCallInfo& info) const {
    CloudScriptRequest request{info.functionName, info.parameters, RevisionSelection::Latest, 0};
    if (specificRevision.empty()) return request;
    if (auto revision = revisionNumber(specificRevision)) {
        request.revisionSelection = RevisionSelection::Specific;
        request.specificRevision = *revision;
    } else {
        Log::warning("the pinned script revision is not a number; the latest one runs");
    }
    return request;
}

void PlayFabManager::sendScript(const CloudScriptCallInfo& info, std::shared_ptr<Watch> watch, bool retried) {
    client_.executeCloudScript(scriptRequest(info),
                               [this, info, watch, retried](std::expected<CloudScriptResult, BackendError> reply) {
                                   answer(watch);
                                   if (!reply) {
                                       onScriptFailure(info, reply.error(), retried);
                                       return;
                                   }
                                   if (info.action) info.action(*reply);
                               });
}

void PlayFabManager::onScriptFailure(const CloudScriptCallInfo& info, const BackendError& error, bool retried) {
    const std::string& name = info.functionName;
    const bool last = !game_->lastCall.functionName.empty() && game_->lastCall.functionName == name;
    const char* suffix = retried ? "_error_retry_event" : last ? "_error_event" : "_not_last_error_event";
    track(name + suffix, Json{{"parameters", parametersText(info.parameters)}});
    Log::error("onError: " + error.report() + " in " + name + " servercall!");
    if (error.error == "MalformedReply") {
        game_->displayErrorPop(ErrorPop::SHOW, "UNKNOWN ERROR", ErrorPop::NO_RETRY, ErrorPop::NO_DYNAMIC_RETRY);
        return;
    }
    // Every failed call, the last one or not, can be sent again; the retry sends this one.
    pendingRetry_ = [this, info] { callCloudScript(info); };
    game_->displayErrorPop(ErrorPop::SHOW, kNoNetwork, ErrorPop::RETRY, ErrorPop::NO_DYNAMIC_RETRY);
}

void PlayFabManager::onError(const BackendError& error, std::function<void()> resend) {
    Log::error("onError: " + error.report());
    pendingRetry_ = std::move(resend);
    game_->displayErrorPop(ErrorPop::SHOW, kNoNetwork, ErrorPop::RETRY, ErrorPop::NO_DYNAMIC_RETRY);
}

void PlayFabManager::retry() {
    game_->displayErrorPop(ErrorPop::HIDE, kNoNetwork, ErrorPop::RETRY, ErrorPop::NO_DYNAMIC_RETRY);
    auto resend = std::exchange(pendingRetry_, nullptr);
    if (resend)
        resend();
    else
        game_->reload();
}

void PlayFabManager::reboot() {
    game_->displayErrorPop(ErrorPop::HIDE, kNoNetwork, ErrorPop::RETRY, ErrorPop::NO_DYNAMIC_RETRY);
    game_->displayLoadingScreen(Overlay::SHOW, Overlay::TRANSPARENT);
    game_->reload();
}

std::shared_ptr<PlayFabManager::Watch> PlayFabManager::startWatchdog(const std::string& serviceName) {
    auto watch = std::make_shared<Watch>();
    startRoutine(waitBeforeServerTO(serviceName, watch), "watchdog " + serviceName);
    return watch;
}

// Each call's watchdog waits for that call's own answer.
Routine PlayFabManager::waitBeforeServerTO(std::string serviceName, std::shared_ptr<Watch> watch) {
    Utility::TIMEOUT_ERROR = false;
    int waited = 0;
    while (waited < Utility::TIMEOUT_SERVER && !watch->answered) {
        ++waited;
        co_await Wait::seconds(1);
    }
    if (watch->answered) co_return;
    Utility::TIMEOUT_ERROR = true;
    Log::error("Error: timeout occured for service: " + serviceName);
    game_->displayErrorPop(ErrorPop::SHOW, "ERROR TIMEOUT", ErrorPop::NO_RETRY, ErrorPop::NO_DYNAMIC_RETRY);
    track(serviceName + "_timeout_error", std::nullopt);
}

void PlayFabManager::answer(const std::shared_ptr<Watch>& watch) {
    if (watch) watch->answered = true;
}

void PlayFabManager::track(const std::string& eventName, std::optional<Json> body) {
    if (Utility::PLAYFAB_SERVERCALLS_TRACKING) logPlayfabEvent(eventName, body);
}

}  // namespace kav
