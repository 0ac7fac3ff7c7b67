#pragma once

#include <cstdint>
#include <expected>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "backend/Account.h"
#include "backend/CardTable.h"
#include "backend/ChapterDocuments.h"
#include "backend/PlayerStore.h"
#include "backend/StoreCatalogue.h"
#include "backend/StoryCatalogue.h"

namespace kav {

// What a cloud script works on. The player's tickets are settled to `nowMs` before the script runs;
// the player is saved when the script succeeds.
struct ScriptCall {
    Account& player;
    const Json& argument;  // null when the call carried none
    std::int64_t nowMs;
    PlayerStore& store;
    const std::string& contentBase;  // "http://127.0.0.1:<port>", what content addresses start with
    const StoryCatalogue& catalogue;
    ChapterDocuments& documents;
    const CardTable& cards;
    const StoreCatalogue& storePacks;  // the goods of the store's products
};

// The function result, or the message of the script's failure.
using ScriptResult = std::expected<Json, std::string>;
using Script = std::function<ScriptResult(ScriptCall&)>;

class ScriptRegistry {
public:
    void add(std::string name, Script script);
    const Script* find(std::string_view name) const;

private:
    std::map<std::string, Script, std::less<>> scripts_;
};

// Every script the game calls.
ScriptRegistry standardScripts();

}  // namespace kav
