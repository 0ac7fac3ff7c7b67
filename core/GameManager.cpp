/*
 * Takes the game scene from start-up to its first screen and ties the panels, popups and backend
 * results to one player record. awake() prepares the data folder, the ads and the clock mark, then
 * start() sends the login and starts the reporting services. setupHomePage() reduces the record
 * and the preferences to one route, which runHomeRoute() carries out. Backend results go through
 * resultIntake(), while countdowns, chapter archives and covers are left to helper members built
 * on this object's own fields. Entries in genericFlags hand work between steps that can finish in
 * either order.
 */
#include "core/GameManager.h"

#include <utility>

#include "core/BackendCalls.h"
#include "core/ErrorPopup.h"
#include "core/EventManager.h"
#include "core/FirstScreenPanel.h"
#include "core/GameFlags.h"
#include "core/HomePanel.h"
#include "core/LoadingScreen.h"
#include "core/PlayerResultIntake.h"
#include "core/PopupLayout.h"
#include "core/RewardedAdManager.h"
#include "core/utility/PreferenceKeys.h"
#include "core/utility/StorePage.h"
#include "core/utility/UtilityValues.h"
#include "platform/data/Files.h"
#include "platform/log/Log.h"
#include "platform/shell/Runtime.h"
#include "platform/ui/Node.h"
#include "platform/ui/Scene.h"
#include "platform/ui/Text.h"

namespace kav {
namespace {

constexpr int kFrameRateCap = 60;
constexpr float kSuperCompactMatch = 0.7f;
constexpr double kPurchaseReplayDelaySeconds = 1.2;
constexpr double kFirstAdDelaySeconds = 30.0;
// Pause between two looks at the player id while the attribution start-up waits for the login to
// fill it in.
constexpr double kPlayerIdCheckSeconds = 0.2;
constexpr const char* kAccountNotVerified = "The linked account could not be verified. Please sign in again.";

// The panels from which the back button returns to the investments panel instead of asking whether
// to quit.
bool isMiniGame(PrefabType type) {
    return type == PrefabType::CRYPTOMINING || type == PrefabType::REAL_ESTATE || type == PrefabType::SP500 ||
           type == PrefabType::INSTANT_TRADING;
}

}  // namespace

// Static, so the value outlives a game manager that a scene reload replaces.
std::string GameManager::pushToken;

// The scene parts are moved into their base class before any member is built. The default
// initialisers of countdowns_, chapters_ and covers_ depend on that, since chapterFields() and
// coverFields() already use the loading bar there. The services are held by reference and must
// outlive the manager.
GameManager::GameManager(Runtime& runtime, GameSceneParts parts, BackendCalls& backend, InAppPurchases& purchases,
                         RewardedAdManager& ads)
    : SingleInstance(this, "game managers"),
      GameSceneParts(std::move(parts)),
      runtime_(runtime),
      backend_(backend),
      purchases_(purchases),
      ads_(ads) {}

void GameManager::awake() {
    runtime_.frameLoop().setTargetFrameRate(kFrameRateCap);
    // Keep the log to what needs attention; problems with replies and files are warnings and stay in.
    Log::setMinimumLevel(LogLevel::Warning);
    // The window never lets the screen sleep (SDL keeps the screen saver off), so nothing to do for that here.
    classifyScreen();
    ppath = runtime_.dataDirectory() / "persistent";
    // A folder that cannot be made is only logged, and start-up goes on without it.
    if (!makeFolders(ppath)) Log::error("cannot create the game data folder");
    // The ad manager outlives reloads: a later game manager only starts it again when it has not started.
    if (!ads_.isInitialized()) ads_.init();
    // Gives the first resume a real starting point. Left at the clock's epoch, a resume with no
    // pause before it would count decades of absence, empty the timers and force a reload.
    lastTimeMinimize = runtime_.wallClock().utcNow();
}

void GameManager::classifyScreen() {
    Canvas& canvas = scene().canvas();
    // The kav:: is needed because the member function of the same name hides the free one inside
    // this class. displayLoadingScreen(), displayErrorPop() and showFirstScreen() call their free
    // namesakes the same way.
    resolutionType = kav::classifyScreen(canvas.screen.x, canvas.screen.y);
    // Very long screens match between width and height, so the panels keep room at the top and bottom. Square
    // screens need nothing: the canvas already uses the 1440 x 1920 reference they ask for.
    if (resolutionType == ScreenResolutionType::SUPER_COMPACT) canvas.matchWidthOrHeight = kSuperCompactMatch;
}

void GameManager::start() {
    Preferences& preferences = runtime_.preferences();
    // Only a stored value of exactly 1 shows this child; indexes count from zero, so it is the
    // third one.
    trophee->child(2)->setActive(preferences.getInt(Utility::LEADERBOARD_UNLOCKED) == 1);
    splash->setActive(true);
    firebaseInit();
    // Started before the login is sent: with a stored id it does not depend on the login at all,
    // and otherwise it waits until the record has an id.
    startRoutine(initializeMMPs(), "attribution start-up");
    backend_.newLogin();
}

void GameManager::firebaseInit() {
    runtime_.crashReporter().checkDependencies(runtime_.scheduler().mainThread(), [](DependencyStatus status) {
        // The answer may come after a reload: it belongs to whichever game manager is there now.
        if (Instance != nullptr) Instance->onReportingChecked(status);
    });
}

// A stored player id starts the service at once. On a first run the routine polls the record every
// 0.2 s, so an id that arrives 0.5 s in is noticed at about 0.6 s. The loop has no time limit:
// without a login it goes on waiting for as long as the routine runs.
Routine GameManager::initializeMMPs() {
    const Preferences& preferences = runtime_.preferences();
    if (preferences.has(Utility::PLAYFAB_ID)) {
        EventManager::adjustInit(runtime_, preferences.getString(Utility::PLAYFAB_ID));
        co_return;
    }
    while (currentPlayer.id.empty()) co_await Wait::seconds(kPlayerIdCheckSeconds);
    EventManager::adjustInit(runtime_, currentPlayer.id);
}

// One half of a handshake with the login. If the login was first, its id waits in PLAYFAB_USER_ID
// and is used up here; if not, FIREBASE_INITIALIZED is left to say that reporting is ready. When
// reporting is unavailable neither flag is touched, so nothing claims that it started.
void GameManager::onReportingChecked(DependencyStatus status) {
    if (status != DependencyStatus::Available) {
        Log::error("crash reporting and analytics could not start");
        return;
    }
    // Whichever of the login and this check comes second sets the user id.
    if (const auto* playerId = getFlagData(PLAYFAB_USER_ID)) {
        runtime_.crashReporter().setUserId(*playerId);
        runtime_.analytics().setUserId(*playerId);
        // Deleted last, because playerId points into the flag's own entry and would dangle once
        // that entry is erased.
        deleteFlag(PLAYFAB_USER_ID);
    } else {
        addOrUpdateFlag(FIREBASE_INITIALIZED, 1);
    }
}

void GameManager::delayedFirstAdLoading() {
    // The ad manager is passed as a parameter, not captured. The lambda object is gone when this
    // statement ends, while the coroutine resumes 30 s later and can rely only on what its own
    // frame holds; a capture would be read from a dead object.
    startRoutine(
        [](RewardedAdManager& ads) -> Routine {
            co_await Wait::seconds(kFirstAdDelaySeconds);
            ads.loadFirstRewardedAd();
        }(ads_),
        "first rewarded ad");
}

// A back press does not toggle: pressing again with the quit popup open sets it visible once more
// and does not close it.
void GameManager::update() {
    if (!scene().backPressed()) return;
    if (isMiniGame(currentPrefabType))
        showPrefab(PrefabType::INVESTMENTS);
    else
        showQuitPop(true);
}

// The wall clock is used to measure the absence, so a clock changed by the user changes the result
// too.
void GameManager::onApplicationPause(bool paused) {
    const auto now = runtime_.wallClock().utcNow();
    if (paused) {
        lastTimeMinimize = now;
        return;
    }
    const auto away = now - lastTimeMinimize;
    // A clock set back gives nothing to catch up.
    if (away <= decltype(away)::zero()) return;
    // The timers are corrected before the reload is considered, so a short absence that keeps the
    // scene still shows the right time left.
    catchUpTimers(away);
    // The comparison is strict: an absence of exactly INACTIVITY_DELAY seconds keeps the scene as
    // it is.
    if (away > std::chrono::seconds(Utility::INACTIVITY_DELAY)) reload();
}

void GameManager::catchUpTimers(std::chrono::system_clock::duration away) {
    const std::int64_t milliseconds = std::chrono::duration_cast<std::chrono::seconds>(away).count() * 1000;
    for (auto& [name, remaining] : timerSet) remaining -= milliseconds;
}

Routine GameManager::setupHomePage() {
    // This set-up can run more than once, for example after the questionnaire, so the flag keeps
    // the analytics service from being started twice. Without a player id the start is left to a
    // later pass.
    if (!currentPlayer.id.empty() && !devToDevInitialized) {
        devToDevManager.initDev2Dev();
        devToDevInitialized = true;
    }
    // A snapshot taken before the downloads. The route below is chosen from these values, even if
    // the record or the preferences change while the covers load.
    const HomeRouteInputs inputs = homeRouteInputs();
    if (inputs.hasStories) {
        // The story lists are sorted with the chapter start; the covers of the featured stories come first.
        displayLoadingScreen(Overlay::SHOW, Overlay::OPAQUE);
        co_await downloadAllAvailableCoverFeaturedStories();
        co_await downloadAllAvailableCoverStories();
        runtime_.preferences().deleteKey(Utility::SHARED_STORY_NAME_NOT_CHOSEN);
    }
    const HomeRoute route = chooseHomeRoute(inputs);
    runHomeRoute(route);
    // Only these two routes let a waiting purchase run. On the others PURCHASE_ACTION stays set,
    // and a later pass through this set-up can pick it up.
    const bool settledRoute = route.kind == HomeRoute::Kind::Library || route.kind == HomeRoute::Kind::Deeplink;
    if (settledRoute && isFlagOn(PURCHASE_ACTION)) startRoutine(validatePurchaseAtStartup(), "purchase replay");
    enableFooterButtons(true);
    updateFooterBadge();
    // Cleared after the route has run, so the deep link could still read it, and so that a later
    // pass does not follow the same notification again.
    if (Utility::notificationData) Utility::notificationData->clear();
    co_return;
}

// A purchase that arrived before the game was ready is replayed once the home panel stands.
Routine GameManager::validatePurchaseAtStartup() {
    co_await Wait::seconds(kPurchaseReplayDelaySeconds);
    // Looked up after the wait, since the flag may be removed or replaced during it and a pointer
    // fetched earlier could then be stale.
    if (const auto* action = getFlagData(PURCHASE_ACTION)) (*action)();
    // The action lives inside the flag's entry, so the entry is erased only once the call has
    // returned. If the flag had already gone, this does nothing.
    deleteFlag(PURCHASE_ACTION);
}

HomeRouteInputs GameManager::homeRouteInputs() const {
    const Preferences& preferences = runtime_.preferences();
    HomeRouteInputs inputs;
    inputs.hasStories = currentPlayer.storiesState.has_value() && currentPlayer.currentStoryId != std::string();
    inputs.questionnaireSkipped = currentPlayer.playerSex == "skipped";
    inputs.tutorialOngoing = preferences.has(Utility::TUTORIAL_ON_GOING);
    // The default of -1 keeps "no step stored" apart from a stored step 0.
    inputs.onBoardingStep = preferences.getInt(Utility::ON_BOARDING_STEP, -1);
    if (const auto& data = Utility::notificationData) {
        inputs.hasNotificationData = !data->empty();
        // An empty notification counts as no data, and one without an "open_story" entry leaves
        // notificationStory at its default.
        if (auto story = data->find("open_story"); story != data->end()) inputs.notificationStory = story->second;
    }
    return inputs;
}

// The first three branches return with the splash untouched by this method, as the screens they
// lead to are still part of start-up. The tutorial and library routes take down both the splash
// and the loading overlay before they open anything.
void GameManager::runHomeRoute(const HomeRoute& route) {
    using Kind = HomeRoute::Kind;
    if (route.kind == Kind::Deeplink) {
        checkDeeplink();
        return;
    }
    if (route.kind == Kind::FirstChapter || route.kind == Kind::Questionnaire) {
        // The questionnaire's answer leads on: into the first chapter, or on a second asking to this routing again.
        showPrefab(PrefabType::WELCOME_PAGE);
        return;
    }
    if (route.kind == Kind::FirstStoryDeeplink) {
        enforceFirstStoryViaDeeplink(route.storyId);
        return;
    }
    hideSplash();
    displayLoadingScreen(Overlay::HIDE, Overlay::TRANSPARENT);
    if (route.kind == Kind::TutorialChapter) {
        // Still before the tutorial's library steps: back into the onboarding chapter.
        startRoutine(startChapter(true, true), "onboarding chapter");
        return;
    }
    footerClick(0);
    showPrefab(PrefabType::LIBRARY);
    // The test asks whether an index is present, not whether it is nonzero, so the footer's child
    // 0 can get the arrow too.
    if (route.arrowFooterChild)
        enforceClickToContinue(*footer->child(static_cast<std::size_t>(*route.arrowFooterChild)), false, 207);
}

void GameManager::reload() {
    // Put up first so that the old scene is covered while it is replaced.
    displayLoadingScreen(Overlay::SHOW, Overlay::OPAQUE);
    scene().reload();
}

// Builds a new intake for each result, and the callers use it as a temporary. Its callbacks
// capture this manager, so an intake must not be kept beyond the manager's life.
PlayerResultIntake GameManager::resultIntake() {
    return {runtime_,
            {.player = currentPlayer, .loginCompleted = loginCompleted, .flags = genericFlags},
            *this,
            {.startTicketCountdown = [this] { startTicketCountdown(); },
             .setTicketRecharge = [this](std::int64_t milliseconds) { setTicketRecharge(milliseconds); },
             .showTicketTimer = [this](bool show) { showTicketTimer(show); },
             .countDownChestRewardTimer = [this](std::int64_t start) { countDownChestRewardTimer(start); },
             .launchDailyTimer = [this](std::int64_t midnight) { launchDailyTimer(midnight); },
             .launchStarterPackTimer = [this](std::int64_t expiration) { launchStarterPackTimer(expiration); },
             .launchFeaturedPackTimer = [this](std::int64_t expiration) { launchFeaturedPackTimer(expiration); },
             .showStarterpackPop =
                 [this](std::int64_t remaining) { showStarterpackPop(shopData.startePackItems, remaining); },
             .showFeaturedPackPop = [this](std::int64_t remaining) { showFeaturedPackPop(remaining); },
             .updateFooterBadge = [this] { updateFooterBadge(); },
             .refreshNewContentMarks = [this] { refreshNewContentMarks(); },
             .deleteOldChapterFolders = [this] { deleteOldChapterFolders(false); },
             .showMessage = [this](MessageInfo message) { showMessage(std::move(message)); },
             .showGoalValidation = [this] { showGoalValidation(); }}};
}

bool GameManager::getPlayerDataFromServer(const Json& resultMap, const std::string& id) {
    return resultIntake().getPlayerDataFromServer(resultMap, id);
}

void GameManager::updatevirtualCurrencies(const Json& virtualCurrencies, const Json* virtualCurrencyRechargeTimes) {
    resultIntake().updatevirtualCurrencies(virtualCurrencies, virtualCurrencyRechargeTimes);
}

void GameManager::updateTicketInfo(const Json& resultMap) { resultIntake().updateTicketInfo(resultMap); }

void GameManager::updateSubstractedResourceInfo(std::string_view currency, const Json& resultMap) {
    resultIntake().updateSubstractedResourceInfo(currency, resultMap);
}

// Only presence counts: a flag that holds false or 0 is still on until deleteFlag() removes it.
bool GameManager::isFlagOn(FlagName key) const { return genericFlags.contains(key.name); }

// The pointer leads into the flag map and is good only until that flag is deleted. getFlagData()
// casts what it finds, and gives null for an absent flag as well as for a value of another type
// than the key's.
const std::any* GameManager::flagEntry(FlagName key) const {
    const auto flag = genericFlags.find(key.name);
    return flag == genericFlags.end() ? nullptr : &flag->second;
}

// Returns whether there was something to delete. An absent flag is no error, which lets
// validatePurchaseAtStartup() delete without asking first.
bool GameManager::deleteFlag(FlagName key) {
    const auto flag = genericFlags.find(key.name);
    if (flag == genericFlags.end()) return false;
    genericFlags.erase(flag);
    return true;
}

void GameManager::startTicketCountdown() { startRoutine(countdowns_.reduceTimer(), "ticket countdown"); }

void GameManager::setTicketRecharge(std::int64_t milliseconds) { countdowns_.setTicketRecharge(milliseconds); }

void GameManager::showTicketTimer(bool show) { ticketTimerContainer->setActive(show); }

void GameManager::countDownChestRewardTimer(std::int64_t countDownStartValue) {
    countdowns_.countDownChestRewardTimer(countDownStartValue);
}

void GameManager::launchDailyTimer(std::int64_t midnightTime) {
    startRoutine(countdowns_.launchDailyTimer(midnightTime), "daily countdown");
}

void GameManager::launchStarterPackTimer(std::int64_t starterPackExpirationTime) {
    startRoutine(countdowns_.launchStarterPackTimer(starterPackExpirationTime), "starter pack countdown");
}

void GameManager::launchFeaturedPackTimer(std::int64_t featuredPackExpirationTime) {
    startRoutine(countdowns_.launchFeaturedPackTimer(featuredPackExpirationTime), "featured pack countdown");
}

void GameManager::askTicketInfo() { backend_.getTicketInfo(); }

// Not a coroutine itself: it passes on the routine that chapters_ creates, for the caller to await
// or start. That routine belongs to a member of this manager, so it must not run on after the
// manager is gone. The other download, unpacking and progress forwarders below work the same way.
Routine GameManager::DownloadStoryFile(std::string fileName, std::string link, std::string chapterFolderName) {
    return chapters_.DownloadStoryFile(std::move(fileName), std::move(link), std::move(chapterFolderName));
}

Routine GameManager::decompressChapter(std::string chapterName, std::string chapterFolderName, bool goToStoryScene) {
    return chapters_.decompressChapter(std::move(chapterName), std::move(chapterFolderName), goToStoryScene);
}

// Runs while countdowns_ is being initialised, before the members declared after it exist. That is
// why it only stores callbacks that capture this pointer; they must not be called until
// construction is complete.
TimerCountdowns::Calls GameManager::countdownCalls() {
    return {.askTicketInfo = [this] { askTicketInfo(); },
            .chestReady =
                [this] {
                    // The flag is for a library panel opened later, and the direct call is for one
                    // already on screen. With another panel shown, shownPanel() gives null and
                    // only the flag remains.
                    addOrUpdateFlag(CHEST_READY, true);
                    if (HomePanel* library = shownPanel(PrefabType::LIBRARY)) library->chestReady();
                },
            .shownPanel = [this] { return shownPanel(); },
            .unlockFeaturedPack = [this] { unlockFeaturedPack(); }};
}

// Also called during construction, from the initialiser of chapters_. It may use only scene parts
// and fields declared before that member; moving one of these fields below chapters_ in the class
// would hand over an object not yet built.
ChapterContent::Fields GameManager::chapterFields() {
    return {.folder = ppath,
            .downloadDone = dwnldDone,
            .onboardingFinished = onBoardingFinsihed,
            .loadingBar = loadingBarImage};
}

ChapterContent::Calls GameManager::chapterCalls() {
    return {.showNoNetwork =
                [this] {
                    displayErrorPop(ErrorPop::SHOW, "NO NETWORK CONNECTION DETECTED", ErrorPop::NO_RETRY,
                                    ErrorPop::NO_DYNAMIC_RETRY);
                },
            .unpacked =
                [this](bool openStory) {
                    // The splash goes in both cases; with openStory false the current panel is
                    // left as it is.
                    hideSplash();
                    if (openStory) showPrefab(PrefabType::STORIES);
                }};
}

// The covers get the same download flag and loading bar as the chapter archives. dwnldDone
// therefore speaks only for the latest download of either kind, and two running together would
// overwrite each other's state.
StoryCovers::Fields GameManager::coverFields() {
    return {.folder = ppath,
            .downloadDone = dwnldDone,
            .loadingBar = loadingBarImage,
            .player = currentPlayer,
            .shownPanel = currentPrefabType,
            .continuePlaying = continuePlayingStories,
            .newStories = newStories,
            .completed = completedPlayingStories,
            .waitingForContent = waitForContentStories,
            .availableCovers = storyAvailableCovers,
            .featuredCovers = storyFeaturedCovers,
            .coversLoadedOnDemand = storyCoverOnDownload};
}

std::string GameManager::dateToString(const std::string& fileName) { return chapters_.dateToString(fileName); }

void GameManager::deleteOldChapterFolders(bool deleteAllFiles) { chapters_.deleteOldChapterFolders(deleteAllFiles); }

Routine GameManager::showProgress(std::shared_ptr<const ChapterContent::Progress> progress, int type, int downloadIndex,
                                  int downloadTotal) {
    return chapters_.showProgress(std::move(progress), type, downloadIndex, downloadTotal);
}

Routine GameManager::DownloadStoryCoverImage(std::string fileName, std::string link, std::string chapterFolderName,
                                             std::string coverType, int downloadIndex, int downloadTotal,
                                             bool failOnError) {
    return covers_.DownloadStoryCoverImage(std::move(fileName), std::move(link), std::move(chapterFolderName),
                                           std::move(coverType), downloadIndex, downloadTotal, failOnError);
}

Routine GameManager::downloadAllAvailableCoverStories() { return covers_.downloadAllAvailableCoverStories(); }

Routine GameManager::downloadSingleAvailableCoverStory(StoryState storyState) {
    return covers_.downloadSingleAvailableCoverStory(std::move(storyState));
}

Routine GameManager::downloadLazyAvailableCoverStory(StoryState storyState, std::function<void()> action) {
    return covers_.downloadLazyAvailableCoverStory(std::move(storyState), std::move(action));
}

Routine GameManager::downloadAllAvailableCoverFeaturedStories() {
    return covers_.downloadAllAvailableCoverFeaturedStories();
}

void GameManager::displayLoadingScreen(bool show, bool transparent) {
    kav::displayLoadingScreen(*loadingScreen, *loadingBarImage, show, transparent);
}

void GameManager::displayErrorPop(bool val, std::string_view mainText, bool showRetryButton,
                                  bool showDynamicRetryButton, std::function<void()> action) {
    kav::displayErrorPop(*errorPop, val, mainText, showRetryButton, showDynamicRetryButton, std::move(action));
}

void GameManager::hideSplash() { splash->setActive(false); }

void GameManager::showQuitPop(bool val) { quitPop->setActive(val); }

// The questionnaire is a first screen, though the splash stands behind it.
bool GameManager::starting() const {
    // The splash node is itself the record of start-up: once hideSplash() has run this is false,
    // and the error and quit popups close without leading to one another.
    return splash->activeSelf() && currentPrefabType != PrefabType::WELCOME_PAGE;
}

void GameManager::stayInGame() {
    // Hidden before the start-up check, so the quit popup is gone when the error popup comes back
    // with the text it last showed.
    showQuitPop(false);
    if (!starting()) return;
    // Nothing to stay in without a player: the error comes back with its retry, which starts over when the
    // failed call cannot be sent again.
    displayErrorPop(ErrorPop::SHOW, popupMessage(*errorPop).text, ErrorPop::RETRY, ErrorPop::NO_DYNAMIC_RETRY);
}

// During start-up this forms a loop with stayInGame(): OK on the error asks whether to quit, and
// Stay brings the error back with a retry button. The player leaves it by retrying or quitting,
// never by landing in a game without a player.
void GameManager::errorPopClosed() {
    displayLoadingScreen(Overlay::HIDE, Overlay::TRANSPARENT);
    if (starting()) showQuitPop(true);
}

void GameManager::confirmExit() { runtime_.quit(); }

void GameManager::showUpdatePop() { updatePop->setActive(true); }

void GameManager::updateApp() {
    // The store page is requested before quitting, as the request needs the runtime still running.
    runtime_.openWebPage(Utility::storePage(Utility::APP_PACKAGE_ID));
    runtime_.quit();
}

void GameManager::showExistingAccountPop() { existingAccountPop->setActive(true); }

void GameManager::retrieveExistingAccount() {
    // An account is adopted only from a completed platform sign-in, never from a bare player id: without one,
    // nothing changes.
    existingAccountPop->setActive(false);
    // Logged as a warning so that it passes the minimum level set in awake().
    Log::warning("account restore refused: no verified platform sign-in");
    displayErrorPop(ErrorPop::SHOW, kAccountNotVerified, ErrorPop::NO_RETRY, ErrorPop::NO_DYNAMIC_RETRY);
}

void GameManager::closeExistingAccountPop() {
    existingAccountPop->setActive(false);
    Preferences& preferences = runtime_.preferences();
    // All three preference changes come before the reload, so they are in place when the next game
    // manager starts.
    preferences.setInt(Utility::EXISTING_ACCOUNT_ALREADY_CHECKED, 1);
    preferences.setInt(Utility::HAS_ANOTHER_LINKED_ACCOUNT, 1);
    preferences.deleteKey(Utility::LOGIN_WITH_GOOGLE);
    reload();
}

void GameManager::showFirstScreen() { kav::showFirstScreen(*firstScreenPanel); }

}  // namespace kav
