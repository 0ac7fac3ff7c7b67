#include "core/Game.h"

#include "core/GameScene.h"
#include "core/utility/UtilityValues.h"
#include "library/NewLibraryManager.h"
#include "platform/shell/Runtime.h"

namespace kav {

void installGame(Runtime& runtime) {
    Utility::restoreDefaults();
    runtime.prefabs().add("LibraryPanel", buildLibraryPanel);
    runtime.scene().setBuilder([&runtime](Scene& scene) { buildGameScene(runtime, scene); });
}

}  // namespace kav
