/*
 * Runs a cloud script as a named player for a caller that holds the developer key. The checks go
 * in a fixed order: the key, the call's name, the body, then the player, so a caller with a wrong
 * key is turned away before the rest is looked at. When all pass, executeCloudScript does the
 * work, and its outcome is logged and turned into a success or error reply.
 */
#include "backend/ServerCalls.h"

#include "backend/CallSupport.h"
#include "backend/ClientCalls.h"
#include "platform/log/Log.h"

namespace kav {
namespace {

// Takes as long whatever the key sent, so the answer's timing tells nothing of how much of it was right.
bool sameKey(std::string_view sent, std::string_view expected) {
    // Starts at 1 when the lengths differ, because the loop covers only the expected key's length
    // and would not notice extra characters sent.
    unsigned char difference = sent.size() == expected.size() ? 0 : 1;
    for (std::size_t i = 0; i < expected.size(); ++i)
        difference |= static_cast<unsigned char>(expected[i] ^ (i < sent.size() ? sent[i] : 0));
    return difference == 0;
}

CallResult runServerCall(BackendState& state, std::string_view call, const std::expected<Json, std::string>& body,
                         std::string_view secretKey, const std::optional<std::string>& developerKey,
                         std::int64_t nowMs, const std::optional<std::string>& forcedScriptError) {
    // An empty developer key counts as none, since sameKey would find an empty sent key equal to
    // it.
    if (!developerKey || developerKey->empty())
        return std::unexpected(ApiError{ApiErrorKind::NotAuthenticated, "this backend has no developer key"});
    if (secretKey.empty() || !sameKey(secretKey, *developerKey))
        return std::unexpected(ApiError{ApiErrorKind::NotAuthenticated, "the developer key is missing or wrong"});
    if (call != "ExecuteCloudScript")
        return std::unexpected(ApiError{ApiErrorKind::NotFound, "no server call named " + std::string(call)});
    if (!body) return std::unexpected(invalidParams("the body is not JSON: " + body.error()));
    if (!body->is_object()) return std::unexpected(invalidParams("the body is not a JSON object"));
    auto playFabId = requiredText(*body, "PlayFabId");
    if (!playFabId) return std::unexpected(playFabId.error());
    auto account = state.store.find(*playFabId);
    if (!account) return std::unexpected(storageFailure(account.error()));
    // The lookup has two layers: the outer result fails when the store cannot answer, the inner
    // one is empty when there is no such player.
    if (!*account) return std::unexpected(ApiError{ApiErrorKind::AccountNotFound, "no player with that PlayFabId"});
    // The request points into the local `account`, so it must not be kept beyond this function.
    CallRequest request{state, *body, nowMs, &**account, forcedScriptError};
    return executeCloudScript(request);
}

}  // namespace

ApiReply answerServerCall(BackendState& state, std::string_view call, const std::expected<Json, std::string>& body,
                          std::string_view secretKey, const std::optional<std::string>& developerKey,
                          std::int64_t nowMs, const std::optional<std::string>& forcedScriptError) {
    CallResult result = runServerCall(state, call, body, secretKey, developerKey, nowMs, forcedScriptError);
    // The key and the body stay out of the log.
    Log::debug("backend: server " + std::string(call) + (result ? " answered" : " failed: " + result.error().message));
    // The result is moved from here, so the log line has to read it first.
    return result ? successReply(std::move(*result)) : errorReply(result.error());
}

}  // namespace kav
