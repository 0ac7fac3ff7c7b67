/*
 * Builds the node tree of a placeholder video and runs it with one behaviour on the tree's top
 * node. Each frame adds the scene's delta time to the played seconds and redraws the countdown and
 * the bar. At the full length the watched callback runs, while the tree stays up until it is
 * closed. The Close button and the destruction of the node both lead to the closed callback, which
 * is emptied when taken.
 */
#include "platform/shell/AdVideo.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "platform/ui/Behaviour.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Node.h"
#include "platform/ui/Scene.h"
#include "platform/ui/Text.h"

namespace kav {
namespace {

// Over everything the game draws, like the store's sheet: the ad is not the game's.
constexpr int kVideoOrder = 10001;
constexpr Color kBlack = Color::rgb(0x000000);
constexpr Color kScreen = Color::rgb(0x1F3A5F);
constexpr Color kWhite = Color::rgb(0xFFFFFF);
constexpr Color kMuted = Color::rgb(0xB0BEC5);
constexpr Color kTrack = Color::rgb(0x37474F);
constexpr Color kFill = Color::rgb(0xFFC107);

// Plays the video on game time and reports its end and its close once each.
class AdVideoPlayer : public Behaviour {
public:
    AdVideoPlayer(VideoEvents events, Text& countdown, Image& fill)
        : events_(std::move(events)), countdown_(countdown), fill_(fill) {}

    // Frames after the end do nothing, so the text and the bar keep their final state. The flag is
    // set before the callback runs, so `watched` is reported only once.
    void update() override {
        if (watched_) return;
        played_ += scene().scheduler().deltaTime();
        show();
        if (played_ < adVideoSeconds) return;
        watched_ = true;
        if (events_.watched) events_.watched();
    }

    void close() {
        // Empties the callback before calling it, so that onDestroy() finds nothing left to report
        // after destroy().
        if (auto closed = std::exchange(events_.closed, {})) closed();
        node().destroy();
    }

    void onDestroy() override {
        if (auto closed = std::exchange(events_.closed, {})) closed();
    }

    void show() {
        // After 1.2 of 5 seconds, 3.8 are left: the text rounds up to 4 and the bar stands at
        // 0.24. The clamps matter for the last frame, which can run past the end.
        const double left = std::max(0.0, adVideoSeconds - played_);
        countdown_.text = left > 0 ? "Reward in " + std::to_string(static_cast<int>(std::ceil(left))) + " s"
                                   : std::string("Reward earned");
        fill_.fillAmount = static_cast<float>(std::min(1.0, played_ / adVideoSeconds));
    }

private:
    VideoEvents events_;
    Text& countdown_;
    Image& fill_;
    double played_ = 0;
    bool watched_ = false;
};

void addLabel(Node& parent, const std::string& name, const std::string& text, float y, float size, Color color) {
    Node& label = parent.addChild(name);
    // The box is 1.6 times as high as the text size: size 90 gets 144 units.
    label.rect = RectLayout::spanX(0.05f, 0.95f, 0.5f, size * 1.6f, y);
    label.add<Text>(text, size, color);
}

}  // namespace

void showAdVideo(Scene& scene, const AdInfo& ad, VideoEvents events) {
    Node& video = scene.root().addChild("AdVideo");
    video.rect = RectLayout::fill();
    video.sortingOrder = kVideoOrder;
    video.add<Image>(kBlack);

    Node& screen = video.addChild("Screen");
    screen.rect = RectLayout::at({0.5f, 0.5f}, {1440, 810}, {0, -80});
    screen.add<Image>(kScreen);
    addLabel(screen, "Title", "Rewarded video", -60, 90.0f, kWhite);
    addLabel(screen, "Network", ad.networkName, 80, 48.0f, kMuted);

    Node& countdown = video.addChild("Countdown");
    countdown.rect = RectLayout::spanX(0.05f, 0.95f, 0.5f, 96, 460);
    Text& countdownText = countdown.add<Text>("", 60.0f, kWhite);

    Node& progress = video.addChild("Progress");
    progress.rect = RectLayout::spanX(0.0f, 1.0f, 0.5f, 24, 360);
    progress.add<Image>(kTrack);
    Node& fill = progress.addChild("Fill");
    fill.rect = RectLayout::fill();
    Image& fillImage = fill.add<Image>(kFill);

    auto& player = video.add<AdVideoPlayer>(std::move(events), countdownText, fillImage);
    // Fills in the text and the bar before the first update(), since the countdown is created
    // empty.
    player.show();

    Node& close = video.addChild("Close");
    close.rect = RectLayout::at({1.0f, 0.0f}, {300, 130}, {-40, 60}, {1.0f, 0.0f});
    close.add<Image>(Color::rgb(0x455A64));
    close.add<Button>([&player] { player.close(); });
    Node& label = close.addChild("Label");
    label.rect = RectLayout::fill();
    label.add<Text>("Close", 50.0f, kWhite).bold = true;
}

}  // namespace kav
