#pragma once

#include <memory>

#include "platform/data/Sprite.h"

namespace kav {

// One picture of the card picture table.
struct CardSerializedElement {
    std::shared_ptr<const Sprite> cardImage;
};

}  // namespace kav
