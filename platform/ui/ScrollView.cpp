/*
 * Moves a content node under its view and keeps it within its ends. Drags and position changes
 * both end in scrollBy(), which clamps the move, writes the content's position and reports it.
 * Sizes and offsets are measured in canvas units.
 */
#include "platform/ui/ScrollView.h"

#include <algorithm>

#include "platform/sched/Guarded.h"
#include "platform/ui/Node.h"

namespace kav {

Vec2 ScrollView::travel() const {
    const Rect view = node().canvasRect();
    const Rect content = content_->canvasRect();
    return {std::max(0.0f, content.width - view.width), std::max(0.0f, content.height - view.height)};
}

Vec2 ScrollView::offset() const { return node().canvasRect().min() - content_->canvasRect().min(); }

Vec2 ScrollView::normalizedPosition() const {
    // An axis without travel reports 0, which avoids dividing by zero.
    const Vec2 range = travel(), moved = offset();
    return {range.x > 0 ? moved.x / range.x : 0.0f, range.y > 0 ? moved.y / range.y : 0.0f};
}

void ScrollView::setNormalizedPosition(Vec2 position) {
    const Vec2 range = travel(), moved = offset();
    const Vec2 target{std::clamp(position.x, 0.0f, 1.0f) * range.x, std::clamp(position.y, 0.0f, 1.0f) * range.y};
    // scrollBy() subtracts its delta: going from offset 200 to 350 passes -150. An axis switched
    // off stays put.
    scrollBy(moved - target);
}

void ScrollView::scrollBy(Vec2 delta) {
    const Vec2 range = travel(), moved = offset();
    // Content moves with the finger: a drag up (negative y) shows what is further down.
    const Vec2 wanted{horizontal ? std::clamp(moved.x - delta.x, 0.0f, range.x) : moved.x,
                      vertical ? std::clamp(moved.y - delta.y, 0.0f, range.y) : moved.y};
    const Vec2 shift = moved - wanted;
    // No move, no callback.
    if (shift == Vec2{}) return;
    // The shift is in canvas units; the content's position is in its parent's, which may be scaled.
    const Vec2 unit = content_->parent()->placement().scale;
    // With a parent scale of 0.5, a shift of 10 canvas units becomes 20.
    content_->rect.position =
        content_->rect.position + Vec2{unit.x != 0 ? shift.x / unit.x : 0.0f, unit.y != 0 ? shift.y / unit.y : 0.0f};
    if (onValueChanged) runGuarded("scroll changed", [&] { onValueChanged(normalizedPosition()); });
}

bool ScrollView::handlesPointer(PointerPhase phase) const {
    return phase == PointerPhase::BeginDrag || phase == PointerPhase::Drag || phase == PointerPhase::EndDrag;
}

void ScrollView::onPointer(const PointerEvent& event) {
    if (event.phase == PointerPhase::Drag) scrollBy(event.delta);
}

}  // namespace kav
