/*
 * Adds a velocity to the plain scroll view. Drag events collect how far the content really moved,
 * and the next frame() turns that sum into a velocity. After the release, frame() passes the
 * velocity to glide(), which moves the content and slows it down until it rests or reaches an end.
 */
#include "platform/ui/InertialScrollView.h"

#include <cmath>

#include "platform/sched/Guarded.h"
#include "platform/ui/Node.h"
#include "platform/ui/Scene.h"

namespace kav {
namespace {

// Below this speed a glide has come to rest.
constexpr float kRestSpeed = 1.0f;

}  // namespace

InertialScrollView::InertialScrollView(Node& content, bool horizontal, bool vertical)
    : ScrollView(content, horizontal, vertical) {
    own(content.scene().scheduler().onFrame([this] { frame(); }));
}

Vec2 InertialScrollView::scrollOffset() const { return node().canvasRect().min() - content().canvasRect().min(); }

void InertialScrollView::setScrollOffset(Vec2 offset) {
    // The difference is a movement of the content, which runs against the offset: going from 30 to
    // 50 moves the content by -20.
    scrollBy(scrollOffset() - offset);
    moved();
}

void InertialScrollView::onPointer(const PointerEvent& event) {
    switch (event.phase) {
        case PointerPhase::BeginDrag:
            dragging_ = true;
            // Taking hold of a gliding content stops it.
            velocity = {};
            draggedThisFrame_ = {};
            if (onBeginDrag) runGuarded("begin drag", onBeginDrag);
            break;
        case PointerPhase::Drag: {
            const Vec2 before = scrollOffset();
            ScrollView::onPointer(event);
            // Measured from the content, not from event.delta, so a drag against an end adds
            // nothing.
            draggedThisFrame_ = draggedThisFrame_ + (before - scrollOffset());
            moved();
            break;
        }
        case PointerPhase::EndDrag:
            dragging_ = false;
            if (onEndDrag) runGuarded("end drag", onEndDrag);
            break;
        default: break;
    }
}

void InertialScrollView::frame() {
    const float seconds = static_cast<float>(node().scene().scheduler().deltaTime());
    if (dragging_) {
        // A frame without drag events gives zero, so a finger that rests before it lifts leaves no
        // glide.
        if (seconds > 0) velocity = draggedThisFrame_ * (1.0f / seconds);
        draggedThisFrame_ = {};
    } else if (inertia && seconds > 0 && velocity != Vec2{}) {
        glide(seconds);
    } else if (!inertia) {
        velocity = {};
    }
    afterFrame();
}

void InertialScrollView::glide(float seconds) {
    const Vec2 before = scrollOffset();
    setScrollOffset(before - velocity * seconds);
    const Vec2 went = before - scrollOffset();
    // Raising to the elapsed time makes the slowdown independent of the frame rate: at 0.135, half
    // a second keeps about 0.37.
    const float keep = std::pow(decelerationRate, seconds);
    // An end of the content stops the glide along that axis.
    velocity = {went.x == 0 ? 0 : velocity.x * keep, went.y == 0 ? 0 : velocity.y * keep};
    if (std::abs(velocity.x) < kRestSpeed) velocity.x = 0;
    if (std::abs(velocity.y) < kRestSpeed) velocity.y = 0;
}

}  // namespace kav
