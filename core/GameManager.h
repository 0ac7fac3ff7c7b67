#pragma once

#include <any>
#include <chrono>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/ChapterContent.h"
#include "core/ChestType.h"
#include "core/CloudScriptCallInfo.h"
#include "core/DevToDevManager.h"
#include "core/ErrorPopup.h"
#include "core/FlagKey.h"
#include "core/GameSceneParts.h"
#include "core/HomeRoute.h"
#include "core/LoadingScreen.h"
#include "core/MessageInfo.h"
#include "core/PrefabType.h"
#include "core/ResourceType.h"
#include "core/ScreenResolutionType.h"
#include "core/StoryCovers.h"
#include "core/TimerCountdowns.h"
#include "core/player/CardReward.h"
#include "core/player/CardsDataStorage.h"
#include "core/player/MyAchievement.h"
#include "core/player/MyCardInfo.h"
#include "core/player/PlayerBean.h"
#include "core/player/ShopData.h"
#include "core/player/StoryChapterInfoProgress.h"
#include "core/player/StoryReward.h"
#include "platform/data/Json.h"
#include "platform/data/OrderedMap.h"
#include "platform/media/Tween.h"
#include "platform/sched/TaskHandle.h"
#include "platform/services/CrashReporter.h"
#include "platform/ui/Behaviour.h"
#include "platform/ui/SingleInstance.h"

namespace kav {

class BackendCalls;
class ChestRewardDisplay;
class HomePanel;
class InAppPurchases;
class RewardedAdManager;
class JsonBinder;
class PlayerResultIntake;
class Node;
class Runtime;
class Text;

// The one central object of the game scene: the player record, the timers and flags, the top bar, the main
// panel and the shared popups. It never decides the player's state: the backend's results fill the record.
class GameManager : public Behaviour, public SingleInstance<GameManager>, public GameSceneParts {
public:
    static std::string pushToken;

    // `backend` is the client the game manager calls for logins, tickets and cloud scripts; `purchases` the store;
    // `ads` the rewarded ads.
    GameManager(Runtime& runtime, GameSceneParts parts, BackendCalls& backend, InAppPurchases& purchases,
                RewardedAdManager& ads);

    // Creation, first frame, every frame, pause and resume.
    void awake() override;
    void start() override;
    void update() override;
    void onApplicationPause(bool paused) override;

    // Post-login set-up and the choice of the first screen.
    Routine setupHomePage();
    void reload();

    // The player record from a "getPlayer" or "postCreationService" result, and the balances of smaller ones.
    // False when the result was malformed: what could be read was kept, and the caller refuses the rest.
    bool getPlayerDataFromServer(const Json& resultMap, const std::string& id);
    void updatevirtualCurrencies(const Json& virtualCurrencies, const Json* virtualCurrencyRechargeTimes);
    void updateTicketInfo(const Json& resultMap);
    void updateSubstractedResourceInfo(std::string_view currency, const Json& resultMap);

    // The generic flags: deferred work handed from one panel to the next (core/GameFlags.h names them). A flag is
    // on when present; its key says the one type it holds.
    template <class T>
    void addOrUpdateFlag(FlagKey<T> key, std::type_identity_t<T> value) {
        setFlag(genericFlags, key, std::move(value));
    }
    bool isFlagOn(FlagName key) const;
    template <class T>
    const T* getFlagData(FlagKey<T> key) const {
        const std::any* value = flagEntry(key);
        return value ? std::any_cast<T>(value) : nullptr;
    }
    bool deleteFlag(FlagName key);

    // The countdowns of the timer map.
    void startTicketCountdown();
    void setTicketRecharge(std::int64_t milliseconds);
    void showTicketTimer(bool show);
    void countDownChestRewardTimer(std::int64_t countDownStartValue);
    void launchDailyTimer(std::int64_t midnightTime);
    void launchStarterPackTimer(std::int64_t starterPackExpirationTime);
    void launchFeaturedPackTimer(std::int64_t featuredPackExpirationTime);
    // The ticket countdown ran out: the backend says how many tickets there are now.
    void askTicketInfo();

    // Spending and gains: the record changes now, the top-bar counter counts to it.
    void consumeResources(ResourceType type, std::int64_t value);
    void goToStore(int category);
    void updateFooterBadge();

    void displayLoadingScreen(bool show, bool transparent);
    void displayErrorPop(bool val, std::string_view mainText, bool showRetryButton, bool showDynamicRetryButton,
                         std::function<void()> action = {});
    // Queues a reward popup; the popups show one at a time, in order.
    void showMessage(MessageInfo info);
    // The shown popup has closed and its rewards have landed: the queue goes on.
    void messageClosed();
    void hideSplash();

    // Panels, the footer and the top bar.
    void showPrefab(PrefabType type);
    Routine showPrefabCoroutine(PrefabType prefab);
    void goToMenu(int menuIndex);
    // The footer's last tab: the settings panel over the home panel.
    void goTosettings();
    void footerClick(int index);
    void enableFooterButtons(bool active);
    void displayTip(Node& gObject, const std::optional<std::string>& text);
    void hideTip(Node& gObject);
    // The top bar's leaderboard button; `infoBox` is its tip.
    void showLeaderboards(Node& infoBox);
    // The change-name popup; `action` runs once the backend has taken the display name the player chose.
    void showChangeNamePopup(std::function<void()> action);
    void displayHudForStory(bool show);
    void displayFooter(bool show);
    void unpressGemsButton();
    void unPressTicketsButton();
    void showTicketInfoContainer();
    void showSocialPointContainer();
    void hideSocialPointTicketInfo();
    void updateGoalNotification();
    void updateInvestmentBadge();
    void updateShopBadge();
    void updateCollectiblesBadge();
    void updateLibraryBadge();

    // The spending gate: the caller awaits it, then reads missingResourcesManager->success.
    Routine showMissingResources(std::int32_t cashValue, std::int32_t ticketValue, bool sub, bool subGems);
    Routine showMissingResources(std::int64_t cashValue, std::int32_t ticketValue, bool sub, bool subGems);
    // A chapter's price through the gate: a ticket, or its gems when none is left. True when it was paid.
    ValueRoutine<bool> payForChapter();

    // Chapter archives in the data directory.
    Routine DownloadStoryFile(std::string fileName, std::string link, std::string chapterFolderName);
    Routine decompressChapter(std::string chapterName, std::string chapterFolderName, bool goToStoryScene);
    std::string dateToString(const std::string& fileName);
    void deleteOldChapterFolders(bool deleteAllFiles);
    Routine showProgress(std::shared_ptr<const ChapterContent::Progress> progress, int type, int downloadIndex,
                         int downloadTotal);

    // The four story lists of the library, rebuilt from the player record.
    void classifyAllStories();
    Routine downloadCoversFromStory(std::function<void()> action);
    Routine downloadLibraryAsync();
    // Runs a refresh of the lists and covers (downloadLibraryAsync, downloadCoversFromStory) beside the game; the
    // library opens once every one running has ended.
    void startLibraryDownload(Routine download);
    // The library refresh (downloadLibraryAsync) of stories still on their way: it starts once `answered` holds.
    void downloadLibrary(std::shared_ptr<const bool> answered);
    bool libraryDownloading() const;
    // The new-content marks of the player's stories (Utility's markNewStories and checkNewStoriesContent).
    void refreshNewContentMarks();
    // A new player's first run: the onboarding chapter, then the library.
    void proceedTofirstScenario();
    Routine proceedTofirstScenarioAsync();
    void enforceFirstStoryViaDeeplink(const std::string& storyId);
    // Opens a chapter, downloading and unpacking it first when it is not on the device; `first` is the onboarding.
    Routine startChapter(bool first, bool showLoading);

    // Story covers and featured pictures.
    Routine DownloadStoryCoverImage(std::string fileName, std::string link, std::string chapterFolderName,
                                    std::string coverType, int downloadIndex, int downloadTotal, bool failOnError);
    Routine downloadAllAvailableCoverStories();
    Routine downloadSingleAvailableCoverStory(StoryState storyState);
    Routine downloadLazyAvailableCoverStory(StoryState storyState, std::function<void()> action);
    Routine downloadAllAvailableCoverFeaturedStories();

    // Level-ups, reached goals and the push notification's reward.
    // Opens the level-up panel for the record's level; its taps rewrite the top bar's level and close it.
    void showLevelupScreen();
    void playLevelUpSound();
    // The reached-goal banner for 2 s, then `action` when given.
    void showGoalValidation(std::function<void()> action = {});
    // Asks the backend for the gems a push notification promised and shows them as the welcome reward.
    void getPushNotificationRewards();
    // The tutorial's narrator speaks `lines`, one a tap, then `afterLines` runs.
    void showTheMan(std::vector<std::string> lines, std::function<void()> afterLines);
    std::string levelRewardPrefab = "LevelRewardPanel";

    // Rewards through the animated chest screen: a chest of amounts and a card, the free chest from the
    // backend, and the day's loyalty reward with its card reward object (null or empty for none).
    void showChestRewardDisplay(std::int32_t cash, std::int32_t gems, std::int32_t ticket, std::optional<CardInfo> card,
                                std::int32_t socialPoints, ChestType type, std::int32_t chCompleted);
    // A bought pack on the same screen, as a bag; note the order of the amounts.
    void showShopBag(std::int32_t gems, std::int32_t cash, std::int32_t ticket, std::optional<CardInfo> card,
                     std::int32_t socialPoints);
    void getChestReward();
    void showLoyaltyRewards(std::int32_t cash, std::int32_t gems, std::int32_t tickets, const Json& cardMap);
    // A card reward object read, its level-up's unlocks counted into the badges and left as flags.
    CardReward takeCardReward(const Json& cardMap);
    // A level-up's unlocked cards counted into the badges and "newCardsUnlocked", its follow-ups as "levelupData".
    void takeLevelUpUnlocks(const CardReward& reward);

    // The card catalogue and the goals, loaded from the backend before their panels open.
    void getAllCards();
    void getAllAchievements(bool transparent);

    // The pack offers: their unlocks on the backend and the offer popup (`remainingSeconds` in milliseconds).
    void unlockStarterpack();
    void unlockFeaturedPack();
    void showStarterpackPop(const std::vector<ShopItem>& packs, std::int64_t remainingSeconds);
    void showFeaturedPackPop(std::int64_t remainingSeconds);
    // The unlocks a level-up's "levelupData" asks for, once; the offer the loyalty chest held back.
    void unlockLevelupPacks();
    void showHeldBackOffer();
    // After a chapter: whether to ask the player to rate the game.
    void checkRatingPopup(std::int32_t chapterCompletedCounter);
    // Shows the rate-us popup (and sets it up) or hides it.
    void setRateUsPopupVisiblity(bool show);

    // Deep links and tutorial guidance.
    void checkDeeplink();
    void enforceClickToContinue(Node& parent, bool keepTheLock, float positionY);
    void blockInput(bool show, bool transparent);
    // Ends every guidance still pointing at a control: arrows gone, controls back in their layers, blocker down.
    void endGuidance();
    // The shared help bubble with `msg` at `width` x `height`; the bubble decides whether it shows.
    void showInfoBubble(const std::string& msg, const std::string& infoName, float width, float height);

    // Lifecycle popups, bound to their buttons.
    void showQuitPop(bool val);
    // The quit popup's Stay: the game goes on, and one that could not start offers its retry again.
    void stayInGame();
    // The error popup's OK: what it reported has ended the wait; a game that could not start asks whether to quit.
    void errorPopClosed();
    void confirmExit();
    void showUpdatePop();
    void updateApp();
    void showExistingAccountPop();
    void retrieveExistingAccount();
    void closeExistingAccountPop();
    void showFirstScreen();
    // Starts crash reporting and analytics; their user id is set once both they and the login are ready.
    void firebaseInit();
    // Starts the attribution service once the player's backend id is known.
    Routine initializeMMPs();

    Runtime& runtime() { return runtime_; }
    // The backend client, for the panels that call cloud scripts of their own.
    BackendCalls& backend() { return backend_; }
    // The store's prices and purchases, for the shop and the offer popup.
    InAppPurchases& inAppPurchases() { return purchases_; }
    // The rewarded ads: whether one is ready, and showing it.
    RewardedAdManager& maxManager() { return ads_; }
    // The first rewarded ad loads 30 s after the ad service has started.
    void delayedFirstAdLoading();
    // The behaviour on top of the main panel shown now; null when none is shown or it is no home panel.
    HomePanel* shownPanel() const;
    // The same, only while that panel is the one shown.
    HomePanel* shownPanel(PrefabType type) const;

    // Fields other parts of the game read and write, beside the scene parts the manager is made of.
    std::string userId;
    Node* currentPrefab = nullptr;
    PrefabType currentPrefabType = PrefabType::NONE;
    PlayerBean currentPlayer;
    bool loginCompleted = false;
    DevToDevManager devToDevManager{*this};
    bool devToDevInitialized = false;  // the analytics service was started in this run
    std::deque<MessageInfo> messageQueue;
    bool anyShowingMessage = false;
    GenericFlags genericFlags;
    CloudScriptCallInfo lastCall;  // the latest cloud-script call
    bool dwnldDone = false;        // the latest download has ended
    std::filesystem::path ppath;
    std::string currentChapterName;
    std::chrono::system_clock::time_point lastTimeMinimize;
    ScreenResolutionType resolutionType = ScreenResolutionType::NORMAL;
    std::map<std::string, std::int64_t, std::less<>> timerSet;
    // No onboarding narration is running; the chapter unpack waits for it.
    bool onBoardingFinsihed = true;
    std::map<std::string, int> newStoriesNotf;
    std::map<std::string, BackGroundInfo> storyAvailableCovers;
    std::map<std::string, BackGroundInfo> storyFeaturedCovers;
    std::map<std::string, std::string> storyCoverOnDownload;  // stories whose on-demand cover load has finished
    std::vector<StoryState> continuePlayingStories;
    std::vector<StoryState> newStories;
    std::vector<StoryState> waitForContentStories;
    std::vector<StoryState> completedPlayingStories;
    StoryChapterInfoProgress currentStoryChapterInfoProgress;  // the chapter being played
    StoryReward currentStoryReward;
    std::string chestRewardPrefab = "ChestReward";  // the animated chest screen's template
    CardsDataStorage cardsDataStorage;
    ShopData shopData = readShopData(shopCatalogue());  // the shop's catalogue, configured with the game
    // The catalogue by card name, in the backend's order; the player's copies, none until a catalogue brings them;
    // the goals by type.
    OrderedMap<std::string, CardInfo> allCardsAvailable;
    std::optional<OrderedMap<std::string, MyCardInfo>> myCards;
    OrderedMap<std::string, MyAchievement> allAchievements;

private:
    struct Guidance;

    const std::any* flagEntry(FlagName key) const;
    void classifyScreen();
    // Start-up has not reached a first screen: the splash still stands.
    bool starting() const;
    void goToLibrary();
    void onCryptoStatus(const CloudScriptResult& result);
    void onChestReward(const CloudScriptResult& result);
    void onAllCards(const CloudScriptResult& result);
    void onAllAchievements(const CloudScriptResult& result);
    // The chest screen made from its template; null, with the reason logged, when it cannot be shown.
    ChestRewardDisplay* openChestScreen();
    // What closing the level-up panel leads to: the tutorial's next step while it runs.
    void afterLevelUpSeen();
    Routine goalBanner(std::function<void()> action);
    void onPushNotificationReward(const CloudScriptResult& result);
    Routine featuredPackUnlock();
    // An unlock's answer, the overlay gone: its map when it succeeded; an error shows, another status is logged.
    std::optional<Json> succeededUnlock(const CloudScriptResult& result, const char* script);
    void onStarterPackUnlocked(const CloudScriptResult& result);
    void onFeaturedPackUnlocked(const CloudScriptResult& result);
    std::optional<std::int64_t> offerTimeLeft(JsonBinder& reply, const char* timer) const;
    Routine ratingCheck(std::int32_t chapterCompletedCounter);
    void setTabLocked(int tab, bool locked);
    bool tabLocked(int tab) const;
    bool hasPanel(PrefabType type) const;
    Node* tabTip(int tab) const;
    void hideTips();
    void showBadge(Node& badge, int count);
    void animateCounter(Text& label, std::int64_t to);
    void addSocialPoints(std::int64_t value);
    void showSocialPointsStep(std::int64_t shown);
    void finishSocialPoints();
    void onReportingChecked(DependencyStatus status);
    void runHomeRoute(const HomeRoute& route);
    Routine validatePurchaseAtStartup();
    HomeRouteInputs homeRouteInputs() const;
    void catchUpTimers(std::chrono::system_clock::duration away);
    Routine handleMessage();
    Routine inLibraryDownloadTurn(Routine download, std::uint64_t turn);
    // The intake of backend results, on this manager's record, top bar and countdowns.
    PlayerResultIntake resultIntake();
    // The parts of the record the chapter content and the covers work on, and the chapter content's calls.
    TimerCountdowns::Calls countdownCalls();
    ChapterContent::Fields chapterFields();
    ChapterContent::Calls chapterCalls();
    StoryCovers::Fields coverFields();

    Runtime& runtime_;
    BackendCalls& backend_;
    InAppPurchases& purchases_;
    RewardedAdManager& ads_;
    TimerCountdowns countdowns_{*this, {timerSet, currentPlayer, loginCompleted}, *this, countdownCalls()};
    ChapterContent chapters_{runtime_, *this, chapterFields(), chapterCalls()};
    StoryCovers covers_{runtime_, *this, chapters_, coverFields()};
    TaskHandle prefabSwitch_;
    TaskHandle messageHandler_;
    std::vector<TaskHandle> libraryDownloads_;
    std::vector<std::weak_ptr<Guidance>> guidances_;  // the controls the tutorial points at now
    std::uint64_t nextLibraryDownload_ = 0;
    std::uint64_t libraryDownloadServed_ = 0;
    std::map<const Text*, Tween> counterTweens_;
    // A social-points gain being counted up: where it started and where it ends.
    std::optional<std::int64_t> socialPointsTarget_;
    std::int64_t socialPointsShown_ = 0;
};

}  // namespace kav
