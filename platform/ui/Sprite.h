#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/Geometry.h"

namespace kav {

// Decoded pixels, 8-bit RGBA, rows top to bottom.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};

// A named piece of a picture. Without a picture, the sprite is drawn as a flat placeholder carrying its name.
struct Sprite {
    struct PixelRect {
        int x = 0, y = 0, width = 0, height = 0;
    };

    std::string name;
    std::shared_ptr<const Picture> picture;
    PixelRect pixels;
    Vec2 pivot{0.5f, 0.5f};
};

}  // namespace kav
