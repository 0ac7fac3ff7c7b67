/*
 * Builds the game's nodes under one "Game" node and connects the managers that run them. The
 * visible parts come first and their addresses are gathered in GameSceneParts, which the game
 * manager receives when it is made; whatever needs the manager is built, or handed it, afterwards.
 * The button handlers set here look the manager up when pressed, so the buttons can exist before
 * it does. The ad manager alone sits outside the "Game" node, on a node that survives a reload of
 * the scene.
 */
#include "app/game/GameScene.h"

#include "core/ErrorPopup.h"
#include "core/FirstScreenPanel.h"
#include "core/GameManager.h"
#include "core/GoalBanner.h"
#include "core/InfoManager.h"
#include "core/LifecyclePopups.h"
#include "core/LoadingScreen.h"
#include "core/MessageManager.h"
#include "core/MessagePopup.h"
#include "core/SettingsPanel.h"
#include "core/SortingOrders.h"
#include "core/SoundEffectFiles.h"
#include "core/SoundManager.h"
#include "core/SpecialPopManager.h"
#include "core/SplashPanel.h"
#include "core/TopBar.h"
#include "online/IAPManager.h"
#include "online/IronSourceManager.h"
#include "online/MaxManager.h"
#include "online/NotificationManager.h"
#include "online/PlayFabManager.h"
#include "platform/shell/Runtime.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Node.h"
#include "platform/ui/Scene.h"
#include "progression/ChangeNameManager.h"
#include "progression/LoyaltyRewardManager.h"
#include "progression/MissingResourcesManager.h"
#include "progression/OnBoardingManager.h"
#include "progression/RateUsManager.h"

namespace kav {
namespace {

// Buttons of the shared popups act on whichever game manager the scene has now.
GameManager& game() { return *GameManager::Instance; }

// Blocks the whole screen while the tutorial points at one control, which is lifted above it.
Node& buildInputBlocker(Node& root) {
    Node& blocker = root.addChild("InputBlocker");
    blocker.rect = RectLayout::fill();
    blocker.sortingOrder = SortingOrders::inputBlocker;
    blocker.add<Image>(Color::rgb(0x000000, 128));
    // Starts switched off: while active it covers the whole screen and would keep input from the
    // controls sorted below it.
    blocker.setActive(false);
    return blocker;
}

void bindTopBarButtons(const TopBar& bar) {
    bar.gemsPlus->add<Button>([] { game().unpressGemsButton(); });
    bar.ticketsPlus->add<Button>([] { game().unPressTicketsButton(); });
    // The tip is found by position, as the second child (index 1), so changing the order in which
    // buildTopBar adds the children would bind these handlers to another node.
    Node& tip = *bar.trophee->child(1);
    // The captured reference names the node itself, not a local of this function, so it holds as
    // long as the node does.
    bar.trophee->add<Button>([&tip] { game().showLeaderboards(tip); });
    tip.add<Button>([&tip] { game().hideTip(tip); });
}

void buildPopups(Node& root, GameSceneParts& parts) {
    // The nodes belong to the tree under `root`; `parts` keeps only their addresses, which are
    // good as long as that tree is.
    parts.quitPop = &buildQuitPopup(
        root, [] { game().confirmExit(); }, [] { game().stayInGame(); });
    parts.updatePop = &buildUpdatePopup(root, [] { game().updateApp(); });
    parts.existingAccountPop = &buildExistingAccountPopup(
        root, [] { game().retrieveExistingAccount(); }, [] { game().closeExistingAccountPop(); });
    parts.firstScreenPanel = &buildFirstScreenPanel(root);
}

void buildOverlays(Node& root, GameSceneParts& parts, const std::filesystem::path& splashLogo) {
    parts.splash = &buildSplashPanel(root, splashLogo);
    parts.splash->sortingOrder = SortingOrders::splash;
    parts.splash->setActive(false);
    parts.loadingScreen = &buildLoadingScreen(root);
    // Found by its name, so the child has to go on being called "LoadingBar" in buildLoadingScreen
    // and to carry an Image.
    parts.loadingBarImage = parts.loadingScreen->child("LoadingBar")->get<Image>();
    // Retry goes to the backend manager through its Instance, read at the press, because that
    // manager is made only after this popup.
    parts.errorPop = &buildErrorPopup(
        root, [] { PlayFabManager::Instance->retry(); }, [] { game().errorPopClosed(); });
}

// The ad manager made with the first scene stays for the later ones.
MaxManager& adManager(Runtime& runtime, Scene& scene, const OnlineSettings& online) {
    // A later scene gets the manager of the first one, still with the ad settings that it was made
    // with; the `online.ads` passed this time is not read.
    if (MaxManager::Instance != nullptr) return *MaxManager::Instance;
    Node& node = scene.root().addChild("MaxManager");
    // Without this flag the node would go with the scene, and the ad manager with it. It hangs
    // directly under the scene's root because the "Game" node is built anew for each scene.
    node.surviveReload = true;
    return node.add<MaxManager>(runtime, online.ads);
}

}  // namespace

void buildGameScene(Runtime& runtime, Scene& scene, const OnlineSettings& online,
                    const std::filesystem::path& soundEffects, const std::filesystem::path& splashLogo) {
    Node& root = scene.root().addChild("Game");
    root.rect = RectLayout::fill();
    GameSceneParts parts;
    parts.mainPanel = &root.addChild("MainPanel");
    // Leaves the height of the top bar and of the footer free, so a panel placed here does not run
    // under them.
    parts.mainPanel->rect = RectLayout::fill(0, TopBar::height, 0, Footer::height);
    // TopBar and Footer are bases of GameSceneParts. Assigning through a reference to the base
    // fills just that share of `parts` and leaves the pointers set elsewhere alone.
    static_cast<TopBar&>(parts) = buildTopBar(root);
    bindTopBarButtons(parts);
    static_cast<Footer&>(parts) = buildFooter(
        root, [](int tab) { game().goToMenu(tab); }, [](Node& tip) { game().hideTip(tip); });
    parts.inputBlocker = &buildInputBlocker(root);
    buildPopups(root, parts);
    parts.messageObject = &buildMessagePopup(root, runtime);
    parts.goalAchievedContainer = &buildGoalBanner(root);
    buildOverlays(root, parts, splashLogo);
    auto& missingResources = *buildMissingResourcesPopup(root).get<MissingResourcesManager>();
    parts.missingResourcesManager = &missingResources;
    parts.loyaltyRewardPanel = &buildLoyaltyRewardPanel(root);
    parts.specialPop = buildSpecialPop(root).get<SpecialPopManager>();
    RateUsManager& rateUs = buildRateUsPopup(root);
    parts.rateUsPopup = &rateUs;
    // The backend manager has to come before the purchases and the game manager, since both take a
    // reference to it when they are made.
    PlayFabManager& backend = root.add<PlayFabManager>(runtime, online);
    IAPManager& purchases = root.add<IAPManager>(runtime, backend);
    root.add<IronSourceManager>();
    GameManager& manager =
        root.add<GameManager>(runtime, parts, backend, purchases, adManager(runtime, scene, online));
    root.add<NotificationManager>(runtime, manager);
    // Made before the game manager, they are handed it once it is there.
    backend.setGameManager(manager);
    purchases.setGameManager(manager);
    // These parts need a finished game manager to be built, so they cannot travel in `parts`,
    // which its constructor has already received; they are set on the manager directly.
    manager.settingsPanel = &buildSettingsPanel(root, runtime, manager, backend, KAV_APP_VERSION);
    manager.infoBubble = &buildInfoBubble(root, manager, runtime.preferences(), runtime.wallClock(), true);
    manager.changeNamePopup = buildChangeNamePopup(root, manager).get<ChangeNameManager>();
    manager.onBoardingPrefab = buildOnBoardingOverlay(root, manager).get<OnBoardingManager>();
    // The popups and the manager need each other: the manager was made with their addresses, so
    // they existed first and learn of it only now.
    parts.messageObject->setGameManager(manager);
    missingResources.setWallet(Wallet(manager));
    parts.loyaltyRewardPanel->get<LoyaltyRewardManager>()->setGameManager(manager);
    parts.specialPop->setGameManager(manager);
    rateUs.setGameManager(manager);
    SoundManager& sound = root.add<SoundManager>(runtime);
    sound.AppLoaded = true;
    sound.SoundFXClips = loadSoundEffects(runtime.audio(), soundEffects);
}

}  // namespace kav
