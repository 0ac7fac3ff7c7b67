#pragma once

#include <any>
#include <chrono>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "core/HomeRoute.h"
#include "core/MessageInfo.h"
#include "core/PrefabType.h"
#include "core/ScreenResolutionType.h"
#include "core/TimerCountdowns.h"
#include "core/TopBar.h"
#include "core/player/PlayerBean.h"
#include "online/CloudScriptCallInfo.h"
#include "platform/data/Json.h"
#include "platform/services/CrashReporter.h"
#include "platform/ui/Behaviour.h"

namespace kav {

class Image;
class Node;
class Runtime;
class Text;

// The scene objects the game manager drives, made by the scene builder.
struct GameSceneParts {
    TopBar topBar;
    Node* mainPanel = nullptr;  // where the current main panel is shown
    Node* splash = nullptr;
    Node* loadingScreen = nullptr;
    Image* loadingBarImage = nullptr;
    Node* errorPop = nullptr;
    Node* quitPop = nullptr;
    Node* updatePop = nullptr;
    Node* existingAccountPop = nullptr;
    Node* firstScreenPanel = nullptr;
};

// The one central object of the game scene: the player record, the timers and flags, the top bar, the main
// panel and the shared popups. It never decides the player's state: the backend's results fill the record.
class GameManager : public Behaviour {
public:
    static GameManager* Instance;
    static std::string pushToken;

    GameManager(Runtime& runtime, GameSceneParts parts);
    ~GameManager() override;

    // Creation, first frame, every frame, pause and resume.
    void awake() override;
    void start() override;
    void update() override;
    void onApplicationPause(bool paused) override;

    // Post-login set-up and the choice of the first screen.
    Routine setupHomePage();
    void reload();

    // The player record from a "getPlayer" or "postCreationService" result, and the balances of smaller ones.
    void getPlayerDataFromServer(const Json& resultMap, const std::string& id);
    void updatevirtualCurrencies(const Json& virtualCurrencies, const Json* virtualCurrencyRechargeTimes);
    void updateTicketInfo(const Json& resultMap);
    void updateSubstractedResourceInfo(std::string_view currency, const Json& resultMap);

    // The generic flags: deferred work handed from one panel to the next. A flag is on when present.
    void addOrUpdateFlag(const std::string& key, std::any value);
    bool isFlagOn(std::string_view key) const;
    const std::any* getFlagData(std::string_view key) const;
    bool deleteFlag(std::string_view key);
    template <class T>
    const T* flagValue(std::string_view key) const {
        const std::any* value = getFlagData(key);
        return value ? std::any_cast<T>(value) : nullptr;
    }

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

    void displayLoadingScreen(bool show, bool transparent);
    void displayErrorPop(bool val, std::string_view mainText, bool showRetryButton, bool showDynamicRetryButton,
                         std::function<void()> action = {});
    void showMessage(MessageInfo info);
    void showPrefab(PrefabType type);
    void hideSplash();

    // Lifecycle popups, bound to their buttons.
    void showQuitPop(bool val);
    void confirmExit();
    void showUpdatePop();
    void updateApp();
    void showExistingAccountPop();
    void retrieveExistingAccount();
    void closeExistingAccountPop();
    void showFirstScreen();
    // Starts crash reporting and analytics; their user id is set once both they and the login are ready.
    void firebaseInit();

    Runtime& runtime() { return runtime_; }

    // Fields other parts of the game read and write.
    std::string userId;
    Text* level = nullptr;
    Text* cash = nullptr;
    Text* gems = nullptr;
    Text* socialPoints = nullptr;
    Text* ticket = nullptr;
    Image* spBar = nullptr;
    Node* trophee = nullptr;
    Image* ticketsTimerImage = nullptr;
    Text* ticketsTimerText = nullptr;
    Node* currentPrefab = nullptr;
    PrefabType currentPrefabType = PrefabType::NONE;
    Node* ticketTimerContainer = nullptr;
    PlayerBean currentPlayer;
    bool loginCompleted = false;
    Node* loadingScreen = nullptr;
    Image* loadingBarImage = nullptr;
    std::deque<MessageInfo> messageQueue;
    bool anyShowingMessage = false;
    std::map<std::string, std::any, std::less<>> genericFlags;
    Node* existingAccountPop = nullptr;
    Node* errorPop = nullptr;
    Node* quitPop = nullptr;
    Node* infoContainer = nullptr;
    Node* updatePop = nullptr;
    CloudScriptCallInfo lastCall;  // the latest cloud-script call
    std::filesystem::path ppath;
    std::string currentChapterName;
    std::chrono::system_clock::time_point lastTimeMinimize;
    ScreenResolutionType resolutionType = ScreenResolutionType::NORMAL;
    Node* splash = nullptr;
    std::map<std::string, std::int64_t, std::less<>> timerSet;
    bool needsTicket = false;
    bool onBoardingFinsihed = true;
    std::map<std::string, int> newStoriesNotf;
    Node* firstScreenPanel = nullptr;

private:
    void classifyScreen();
    void onReportingChecked(DependencyStatus status);
    void runHomeRoute(const HomeRoute& route);
    Routine validatePurchaseAtStartup();
    void showLibrary();
    HomeRouteInputs homeRouteInputs() const;
    void catchUpTimers(std::chrono::system_clock::duration away);

    Runtime& runtime_;
    Node* mainPanel_ = nullptr;
    TimerCountdowns countdowns_{*this};
};

}  // namespace kav
