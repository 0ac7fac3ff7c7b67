/*
 * Finds the handler for a named client call, runs it and turns the outcome into a reply. runCall
 * checks the name, the body and, where the call needs one, the session, and loads the caller's
 * account before the handler starts. A failure at any of these steps comes back as an ApiError, so
 * answerClientCall builds and logs the reply in one place.
 */
#include "backend/ClientCalls.h"

#include <map>

#include "backend/CallSupport.h"
#include "platform/log/Log.h"

namespace kav {
namespace {

struct ClientCall {
    // When this is false the ticket is not looked at and the handler receives a null caller; the
    // three login calls are marked so.
    bool needsSession;
    CallResult (*handler)(CallRequest&);
};

const ClientCall* findClientCall(std::string_view name) {
    // Built on first use and kept until the program ends, so the pointer returned from it stays
    // valid.
    static const std::map<std::string, ClientCall, std::less<>> calls = {
        {"LoginWithCustomID", {false, loginWithCustomId}},
        {"LoginWithGoogleAccount", {false, loginWithGoogleAccount}},
        {"LoginWithGameCenter", {false, loginWithGameCenter}},
        {"GetTitleData", {true, getTitleData}},
        {"ExecuteCloudScript", {true, executeCloudScript}},
        {"UpdatePlayerStatistics", {true, updatePlayerStatistics}},
        {"WritePlayerEvent", {true, writePlayerEvent}},
        {"UpdateUserTitleDisplayName", {true, updateUserTitleDisplayName}},
        {"GetAccountInfo", {true, getAccountInfo}},
        {"AndroidDevicePushNotificationRegistration", {true, androidDevicePushNotificationRegistration}},
        {"LinkGoogleAccount", {true, linkGoogleAccount}},
        {"UnlinkGoogleAccount", {true, unlinkGoogleAccount}},
        {"LinkGameCenterAccount", {true, linkGameCenterAccount}},
        {"UnlinkGameCenterAccount", {true, unlinkGameCenterAccount}},
        {"ValidateGooglePlayPurchase", {true, validateGooglePlayPurchase}},
    };
    const auto found = calls.find(name);
    return found == calls.end() ? nullptr : &found->second;
}

// Turns a ticket into the player's account. An empty ticket is reported as NotAuthenticated, while
// a ticket that leads to no player is an InvalidSessionTicket.
std::expected<Account, ApiError> sessionPlayer(BackendState& state, const std::string& ticket) {
    if (ticket.empty()) return std::unexpected(ApiError{ApiErrorKind::NotAuthenticated, "this call needs a session"});
    const auto playFabId = state.sessions.playerOf(ticket);
    if (!playFabId) return std::unexpected(ApiError{ApiErrorKind::InvalidSessionTicket, "unknown session ticket"});
    auto account = state.store.find(*playFabId);
    // The lookup has two layers: an error here means the store itself failed, while an empty value
    // below means it has no account for the id the session names.
    if (!account) return std::unexpected(storageFailure(account.error()));
    if (!*account) return std::unexpected(ApiError{ApiErrorKind::InvalidSessionTicket, "the session's player is gone"});
    return std::move(**account);
}

CallResult runCall(BackendState& state, std::string_view name, const std::expected<Json, std::string>& body,
                   const std::string& ticket, std::int64_t nowMs, const std::optional<std::string>& forcedScriptError) {
    // The order of the checks decides which error the client sees: an unknown name with a broken
    // body answers NotFound, and a broken body is reported before a missing session.
    const ClientCall* call = findClientCall(name);
    if (!call) return std::unexpected(ApiError{ApiErrorKind::NotFound, "no call named " + std::string(name)});
    if (!body) return std::unexpected(invalidParams("the body is not JSON: " + body.error()));
    if (!body->is_object()) return std::unexpected(invalidParams("the body is not a JSON object"));
    // Declared outside the block below because the request holds a pointer to it, so it has to
    // live until the handler returns.
    std::optional<Account> caller;
    if (call->needsSession) {
        auto player = sessionPlayer(state, ticket);
        if (!player) return std::unexpected(player.error());
        caller = std::move(*player);
    }
    CallRequest request{state, *body, nowMs, caller ? &*caller : nullptr, forcedScriptError};
    return call->handler(request);
}

}  // namespace

ApiReply answerClientCall(BackendState& state, std::string_view call, const std::expected<Json, std::string>& body,
                          const std::string& ticket, std::int64_t nowMs,
                          const std::optional<std::string>& forcedScriptError) {
    CallResult result = runCall(state, call, body, ticket, nowMs, forcedScriptError);
    // Moving the JSON out leaves `result` still holding a value, so the test below still tells
    // success from failure. The error is passed without a move because its message is logged
    // afterwards.
    ApiReply reply = result ? successReply(std::move(*result)) : errorReply(result.error());
    // Bodies carry tickets and login ids, so only the call and its outcome are logged.
    if (result)
        Log::debug("backend: " + std::string(call) + " answered");
    else
        Log::write(reply.httpStatus >= 500 ? LogLevel::Warning : LogLevel::Debug,
                   "backend: " + std::string(call) + " failed: " + result.error().message);
    return reply;
}

}  // namespace kav
