/*
 * Turns anchors, pivot and size into a rect, and offers factories for common layouts.
 */
#include "platform/ui/RectLayout.h"

namespace kav {

Rect RectLayout::resolve(const Rect& parent) const {
    const Vec2 lo = parent.min() + parent.size() * anchorMin;
    const Vec2 hi = parent.min() + parent.size() * anchorMax;
    // sizeDelta adds to the anchors' span. When both anchors coincide the span is zero, and
    // sizeDelta is the size itself.
    const Vec2 size = (hi - lo) + sizeDelta;
    const Vec2 anchorPivot = lo + (hi - lo) * pivot;
    const Vec2 origin = anchorPivot + position - size * pivot;
    return {origin.x, origin.y, size.x, size.y};
}

RectLayout RectLayout::fill(float left, float top, float right, float bottom) {
    RectLayout layout;
    layout.anchorMin = {0, 0};
    layout.anchorMax = {1, 1};
    layout.pivot = {0.5f, 0.5f};
    layout.sizeDelta = {-(left + right), -(top + bottom)};
    // The centre shifts by half the margins' difference: left 10 and right 30 in a width of 100
    // give a width of 60, centred at 40, so from 10 to 70.
    layout.position = {(left - right) / 2, (top - bottom) / 2};
    return layout;
}

RectLayout RectLayout::at(Vec2 anchor, Vec2 size, Vec2 position, Vec2 pivot) {
    RectLayout layout;
    layout.anchorMin = anchor;
    layout.anchorMax = anchor;
    layout.sizeDelta = size;
    layout.position = position;
    layout.pivot = pivot;
    return layout;
}

RectLayout RectLayout::spanX(float fromX, float toX, float anchorY, float height, float y) {
    RectLayout layout;
    layout.anchorMin = {fromX, anchorY};
    layout.anchorMax = {toX, anchorY};
    layout.sizeDelta = {0, height};
    layout.position = {0, y};
    // Anchored at 0 the rect hangs from the top edge; at 1 it stands on the bottom.
    layout.pivot = {0.5f, anchorY};
    return layout;
}

}  // namespace kav
