#pragma once

#include "platform/ui/Geometry.h"
#include "platform/ui/RectLayout.h"

namespace kav {

// Where a node lands on the canvas: its rect in its parent's coordinates and the scale-and-shift that maps
// those coordinates (with the node's own scale about its pivot) onto the canvas.
struct Placement {
    Rect local;
    Vec2 scale{1.0f, 1.0f};
    Vec2 offset{0.0f, 0.0f};

    Vec2 toCanvas(Vec2 p) const { return p * scale + offset; }
    Rect canvasRect() const {
        const Vec2 lo = toCanvas(local.min());
        const Vec2 size = local.size() * scale;
        return {lo.x, lo.y, size.x, size.y};
    }

    static Placement root(Vec2 canvasSize) { return {{0, 0, canvasSize.x, canvasSize.y}}; }

    Placement child(const RectLayout& layout) const {
        Placement placed;
        placed.local = layout.resolve(local);
        const Vec2 pivot = layout.pivotPoint(placed.local);
        placed.scale = scale * layout.scale;
        placed.offset = (pivot - pivot * layout.scale) * scale + offset;
        return placed;
    }
};

}  // namespace kav
