#pragma once

#include <memory>
#include <string>

#include "platform/data/Sprite.h"
#include "platform/ui/Component.h"
#include "platform/ui/Geometry.h"

namespace kav {

// Radial: a ring inside the rect's circle, filled clockwise from the top.
enum class FillMethod { Horizontal, Vertical, Radial };
enum class ImageMaterial { Normal, Grey };

// A rectangle of colour, or a sprite tinted by the colour.
class Image : public Component {
public:
    Image() = default;
    explicit Image(Color color) : color(color) {}
    explicit Image(std::string spriteName, Color color = {}) : spriteName(std::move(spriteName)), color(color) {}

    std::string spriteName;
    std::shared_ptr<const Sprite> sprite;  // the picture behind spriteName, when there is one
    Color color;
    float fillAmount = 1.0f;  // 0..1 of the rect shown, from the left or the top, or of the ring
    FillMethod fillMethod = FillMethod::Horizontal;
    ImageMaterial material = ImageMaterial::Normal;
    bool preserveAspect = false;
    bool raycastTarget = true;

    bool isRaycastTarget() const override { return raycastTarget; }
};

}  // namespace kav
