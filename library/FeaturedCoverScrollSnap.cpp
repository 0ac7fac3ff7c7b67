/*
 * Lays the covers and page dots out once in init, then moves the row a little in each update until
 * the chosen cover is centred. The pointer and drag handlers mostly record state: where a swipe
 * began and ended, and whether a drag is going on. After the drag and a wait, update turns the
 * swipe into a new coverIndex and glides there. container, content and circleContainer must be set
 * before init, which reads the view's width and adds nodes to the other two.
 */
#include "library/FeaturedCoverScrollSnap.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "core/DragEventRedirecter.h"
#include "core/GameManager.h"
#include "core/SoundManager.h"
#include "core/utility/PreferenceKeys.h"
#include "library/NewLibraryManager.h"
#include "library/StoryLists.h"
#include "platform/shell/Runtime.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InertialScrollView.h"
#include "platform/ui/Node.h"
#include "platform/ui/Scene.h"

namespace kav {
namespace {

constexpr Vec2 kCoverSize{1016, 852};
constexpr float kArrowHeight = 445;
constexpr float kDotSize = 24;
constexpr float kDotPitch = 44;
constexpr float kSwipeSpeed = 1000;
constexpr double kClickSeconds = 1.0;
constexpr Color kWhiteCircle = Color::rgb(0xFFFFFF);
constexpr Color kBlackCircle = Color::rgb(0x3A3F55);

void play(SFXList sound) {
    if (SoundManager::Instance != nullptr) SoundManager::Instance->PlaySfx(sound);
}

}  // namespace

Preferences& FeaturedCoverScrollSnap::preferences() const { return game_.runtime().preferences(); }

bool FeaturedCoverScrollSnap::tutorialOngoing() const { return preferences().has(Utility::TUTORIAL_ON_GOING); }

bool FeaturedCoverScrollSnap::tutorialOnFeatured() const {
    return tutorialOngoing() && preferences().getInt(Utility::ON_BOARDING_STEP, -1) == 5;
}

bool FeaturedCoverScrollSnap::opensPopup(const std::string& storyId) const {
    const auto& states = game_.currentPlayer.storiesState;
    if (!states) return false;
    const auto story = states->find(storyId);
    return story != states->end() && story->second.chapterId <= story->second.chapterCount;
}

void FeaturedCoverScrollSnap::init() {
    const bool tutorial = tutorialOnFeatured();
    for (const CoverFeaturedStoryInfo& featured : game_.currentPlayer.storiesFeaturedCover) {
        const auto picture = game_.storyFeaturedCovers.find(featured.storyId);
        // A story without a loaded picture gets no cover, so a cover's index can differ from its
        // place in the featured list, and the tutorial arrow goes to the first cover actually
        // made.
        if (picture == game_.storyFeaturedCovers.end()) continue;
        addCover(featured.storyId, picture->second.sprite, tutorial && elements.empty());
    }
    const int count = static_cast<int>(elements.size());
    for (int i = 0; i < count; ++i) addDot(i, count);
    manageWhiteFeatureCircles(0);
    // Covers sit side by side with the first one centred; the row is as long as it takes to centre the last.
    const float width = kCoverSize.x * normalScale;
    // With a view 1080 wide, a cover takes 1016 * 0.75 = 762 and the margin is (1080 - 762) / 2 =
    // 159. Three covers make a row of 318 + 3 * 822 - 60 = 2724, which leaves 1644 = 2 * 822 to
    // scroll, just enough to centre the last.
    const float margin = std::max(0.0f, (container->node().canvasRect().width - width) / 2);
    content->rect.anchorMin = {0, 0};
    content->rect.anchorMax = {0, 1};
    content->rect.pivot = {0, 0};
    content->rect.sizeDelta = {
        2 * margin + static_cast<float>(count) * (width + static_cast<float>(spacing)) - static_cast<float>(spacing),
        0};
    for (int i = 0; i < count; ++i)
        elements[static_cast<std::size_t>(i)]->node().rect.position = {
            margin + static_cast<float>(i) * (width + static_cast<float>(spacing)), 0};
    // With fewer than two covers ready stays false, so update does nothing, and elements[1] below
    // is not touched.
    if (count < 2) return;
    bttnDistance =
        static_cast<int>(std::abs(elements[1]->node().rect.position.x - elements[0]->node().rect.position.x));
    ready = true;
}

void FeaturedCoverScrollSnap::addCover(const std::string& storyId, const Sprite& picture, bool tutorialArrow) {
    Node& cover = content->addChild(storyId);
    cover.rect = RectLayout::at({0, 0}, kCoverSize, {}, {0, 0});
    cover.rect.scale = {normalScale, normalScale};
    auto& image = cover.add<Image>();
    image.sprite = std::make_shared<const Sprite>(picture);
    auto& redirecter = cover.add<DragEventRedirecter>();
    redirecter.HorizontalScrollRect = container;
    redirecter.VerticalScrollRect = verticalScroll;
    redirecter.DragMessageReceiver = toLibraryPanel;
    auto& button = cover.add<Button>();
    if (opensPopup(storyId))
        button.addListener([this] { onClick(); });
    else
        button.interactable = false;
    if (tutorialArrow) game_.enforceClickToContinue(cover, false, kArrowHeight);
    // Both lists grow together, so one index finds a cover and its story.
    elements.push_back(&image);
    storyIds.push_back(storyId);
}

void FeaturedCoverScrollSnap::addDot(int index, int count) {
    Node& dot = circleContainer->addChild("Dot" + std::to_string(index));
    // Three dots land at -44, 0 and 44, two at -22 and 22.
    const float fromMiddle = (static_cast<float>(index) - static_cast<float>(count - 1) / 2) * kDotPitch;
    dot.rect = RectLayout::at({0.5f, 0.5f}, {kDotSize, kDotSize}, {fromMiddle, 0});
    dot.add<Image>(kBlackCircle).raycastTarget = false;
}

void FeaturedCoverScrollSnap::manageWhiteFeatureCircles(int index) {
    for (std::size_t i = 0; i < circleContainer->childCount(); ++i)
        circleContainer->child(i)->get<Image>()->color = static_cast<int>(i) == index ? kWhiteCircle : kBlackCircle;
}

void FeaturedCoverScrollSnap::update() {
    if (!ready || dragging) return;
    // The tutorial keeps the carousel where it is, its arrow on the first cover.
    if (tutorialOngoing()) return;
    // The wait is started once and left to run; update returns here until it sets stopWainting,
    // which then stays true until the next drag.
    if (!stopWainting) {
        if (!wait_.active()) wait_ = scene().scheduler().after(scrollCoefficient, [this] { stopWainting = true; });
        return;
    }
    // Moving left is negative and chooses the next cover: from 700 to 500 is -200, past the 120 of
    // xTolerance. Pressing down makes both positions equal, so nothing changes before the release.
    const float swipe = secondPositionX - firstPositionX;
    const int last = static_cast<int>(elements.size()) - 1;
    if (swipe < -xTolerance && !clickStarted && coverIndex < last)
        ++coverIndex;
    else if (swipe > xTolerance && !clickStarted && coverIndex > 0)
        --coverIndex;
    // One swipe counts once.
    if (!swipeBegan || clickStarted) firstPositionX = secondPositionX = 0;
    glideTo(static_cast<float>(coverIndex * bttnDistance));
    manageWhiteFeatureCircles(coverIndex);
}

void FeaturedCoverScrollSnap::glideTo(float target) {
    const Vec2 offset = container->scrollOffset();
    // firstGlide lets the first call through even when the carousel already stands at its target.
    if (std::abs(static_cast<int>(offset.x) - static_cast<int>(target)) < tolerance && !firstGlide) return;
    container->velocity = container->velocity * scrollingVelocity;
    firstGlide = false;
    // OnDragBegin clears zoomed, so the sound comes once after a drag; zoomed starts true, which
    // keeps the first glide silent.
    if (!zoomed || zoomedIndex != minButtonIndex) {
        play(SFXList::ACTIVITY_POP);
        zoomed = true;
        zoomedIndex = minButtonIndex;
    }
    // A frame covers a share of the distance left: at 0.02 s and speed 2 that is 4%, about 33 of
    // 822. The clamp keeps a frame longer than half a second from overshooting.
    const float t = std::clamp(static_cast<float>(scene().scheduler().deltaTime()) * scrollSpeed, 0.0f, 1.0f);
    container->setScrollOffset({offset.x + (target - offset.x) * t, offset.y});
}

void FeaturedCoverScrollSnap::onClickDown(const PointerEvent& event) {
    firstPositionX = secondPositionX = event.position.x;
    swipeBegan = true;
}

void FeaturedCoverScrollSnap::onClickUp(const PointerEvent& event) {
    secondPositionX = event.position.x;
    swipeBegan = false;
}

void FeaturedCoverScrollSnap::onClick() {
    if (dragging) return;
    clickStarted = true;
    openChosenCover();
    clickEnd_ = scene().scheduler().after(kClickSeconds, [this] { clickStarted = false; });
}

void FeaturedCoverScrollSnap::openChosenCover() {
    // The chosen cover opens, whichever cover was tapped; the bounds test below also handles an
    // empty carousel.
    const auto index = static_cast<std::size_t>(coverIndex);
    if (index >= elements.size() || elements[index]->node().get<DragEventRedirecter>()->dragType != 0) return;
    if (NewLibraryManager::Instance != nullptr) NewLibraryManager::Instance->openFeaturedStoryInfo(storyIds[index]);
    if (tutorialOnFeatured()) {
        // With this key gone, update no longer holds the carousel still.
        preferences().deleteKey(Utility::TUTORIAL_ON_GOING);
        preferences().deleteKey(Utility::ON_BOARDING_STEP);
    }
}

void FeaturedCoverScrollSnap::OnDragBegin() {
    // A wait still running from before would end too early for this drag; once cancelled, it
    // starts afresh at an update after the release.
    wait_.cancel();
    stopWainting = false;
    dragging = true;
    zoomed = false;
}

void FeaturedCoverScrollSnap::OnDragEnd() {
    if (std::abs(container->velocity.x) >= kSwipeSpeed) play(SFXList::SWIPE);
    dragging = false;
}

}  // namespace kav
