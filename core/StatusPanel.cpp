/*
 * Shows a panel at once or, for the two panels statusSource knows, only after a cloud script has
 * replied. The reply handler hides the loading screen, stores the result map under the panel's
 * flag and then opens the panel, so the new status is in place by the time it opens. A reply with
 * no map, or whose map has no status, ends before those last two steps.
 */
#include "core/StatusPanel.h"

#include <optional>
#include <string>

#include "core/BackendCalls.h"
#include "core/CloudScriptReply.h"
#include "core/GameFlags.h"
#include "core/GameManager.h"
#include "platform/log/Log.h"

namespace kav {
namespace {

struct StatusSource {
    const char* script;
    FlagKey<Json> flag;
};

std::optional<StatusSource> statusSource(PrefabType panel) {
    if (panel == PrefabType::CRYPTOMINING) return StatusSource{"checkCryptoStatus", CRYPTO_DATA};
    if (panel == PrefabType::SP500) return StatusSource{"checkStocks", STOCKS_DATA};
    return std::nullopt;
}

}  // namespace

void showPanelWithStatus(GameManager& game, PrefabType panel) {
    const auto source = statusSource(panel);
    if (!source) {
        game.showPrefab(panel);
        return;
    }
    const std::string script = source->script;
    // The handler may run after this function returns, so it copies what it needs from the local
    // source; the game manager is held by reference and must outlive the call.
    game.backend().callCloudScript(script, [&game, panel, script, flag = source->flag](const CloudScriptResult& result) {
        game.displayLoadingScreen(Overlay::HIDE, Overlay::TRANSPARENT);
        Log::debug(script + ": " + std::to_string(result.executionTimeSeconds) + " s");
        Utility::showPlayfabLogs(result.logs);
        const auto map = resultMap(result);
        if (!map) {
            showScriptError(game, result);
            return;
        }
        Log::debug(script + " result: " + dumpJson(*map));
        if (!hasStatus(*map)) return;
        game.addOrUpdateFlag(flag, *map);
        game.showPrefab(panel);
    });
}

}  // namespace kav
