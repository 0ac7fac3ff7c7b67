#include "app/game/Game.h"

#include "app/game/GameScene.h"
#include "core/GamePanel.h"
#include "core/PrefabType.h"
#include "core/TutorialArrow.h"
#include "core/utility/UtilityValues.h"
#include "library/NewLibraryManager.h"
#include "moneygames/InvestmentsManager.h"
#include "online/OnlineSettings.h"
#include "platform/shell/Runtime.h"
#include "progression/LevelRewardPanel.h"
#include "progression/ShopManager.h"
#include "story/StoriesPanel.h"

namespace kav {

void installGame(Runtime& runtime, const OnlineSettings& online, const std::filesystem::path& soundEffects,
                 const std::filesystem::path& splashLogo) {
    Utility::restoreDefaults();
    runtime.prefabs().add(prefabName(PrefabType::LIBRARY), gamePanel(buildLibraryPanel));
    runtime.prefabs().add(prefabName(PrefabType::INVESTMENTS), buildInvestmentsPanel);
    runtime.prefabs().add(prefabName(PrefabType::SHOP), gamePanel(buildShopPanel));
    runtime.prefabs().add(prefabName(PrefabType::STORIES), gamePanel(buildStoriesPanel));
    runtime.prefabs().add("TutorialArrow", buildTutorialArrow);
    runtime.prefabs().add("LevelRewardPanel", gamePanel(buildLevelRewardPanel));
    runtime.scene().setBuilder([&runtime, online, soundEffects, splashLogo](Scene& scene) {
        buildGameScene(runtime, scene, online, soundEffects, splashLogo);
    });
}

}  // namespace kav
