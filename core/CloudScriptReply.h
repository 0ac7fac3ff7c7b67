#pragma once

#include <optional>
#include <vector>

#include "platform/data/Json.h"
#include "platform/services/BackendRecords.h"

namespace kav {

class GameManager;

// The function result as a map of members; a result that came as JSON text is parsed. nullopt when the script
// returned nothing or something that is no object.
std::optional<Json> resultMap(const CloudScriptResult& result);

// Whether the map's "status", read through its text, is `expected` ("succeeded" for most scripts).
bool hasStatus(const Json& map, const char* expected = "succeeded");

// A script that answered without a usable result: the stack trace goes to the log and the player sees
// "UNKNOWN ERROR".
void showScriptError(GameManager& game, const CloudScriptResult& result);

namespace Utility {
// The script's own log statements, as one entry of the debug log.
void showPlayfabLogs(const std::vector<ScriptLog>& logs);
}  // namespace Utility

}  // namespace kav
