#pragma once

#include <cstdint>
#include <expected>
#include <optional>
#include <string>
#include <string_view>

#include "backend/Account.h"
#include "backend/ApiReply.h"
#include "backend/BackendState.h"

namespace kav {

// One call of the client API as its handler sees it.
struct CallRequest {
    BackendState& state;
    const Json& body;
    std::int64_t nowMs;
    Account* caller;                                      // the session's player; null for the logins
    const std::optional<std::string>& forcedScriptError;  // a test switch's script error
};

// The reply's "data", or the failure.
using CallResult = std::expected<Json, ApiError>;

// Answers `POST /Client/<call>` with `body` (the request's JSON, or why it is none) and the
// X-Authorization ticket: unknown calls, bodies that are no object and missing or unknown tickets
// fail before the call's handler runs.
ApiReply answerClientCall(BackendState& state, std::string_view call, const std::expected<Json, std::string>& body,
                          const std::string& ticket, std::int64_t nowMs,
                          const std::optional<std::string>& forcedScriptError);

// The handlers, one family per file.
CallResult loginWithCustomId(CallRequest& request);
CallResult loginWithGoogleAccount(CallRequest& request);
CallResult loginWithGameCenter(CallRequest& request);

CallResult getTitleData(CallRequest& request);
CallResult updatePlayerStatistics(CallRequest& request);
CallResult writePlayerEvent(CallRequest& request);
CallResult updateUserTitleDisplayName(CallRequest& request);
CallResult getAccountInfo(CallRequest& request);
CallResult androidDevicePushNotificationRegistration(CallRequest& request);

CallResult linkGoogleAccount(CallRequest& request);
CallResult unlinkGoogleAccount(CallRequest& request);
CallResult linkGameCenterAccount(CallRequest& request);
CallResult unlinkGameCenterAccount(CallRequest& request);

CallResult executeCloudScript(CallRequest& request);

CallResult validateGooglePlayPurchase(CallRequest& request);

}  // namespace kav
