/*
 * Sends a new display name through two backend calls, the second started from the success callback
 * of the first, and updates the player record in step with them.
 */
#include "core/DisplayNameChoice.h"

#include <utility>

#include "core/BackendCalls.h"
#include "core/CloudScriptReply.h"
#include "core/GameManager.h"

namespace kav {

void chooseDisplayName(GameManager& game, const std::string& name, bool showLoading, std::function<void()> chosen) {
    game.backend().UpdateUserTitleDisplayName(
        name,
        [&game, name, chosen = std::move(chosen)] {
            // The callbacks can run after this function has returned, so they hold their own
            // copies of `name` and `chosen`. `game` is held by reference and must outlive both
            // calls.
            game.currentPlayer.displayName = name;
            game.backend().callAsyncCloudScript("persistDisplayNameChoice",
                                                [&game, chosen](const CloudScriptResult& result) {
                                                    if (!result.functionResult) {
                                                        showScriptError(game, result);
                                                        return;
                                                    }
                                                    game.currentPlayer.displayNameChosen = true;
                                                    if (chosen) chosen();
                                                });
        },
        showLoading);
}

}  // namespace kav
