/*
 * Builds the game scene's node tree under one Game node and hands the finished parts to the game
 * manager. The popups and overlays fill GameSceneParts as they are built, and GameManager is added
 * last because it takes those parts. The buttons are wired before either manager exists, so they
 * look the managers up through Instance at the moment of the tap.
 */
#include "core/GameScene.h"

#include "core/ErrorPopup.h"
#include "core/FirstScreenPanel.h"
#include "core/GameManager.h"
#include "core/LifecyclePopups.h"
#include "core/LoadingScreen.h"
#include "core/SortingOrders.h"
#include "core/SplashPanel.h"
#include "core/TopBar.h"
#include "online/PlayFabManager.h"
#include "platform/shell/Runtime.h"
#include "platform/ui/Image.h"
#include "platform/ui/Node.h"
#include "platform/ui/Scene.h"

namespace kav {
namespace {

constexpr float kTopBarHeight = 190.0f;

// Buttons of the shared popups act on whichever game manager the scene has now.
GameManager& game() { return *GameManager::Instance; }

void buildPopups(Node& root, GameSceneParts& parts) {
    parts.quitPop = &buildQuitPopup(
        root, [] { game().confirmExit(); }, [] { game().showQuitPop(false); });
    parts.updatePop = &buildUpdatePopup(root, [] { game().updateApp(); });
    parts.existingAccountPop = &buildExistingAccountPopup(
        root, [] { game().retrieveExistingAccount(); }, [] { game().closeExistingAccountPop(); });
    parts.firstScreenPanel = &buildFirstScreenPanel(root);
}

void buildOverlays(Node& root, GameSceneParts& parts) {
    parts.splash = &buildSplashPanel(root);
    parts.splash->sortingOrder = SortingOrders::splash;
    parts.splash->setActive(false);
    parts.loadingScreen = &buildLoadingScreen(root);
    // Found by name: the loading screen has to keep a child called LoadingBar with an Image on it.
    parts.loadingBarImage = parts.loadingScreen->child("LoadingBar")->get<Image>();
    parts.errorPop = &buildErrorPopup(root, [] { PlayFabManager::Instance->retry(); });
}

}  // namespace

void buildGameScene(Runtime& runtime, Scene& scene, const OnlineSettings& online) {
    Node& root = scene.root().addChild("Game");
    root.rect = RectLayout::fill();
    GameSceneParts parts;
    parts.mainPanel = &root.addChild("MainPanel");
    // Leaves the top 190 units to the bar that buildTopBar adds next.
    parts.mainPanel->rect = RectLayout::fill(0, kTopBarHeight, 0, 0);
    parts.topBar = buildTopBar(root);
    buildPopups(root, parts);
    buildOverlays(root, parts);
    root.add<PlayFabManager>(runtime, online);
    root.add<GameManager>(runtime, parts);
}

}  // namespace kav
