#include "backend/LoginScripts.h"

#include "backend/ContentFiles.h"
#include "backend/DisplayName.h"
#include "backend/PlayerResult.h"

namespace kav {
namespace {

Json answeredResult(const ScriptCall& call) {
    Json result = playerResult(call.player, call.nowMs);
    makeContentAddressesAbsolute(result, call.contentBase);
    return result;
}

// A new player's first script: takes the guest name when the player has no name yet and the name is
// free, then answers the whole player result.
ScriptResult postCreationService(ScriptCall& call) {
    const Json* name = findMember(call.argument, "playerName");
    if (!name || !name->is_string()) return std::unexpected("postCreationService needs a \"playerName\" text");
    const std::string wanted = name->get<std::string>();
    if (call.player.displayName.empty() && checkDisplayName(call.store, wanted, call.player.playFabId))
        call.player.displayName = wanted;
    return answeredResult(call);
}

// Stories and chapters added to the catalogue since the player's last visit join the record first.
ScriptResult getPlayer(ScriptCall& call) {
    catchUpWithCatalogue(call.player.record, call.catalogue);
    return answeredResult(call);
}

ScriptResult makePlayerInternalDataPublic(ScriptCall&) { return Json{{"status", "succeeded"}}; }

}  // namespace

void addLoginScripts(ScriptRegistry& registry) {
    registry.add("postCreationService", postCreationService);
    registry.add("getPlayer", getPlayer);
    registry.add("makePlayerInternalDataPublic", makePlayerInternalDataPublic);
}

}  // namespace kav
