/*
 * Runs a named server script for a player and shapes the reply. executeCloudScript checks the name
 * and the revision, then takes its outcome from runScript or from the forced error. Failures
 * travel in two layers: the outer expected holds an ApiError that fails the whole call, while the
 * inner ScriptResult holds a script's own error, which goes out inside a normal reply as "Error".
 * The script works directly on the caller's record, which is settled before it runs and saved
 * after it succeeds.
 */
#include <chrono>
#include <exception>

#include "backend/CallSupport.h"
#include "backend/ClientCalls.h"
#include "backend/DailyChances.h"
#include "backend/Wallet.h"

namespace kav {
namespace {

// The server keeps one set of scripts: "Live" and "Latest" name revision 1, and a "Specific" revision
// runs the same scripts under the number asked for.
constexpr std::int64_t kLiveRevision = 1;

// A missing or null selection counts as the live revision. SpecificRevision is looked at only
// under "Specific": 7 gives 7, while 0 or a missing number is refused.
std::expected<std::int64_t, ApiError> revisionOf(const Json& body) {
    const Json* selection = findMember(body, "RevisionSelection");
    if (!selection || selection->is_null() || *selection == "Live" || *selection == "Latest") return kLiveRevision;
    if (*selection != "Specific")
        return std::unexpected(invalidParams("RevisionSelection is \"Live\", \"Latest\" or \"Specific\""));
    const Json* number = findMember(body, "SpecificRevision");
    const auto revision = number ? readIntStrict(*number) : std::nullopt;
    if (!revision || *revision < 1) return std::unexpected(invalidParams("SpecificRevision must be 1 or more"));
    return *revision;
}

// Runs the script on the caller's settled record and keeps the changes of a script that succeeds. A
// script that throws fails like one that reports an error.
std::expected<ScriptResult, ApiError> runScript(CallRequest& request, const std::string& name, const Json& argument) {
    const Script* script = request.state.scripts.find(name);
    // An unknown name is a script error, not an ApiError, and it returns before the record is
    // settled or saved.
    if (!script) return ScriptResult(std::unexpected("no script named " + name));
    Account& player = *request.caller;
    settleTickets(player.record, request.nowMs);
    settleDailyChances(player.record, request.nowMs);
    ScriptCall call{player,
                    argument,
                    request.nowMs,
                    request.state.store,
                    request.state.contentBase,
                    request.state.catalogue,
                    request.state.documents,
                    request.state.cards,
                    request.state.storePacks};
    ScriptResult result;
    try {
        result = (*script)(call);
    } catch (const std::exception& failure) {
        result = std::unexpected(std::string(failure.what()));
    }
    // A failed save becomes the outer error, so the client is never told of a result that was not
    // stored.
    if (result)
        if (auto saved = savePlayer(request.state.store, player); !saved) return std::unexpected(saved.error());
    return result;
}

Json scriptError(const std::string& name, const std::string& message) {
    return {{"Error", "JavascriptException"},
            {"Message", message},
            {"StackTrace", "Error: " + message + "\n    at " + name + " (cloud script)"}};
}

}  // namespace

CallResult executeCloudScript(CallRequest& request) {
    // The clock starts before the request is checked, so the reported time also covers reading the
    // body, settling and saving.
    const auto started = std::chrono::steady_clock::now();
    auto name = requiredText(request.body, "FunctionName");
    if (!name) return std::unexpected(name.error());
    auto revision = revisionOf(request.body);
    if (!revision) return std::unexpected(revision.error());
    const Json* parameter = findMember(request.body, "FunctionParameter");
    const Json argument = parameter ? *parameter : Json();
    // A forced error takes the place of the whole run: no script is looked up, and nothing is
    // settled or saved.
    auto outcome =
        request.forcedScriptError
            ? std::expected<ScriptResult, ApiError>(ScriptResult(std::unexpected(*request.forcedScriptError)))
            : runScript(request, *name, argument);
    if (!outcome) return std::unexpected(outcome.error());
    Json data = {{"FunctionName", *name}, {"Revision", *revision}};
    // Moving the value out leaves the inner expected still holding a value, so the test for
    // "Error" further down still tells success from failure.
    if (*outcome) data["FunctionResult"] = std::move(**outcome);
    data["Logs"] = Json::array();
    data["ExecutionTimeSeconds"] = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    if (!*outcome) data["Error"] = scriptError(*name, outcome->error());
    return data;
}

}  // namespace kav
