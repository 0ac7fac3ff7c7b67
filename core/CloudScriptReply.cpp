/*
 * Reads what a cloud script answered: resultMap gets at the members, hasStatus tests them, and
 * showScriptError reports an answer that cannot be used. The script's own log lines are gathered
 * separately.
 */
#include "core/CloudScriptReply.h"

#include "core/GameManager.h"
#include "platform/log/Log.h"

namespace kav {

std::optional<Json> resultMap(const CloudScriptResult& result) {
    if (!result.functionResult) return std::nullopt;
    const Json& value = *result.functionResult;
    if (value.is_object()) return value;
    if (value.is_string()) {
        auto parsed = parseJson(value.get_ref<const std::string&>());
        // Text that is no JSON, or that parses to an array or a number, ends as nullopt like a
        // missing result.
        if (parsed && parsed->is_object()) return *parsed;
    }
    return std::nullopt;
}

bool hasStatus(const Json& map, const char* expected) {
    const Json* status = findMember(map, "status");
    // A map without a status counts as a mismatch.
    return status != nullptr && jsonTextForm(*status) == expected;
}

void showScriptError(GameManager& game, const CloudScriptResult& result) {
    if (result.error)
        Log::error("script error: " + dumpJson(result.error->toJson()));
    else
        Log::error("script answered without a result");
    game.displayErrorPop(ErrorPop::SHOW, "UNKNOWN ERROR", ErrorPop::NO_RETRY, ErrorPop::NO_DYNAMIC_RETRY);
}

void Utility::showPlayfabLogs(const std::vector<ScriptLog>& logs) {
    std::string text = "SERVER LOGS: ";
    for (const ScriptLog& log : logs) text += "\n" + log.level + ":" + log.message;
    Log::debug(text);
}

}  // namespace kav
