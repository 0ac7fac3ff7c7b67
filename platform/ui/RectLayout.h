#pragma once

#include "platform/ui/Geometry.h"

namespace kav {

// Where a node sits inside its parent: anchors are fractions of the parent's rect (0,0 top-left, 1,1
// bottom-right); the pivot is a fraction of the node's own rect, and it is the point that `position`
// offsets from the anchors and that `scale` scales about.
struct RectLayout {
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 position{0.0f, 0.0f};
    Vec2 sizeDelta{100.0f, 100.0f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 scale{1.0f, 1.0f};

    // The node's rect in its parent's coordinates, given the parent's rect in the same coordinates.
    Rect resolve(const Rect& parent) const;
    // The pivot point for a rect produced by resolve().
    Vec2 pivotPoint(const Rect& own) const { return own.min() + own.size() * pivot; }

    // Stretches over the whole parent, with optional margins (left, top, right, bottom).
    static RectLayout fill(float left = 0, float top = 0, float right = 0, float bottom = 0);
    // A fixed-size rect whose pivot sits at `anchor` of the parent, moved by `position`.
    static RectLayout at(Vec2 anchor, Vec2 size, Vec2 position = {}, Vec2 pivot = {0.5f, 0.5f});
    // Spans the parent's width from fraction `fromX` to `toX`, `height` tall, its vertical pivot at `anchorY` of the
    // parent, moved down by `y`: a layout that keeps its proportions on narrow and wide canvases.
    static RectLayout spanX(float fromX, float toX, float anchorY, float height, float y = 0);
};

}  // namespace kav
