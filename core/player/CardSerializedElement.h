#pragma once

#include <memory>
#include <string>

#include "platform/data/Sprite.h"

namespace kav {

// One picture of the card picture table: a picture at hand, or the name of one decoded when first shown.
struct CardSerializedElement {
    std::shared_ptr<const Sprite> cardImage;
    std::string pictureName;
};

}  // namespace kav
