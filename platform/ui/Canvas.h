#pragma once

#include <cmath>

#include "platform/ui/Geometry.h"

namespace kav {

// Maps the reference canvas onto a screen of any size: the scale blends matching the width (0) and matching
// the height (1) in log space, and the canvas takes whatever extent that leaves on the other axis.
struct Canvas {
    Vec2 reference{1440.0f, 1920.0f};
    float matchWidthOrHeight = 0.0f;
    Vec2 screen{1080.0f, 1920.0f};  // pixels

    float scaleFactor() const {
        const float byWidth = std::log2(screen.x / reference.x);
        const float byHeight = std::log2(screen.y / reference.y);
        return std::exp2(byWidth + (byHeight - byWidth) * matchWidthOrHeight);
    }
    Vec2 size() const { return screen * (1.0f / scaleFactor()); }
    Vec2 toCanvas(Vec2 pixels) const { return pixels * (1.0f / scaleFactor()); }
};

}  // namespace kav
