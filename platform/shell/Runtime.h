#pragma once

#include <expected>
#include <filesystem>
#include <functional>
#include <memory>
#include <random>
#include <string>

#include "platform/data/Preferences.h"
#include "platform/media/SilentAudio.h"
#include "platform/net/HttpClient.h"
#include "platform/render/Display.h"
#include "platform/sched/Clock.h"
#include "platform/sched/FrameLoop.h"
#include "platform/sched/Scheduler.h"
#include "platform/sched/WallClock.h"
#include "platform/services/Analytics.h"
#include "platform/services/Attribution.h"
#include "platform/services/CrashReporter.h"
#include "platform/services/DeviceInfo.h"
#include "platform/services/InAppReview.h"
#include "platform/services/LocalAccountChooser.h"
#include "platform/services/LocalNotifications.h"
#include "platform/services/NotificationPermission.h"
#include "platform/services/RewardedAds.h"
#include "platform/services/StandInStore.h"
#include "platform/shell/DesktopWebPage.h"
#include "platform/shell/InputHolds.h"
#include "platform/ui/PrefabRegistry.h"
#include "platform/ui/Scene.h"

namespace kav {

// Everything one running game stands on: clocks, the scheduler, the scene, prefabs, preferences and,
// when there is one, the display. The same object runs in a window, headless, and under the test driver.
class Runtime {
public:
    Runtime(std::unique_ptr<Clock> clock, std::unique_ptr<WallClock> wallClock,
            const std::filesystem::path& dataDirectory);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    Clock& clock() { return *clock_; }
    WallClock& wallClock() { return *wallClock_; }
    Scheduler& scheduler() { return scheduler_; }
    HttpClient& http() { return http_; }
    Scene& scene() { return scene_; }
    PrefabRegistry& prefabs() { return prefabs_; }
    Preferences& preferences() { return preferences_; }
    const std::filesystem::path& dataDirectory() const { return dataDirectory_; }
    // Paces the window and headless loops; the game sets its frame-rate cap here.
    FrameLoop& frameLoop() { return frameLoop_; }
    // What holds the game's input back for a while, such as a tap lock.
    InputHolds& inputHolds() { return inputHolds_; }
    // The one random source of the game, so that a run can be replayed from its seed. A fixed seed until the
    // launcher seeds it.
    std::mt19937& random() { return random_; }

    // The hosted services the game reports to; tests put their own in.
    Analytics& analytics() { return *analytics_; }
    void setAnalytics(std::unique_ptr<Analytics> analytics) { analytics_ = std::move(analytics); }
    Attribution& attribution() { return *attribution_; }
    void setAttribution(std::unique_ptr<Attribution> attribution) { attribution_ = std::move(attribution); }
    CrashReporter& crashReporter() { return *crashReporter_; }
    void setCrashReporter(std::unique_ptr<CrashReporter> reporter) { crashReporter_ = std::move(reporter); }
    InAppReview& review() { return *review_; }
    void setReview(std::unique_ptr<InAppReview> review) { review_ = std::move(review); }
    // The ad network; the stand-in plays its placeholder video over this scene.
    RewardedAds& ads() { return *ads_; }
    void setAds(std::unique_ptr<RewardedAds> ads) { ads_ = std::move(ads); }
    // The device the game runs on, as the game reads it; tests put their own in.
    const DeviceDescription& device() const { return device_; }
    void setDevice(DeviceDescription device) { device_ = std::move(device); }
    // The platform store; until the game gives it a catalogue it sells nothing.
    PurchasingService& store() { return *store_; }
    void setStore(std::unique_ptr<PurchasingService> store) { store_ = std::move(store); }
    // A stand-in store selling the products of `catalogue` (see StandInStore): its sheet shows over this scene
    // and its pending purchases stay in the data folder.
    std::unique_ptr<StandInStore> makeStandInStore(const std::string& catalogue);

    // The platform's account sign-in and game-services sign-in.
    PlatformSignIn& googleSignIn() { return *googleSignIn_; }
    PlatformSignIn& gameServicesSignIn() { return *gameServicesSignIn_; }
    void setGoogleSignIn(std::unique_ptr<PlatformSignIn> signIn) { googleSignIn_ = std::move(signIn); }
    void setGameServicesSignIn(std::unique_ptr<PlatformSignIn> signIn) { gameServicesSignIn_ = std::move(signIn); }

    // The permission to show notifications, and the device's local notifications; both keep their state in the
    // data folder.
    NotificationPermission& notificationPermission() { return notificationPermission_; }
    LocalNotifications& notifications() { return notifications_; }

    // Silent until the window mode opens the sound card.
    AudioDevice& audio() { return *audio_; }
    void setAudio(std::unique_ptr<AudioDevice> audio) { audio_ = std::move(audio); }

    void attachDisplay(std::unique_ptr<Display> display);
    Display* display() { return display_.get(); }

    // One frame: posted work, behaviours, timers and routines, deferred destruction, then preferences are
    // written if they changed. Input and drawing are the caller's, around this.
    void frame();
    void setPaused(bool paused);
    // The app ends: behaviours hear it once, before anything is destroyed. Nothing runs after it.
    void quitApplication();

    // Asks the loops that run this runtime to stop after the current frame.
    void quit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

    // Opens a web or store page outside the game; tests replace it to see what would open.
    std::function<void(const std::string& url)> openWebPage = openInDesktopBrowser;

    // Draws the scene as it stands into a new offscreen picture of that size and writes it as PNG.
    std::expected<void, std::string> screenshot(const std::filesystem::path& file, int width = 1080, int height = 1920);

private:
    std::unique_ptr<RewardedAds> makeStandInAds();

    std::filesystem::path dataDirectory_;
    std::unique_ptr<Clock> clock_;
    std::unique_ptr<WallClock> wallClock_;
    Scheduler scheduler_;
    HttpClient http_{scheduler_.mainThread()};
    Preferences preferences_;
    PrefabRegistry prefabs_;
    Scene scene_;
    FrameLoop frameLoop_;
    InputHolds inputHolds_;
    std::mt19937 random_;
    std::unique_ptr<Display> display_;
    std::unique_ptr<AudioDevice> audio_ = std::make_unique<SilentAudio>();
    // Until the launcher gives them this build's keys, the reporting services run without.
    std::unique_ptr<Analytics> analytics_ = std::make_unique<JsonLinesAnalytics>(dataDirectory_, *wallClock_);
    std::unique_ptr<Attribution> attribution_ = std::make_unique<JsonLinesAttribution>(dataDirectory_, *wallClock_);
    std::unique_ptr<CrashReporter> crashReporter_ =
        std::make_unique<JsonLinesCrashReporter>(dataDirectory_, *wallClock_);
    std::unique_ptr<RewardedAds> ads_ = makeStandInAds();
    DeviceDescription device_ = standInPhone();
    std::unique_ptr<InAppReview> review_ = std::make_unique<StandInInAppReview>();
    std::unique_ptr<PurchasingService> store_ = makeStandInStore("");
    // Without a local identity service there is no account to sign in with.
    std::unique_ptr<PlatformSignIn> googleSignIn_ =
        std::make_unique<LocalAccountChooser>(scheduler_.mainThread(), nullptr);
    std::unique_ptr<PlatformSignIn> gameServicesSignIn_ =
        std::make_unique<LocalAccountChooser>(scheduler_.mainThread(), nullptr);
    NotificationPermission notificationPermission_;
    LocalNotifications notifications_;
    bool quitRequested_ = false;
};

}  // namespace kav
