#include "backend/LoginScripts.h"

#include "backend/DisplayName.h"
#include "backend/PlayerResult.h"

namespace kav {
namespace {

// A new player's first script: takes the guest name when the player has no name yet and the name is
// free, then answers the whole player result.
ScriptResult postCreationService(ScriptCall& call) {
    const Json* name = findMember(call.argument, "playerName");
    if (!name || !name->is_string()) return std::unexpected("postCreationService needs a \"playerName\" text");
    const std::string wanted = name->get<std::string>();
    if (call.player.displayName.empty() && checkDisplayName(call.store, wanted, call.player.playFabId))
        call.player.displayName = wanted;
    return playerResult(call.player, call.nowMs);
}

ScriptResult getPlayer(ScriptCall& call) { return playerResult(call.player, call.nowMs); }

ScriptResult makePlayerInternalDataPublic(ScriptCall&) { return Json{{"status", "succeeded"}}; }

}  // namespace

void addLoginScripts(ScriptRegistry& registry) {
    registry.add("postCreationService", postCreationService);
    registry.add("getPlayer", getPlayer);
    registry.add("makePlayerInternalDataPublic", makePlayerInternalDataPublic);
}

}  // namespace kav
