/*
 * Lays out the cards in a row, finds the one nearest the centre in each frame and, when no finger
 * drags, glides the row until the target card is centred. A release starts a short wait in
 * update(); when it has passed, LeprToButton() moves the row, zooms the cards and tells the
 * manager which one is selected. Arrow presses enter through glideToCard(), which skips the wait
 * and fixes the target. The per-card lists share the order of `elements`, so an index means the
 * same card in each of them.
 */
#include "moneygames/RealEstateScrollSnap.h"

#include <algorithm>
#include <cmath>

#include "core/SoundManager.h"
#include "moneygames/RealEstateManager.h"
#include "platform/ui/Image.h"
#include "platform/ui/InertialScrollView.h"
#include "platform/ui/Node.h"
#include "platform/ui/Scene.h"

namespace kav {
namespace {

constexpr float kSwipeSpeed = 1000;

void play(SFXList sound) {
    if (SoundManager::Instance != nullptr) SoundManager::Instance->PlaySfx(sound);
}

}  // namespace

// normalLayout is copied on first use, so a change to it after that no longer has an effect.
const ScrollLayoutInfo& RealEstateScrollSnap::layoutInfo() {
    if (!layoutInfo_) layoutInfo_ = normalLayout;
    return *layoutInfo_;
}

void RealEstateScrollSnap::start() { init(); }

void RealEstateScrollSnap::init() {
    // Cards are collected once; children of the row without an image are passed over.
    if (elements.empty())
        for (const auto& child : panel->children())
            if (auto* image = child->get<Image>()) elements.push_back(image);
    const ScrollLayoutInfo& layout = layoutInfo();
    const std::size_t count = elements.size();
    // The first card stands at the middle of the view; the row is as long as it takes to centre the last.
    const float viewWidth = container->node().canvasRect().width;
    float x = viewWidth / 2;
    for (std::size_t i = 0; i < count; ++i) {
        Node& card = elements[i]->node();
        card.rect.position.x = x;
        card.rect.scale = {layout.normalScale, layout.normalScale};
        // With a view 1080 wide, cards of 600, a scale of 0.8 and a spacing of 40, the centres are
        // 540, 1060 and 1580.
        x += card.rect.sizeDelta.x * layout.normalScale + static_cast<float>(layout.spacing);
    }
    distance.assign(count, 0);
    zooms_.resize(count);
    zoomTargets_.assign(count, layout.normalScale);
    // The gap between the first two cards stands for all of them, so the cards need equal widths.
    // In the example above it is 520, and three cards give a row of 1080 + 2 * 520 = 2120.
    bttnDistance = count < 2 ? 0
                             : static_cast<int>(std::abs(elements[1]->node().rect.position.x -
                                                         elements[0]->node().rect.position.x));
    panel->rect.anchorMin = {0, 0};
    panel->rect.anchorMax = {0, 1};
    panel->rect.pivot = {0, 0};
    panel->rect.sizeDelta = {viewWidth + static_cast<float>(bttnDistance) * static_cast<float>(count > 0 ? count - 1 : 0),
                             0};
    // A carousel without cards has nothing to centre.
    ready = count > 0;
}

void RealEstateScrollSnap::update() {
    if (!ready) return;
    const float middle = center->canvasRect().center().x;
    std::size_t nearest = 0;
    for (std::size_t i = 0; i < elements.size(); ++i) {
        distance[i] = std::abs(middle - elements[i]->node().canvasRect().center().x);
        // The strict comparison gives a tie to the card further left.
        if (distance[i] < distance[nearest]) nearest = i;
    }
    minButtonIndex = static_cast<int>(nearest);
    // A finger on the row overrides an arrow's glide, so the target falls back to the nearest
    // card.
    if (dragging) {
        autoScroll = false;
        return;
    }
    // One wait for each release.
    if (!stopWainting) {
        if (!wait_.active()) wait_ = scene().scheduler().after(scrollCoefficient, [this] { stopWainting = true; });
        return;
    }
    // Scrolling by one card distance brings the next card to the middle: card 2 at a distance of
    // 520 needs an offset of 1040.
    LeprToButton(targetCard() * bttnDistance);
}

void RealEstateScrollSnap::LeprToButton(int target) {
    const Vec2 offset = container->scrollOffset();
    const int gap = static_cast<int>(offset.x) - target;
    // The comparison is strict: with a tolerance of 0, even a gap of 0 goes on, and the centred
    // card is selected again in each frame.
    if (std::abs(gap) < tolerance && !firstGlide) {
        autoScroll = false;
        return;
    }
    // Damps what is left of the drag's inertia in each frame, so that it fades while the glide
    // takes over.
    container->velocity = container->velocity * scrollingVelocity;
    firstGlide = false;
    const ScrollLayoutInfo& layout = layoutInfo();
    for (std::size_t i = 0; i < elements.size(); ++i) {
        if (static_cast<int>(i) != minButtonIndex) {
            zoomTo(i, layout.normalScale);
            continue;
        }
        // The pop plays once per newly centred card. `zoomed` starts true with index 0, so the
        // first card is centred without a sound when the panel opens.
        if (!zoomed || zoomedIndex != minButtonIndex) {
            play(SFXList::ACTIVITY_POP);
            zoomed = true;
            zoomedIndex = minButtonIndex;
        }
        manager_.selectElement(minButtonIndex);
        zoomTo(i, layout.zoomScale);
    }
    // Each frame covers a share of the remaining gap, so the glide slows towards its end. At 0.02
    // seconds and a speed of 2 the share is 0.04, or about 21 of a gap of 520; the clamp prevents
    // overshooting after a long frame.
    const float t = std::clamp(static_cast<float>(scene().scheduler().deltaTime()) * scrollSpeed, 0.0f, 1.0f);
    container->setScrollOffset({offset.x + (static_cast<float>(target) - offset.x) * t, offset.y});
}

// A card's scale tweens once toward each new target, instead of starting over every frame of the glide.
void RealEstateScrollSnap::zoomTo(std::size_t card, float scale) {
    if (zoomTargets_[card] == scale) return;
    zoomTargets_[card] = scale;
    Node& node = elements[card]->node();
    // Starting from the present scale lets a card turn round in the middle of a zoom without a
    // jump.
    zooms_[card] = startTween(scene().scheduler(), {.from = node.rect.scale.x,
                                                    .to = scale,
                                                    .duration = layoutInfo().scallingSpeed,
                                                    .ease = Ease::BackOut,
                                                    .onStep = [&node](float value) { node.rect.scale = {value, value}; },
                                                    .target = TweenTarget{&node, "scale"}});
}

void RealEstateScrollSnap::glideToCard(int index) {
    // Without cards the upper bound below would be -1, and std::clamp needs a lower bound that is
    // not above the upper one.
    if (elements.empty()) return;
    jobindex = std::clamp(index, 0, static_cast<int>(elements.size()) - 1);
    autoScroll = true;
    wait_.cancel();
    stopWainting = true;
}

void RealEstateScrollSnap::startDrag() {
    wait_.cancel();
    // Resetting this makes the next release wait again, and resetting `zoomed` lets even the same
    // card pop when it is centred again.
    stopWainting = false;
    dragging = true;
    zoomed = false;
    // The action area stays hidden during the drag; selectElement() decides on showing it once the
    // glide begins.
    manager_.staticHolder->setActive(false);
    manager_.hideRefusal();
}

void RealEstateScrollSnap::stopDrag() {
    if (std::abs(container->velocity.x) >= kSwipeSpeed) play(SFXList::SWIPE);
    dragging = false;
}

}  // namespace kav
