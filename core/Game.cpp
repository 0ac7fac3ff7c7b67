/*
 * Prepares the runtime for the game: defaults are restored first, then the library prefab and the
 * scene builder are registered.
 */
#include "core/Game.h"

#include "core/GameScene.h"
#include "core/utility/UtilityValues.h"
#include "library/NewLibraryManager.h"
#include "online/OnlineSettings.h"
#include "platform/shell/Runtime.h"

namespace kav {

void installGame(Runtime& runtime, const OnlineSettings& online) {
    Utility::restoreDefaults();
    runtime.prefabs().add("LibraryPanel", buildLibraryPanel);
    // `online` is copied, since the builder outlives this call; `runtime` is held by reference.
    runtime.scene().setBuilder([&runtime, online](Scene& scene) { buildGameScene(runtime, scene, online); });
}

}  // namespace kav
