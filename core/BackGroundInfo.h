#pragma once

#include <memory>

#include "platform/data/Sprite.h"

namespace kav {

// A picture loaded from a file and the drawable cut from it (chapter backgrounds, cached covers).
struct BackGroundInfo {
    std::shared_ptr<const Picture> texture;
    Sprite sprite;
};

}  // namespace kav
