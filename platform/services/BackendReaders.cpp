/*
 * Turns the "data" object of a reply into typed records. The readers share small helpers:
 * requiredText ends a read with a MalformedReply error, while optionalText and objectMember hand
 * back something empty that the reader can go on with. A reader stops at its first missing
 * required member, so a caller gets either a whole record or one error.
 */
#include "platform/services/BackendReaders.h"

#include <string_view>

#include "platform/data/JsonBinder.h"
#include "platform/services/BackendReply.h"

namespace kav {
namespace {

// Empty text counts as missing, so a caller that gets a value can rely on it being non-empty.
std::expected<std::string, BackendError> requiredText(const Json& object, std::string_view name) {
    std::string text;
    if (bindMember(object, name, text) != BindResult::Applied || text.empty())
        return std::unexpected(malformedReply("the reply has no " + std::string(name)));
    return text;
}

// The bind result is dropped, so callers cannot tell a missing member from an empty one.
std::string optionalText(const Json& object, std::string_view name) {
    std::string text;
    bindMember(object, name, text);
    return text;
}

// Falls back to one shared empty object, so lookups can be chained without null checks. Otherwise
// the reference points into `object` and must not outlive it.
const Json& objectMember(const Json& object, std::string_view name) {
    static const Json empty = Json::object();
    const Json* member = findMember(object, name);
    return member && member->is_object() ? *member : empty;
}

std::optional<ScriptError> readScriptError(const Json& data) {
    const Json* error = findMember(data, "Error");
    if (!error || !error->is_object()) return std::nullopt;
    return ScriptError{optionalText(*error, "Error"), optionalText(*error, "Message"),
                       optionalText(*error, "StackTrace")};
}

// Entries that are not objects are skipped, so the list can be shorter than the array in the
// reply.
std::vector<ScriptLog> readScriptLogs(const Json& data) {
    std::vector<ScriptLog> logs;
    const Json* entries = findMember(data, "Logs");
    if (!entries || !entries->is_array()) return logs;
    for (const Json& entry : *entries)
        if (entry.is_object()) logs.push_back({optionalText(entry, "Level"), optionalText(entry, "Message")});
    return logs;
}

}  // namespace

// An empty ticket is refused here because BackendClient::loggedIn() takes an empty ticket to mean
// that no login has happened.
std::expected<SessionStart, BackendError> readSessionStart(const Json& data) {
    auto playFabId = requiredText(data, "PlayFabId");
    if (!playFabId) return std::unexpected(playFabId.error());
    auto ticket = requiredText(data, "SessionTicket");
    if (!ticket) return std::unexpected(ticket.error());
    SessionStart start{LoginResult{std::move(*playFabId), false}, std::move(*ticket)};
    bindMember(data, "NewlyCreated", start.login.newlyCreated);
    return start;
}

std::expected<TitleData, BackendError> readTitleData(const Json& data) {
    TitleData values;
    // A string is stored without its quotes and any other value as its JSON text, so "5" and 5
    // both become the text 5.
    for (const auto& [key, value] : objectMember(data, "Data").items())
        values[key] = value.is_string() ? value.get<std::string>() : dumpJson(value);
    return values;
}

std::expected<CloudScriptResult, BackendError> readCloudScriptResult(const Json& data) {
    CloudScriptResult result;
    // A script that returns nothing is the same to its caller as one that returned null.
    const Json* functionResult = findMember(data, "FunctionResult");
    if (functionResult && !functionResult->is_null()) result.functionResult = *functionResult;
    result.error = readScriptError(data);
    result.logs = readScriptLogs(data);
    bindMember(data, "ExecutionTimeSeconds", result.executionTimeSeconds);
    return result;
}

std::expected<std::string, BackendError> readDisplayName(const Json& data) { return requiredText(data, "DisplayName"); }

std::expected<AccountInfo, BackendError> readAccountInfo(const Json& data) {
    // A missing "AccountInfo" becomes the empty object, so it is reported by the next check as a
    // missing "PlayFabId".
    const Json& account = objectMember(data, "AccountInfo");
    auto playFabId = requiredText(account, "PlayFabId");
    if (!playFabId) return std::unexpected(playFabId.error());
    AccountInfo info{std::move(*playFabId), std::nullopt,
                     optionalText(objectMember(account, "TitleInfo"), "DisplayName")};
    std::string customId = optionalText(objectMember(account, "CustomIdInfo"), "CustomId");
    // An empty id leaves customId absent, so a present one always holds text.
    if (!customId.empty()) info.customId = std::move(customId);
    return info;
}

}  // namespace kav
