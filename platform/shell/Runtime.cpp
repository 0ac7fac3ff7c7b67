#include "platform/shell/Runtime.h"

#include "platform/data/ReceiptSignature.h"
#include "platform/shell/AdVideo.h"
#include "platform/shell/PurchaseSheet.h"

namespace kav {

// Members are built in the order the class declares them: both clocks come before the scheduler
// and the default services that dereference them, so neither may be null.
Runtime::Runtime(std::unique_ptr<Clock> clock, std::unique_ptr<WallClock> wallClock,
                 const std::filesystem::path& dataDirectory)
    : dataDirectory_(dataDirectory),
      clock_(std::move(clock)),
      wallClock_(std::move(wallClock)),
      scheduler_(*clock_),
      preferences_(dataDirectory / "preferences.json"),
      scene_(scheduler_),
      notificationPermission_(dataDirectory / "notification-permission"),
      notifications_(*wallClock_, dataDirectory / "notifications.txt") {}

Runtime::~Runtime() {
    // Behaviours may still write preferences in onDestroy(): let them go first, then save.
    scene_.root().destroyChildren();
    scene_.flushDestroyed();
    if (preferences_.dirty()) preferences_.save();
}

// The callbacks keep `this`, so the store must not outlive the runtime. The default store is made
// during construction, which works because scheduler_ and scene_ are declared before it.
std::unique_ptr<StandInStore> Runtime::makeStandInStore(const std::string& catalogue) {
    return std::make_unique<StandInStore>(
        scheduler_.mainThread(), catalogue, dataDirectory_ / "store" / "pending.json", storeSigningKey(),
        [this](const StoreProduct& product, std::function<void(bool)> answer) {
            showPurchaseSheet(scene_, product, std::move(answer));
        },
        [this] {
            return std::chrono::duration_cast<std::chrono::milliseconds>(wallClock_->utcNow().time_since_epoch())
                .count();
        });
}

std::unique_ptr<RewardedAds> Runtime::makeStandInAds() {
    return std::make_unique<StandInRewardedAds>(
        scheduler_.mainThread(), [this](const AdInfo& ad, VideoEvents events) { showAdVideo(scene_, ad, std::move(events)); });
}

void Runtime::attachDisplay(std::unique_ptr<Display> display) {
    display_ = std::move(display);
    if (display_) scene_.canvas().screen = display_->size();
}

void Runtime::frame() {
    scheduler_.beginFrame();
    scene_.update();
    scheduler_.runScheduled();
    scene_.flushDestroyed();
    notifications_.deliverDue();
    // Checked last, so changes made by behaviours, timers and onDestroy() in this frame share one
    // write.
    if (preferences_.dirty()) preferences_.save();
}

void Runtime::quitApplication() {
    scene_.broadcastQuit();
    if (preferences_.dirty()) preferences_.save();
}

void Runtime::setPaused(bool paused) { scene_.broadcastPause(paused); }

std::expected<void, std::string> Runtime::screenshot(const std::filesystem::path& file, int width, int height) {
    auto target = openOffscreen(width, height);
    if (!target) return std::unexpected(target.error());
    const Vec2 screen = scene_.canvas().screen;
    // The draw list is laid out from the canvas, so the canvas takes the picture's size while
    // drawing. With the default width matching, 1080 x 1920 gives a scale of 0.75 and a canvas of
    // 1440 x 2560.
    scene_.canvas().screen = (*target)->size();
    (*target)->present(scene_);
    scene_.canvas().screen = screen;
    return savePng((*target)->capture(), file);
}

}  // namespace kav
