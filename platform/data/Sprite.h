#pragma once

#include <memory>
#include <string>

#include "platform/data/Picture.h"
#include "platform/data/Vec2.h"

namespace kav {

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
