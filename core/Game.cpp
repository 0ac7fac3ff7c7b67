#include "core/Game.h"

#include "core/SplashPanel.h"
#include "platform/shell/Runtime.h"

namespace kav {

void installGame(Runtime& runtime) {
    runtime.prefabs().add("SplashPanel", buildSplashPanel);
    runtime.scene().setBuilder(
        [&runtime](Scene& scene) { runtime.prefabs().instantiate("SplashPanel", scene.root()); });
}

}  // namespace kav
