#pragma once

#include <memory>
#include <string>

#include "platform/data/Sprite.h"

namespace kav {

// A sprite showing `rect` (pixels, origin at the picture's top-left corner) of `picture`. The part of `rect`
// that lies inside the picture is kept as given; the rest is cut away, so a rectangle that is too big for a
// small picture shows all of the picture it covers, and one wholly outside shows nothing. Without a picture
// the sprite keeps the rectangle as given and is drawn as a placeholder.
Sprite cutSprite(std::shared_ptr<const Picture> picture, Sprite::PixelRect rect, Vec2 pivot, std::string name);

// Content made for y-up textures gives its rectangles from the picture's bottom-left corner; this is the same
// rectangle measured from the top-left corner of a picture `pictureHeight` pixels high.
Sprite::PixelRect fromBottomLeft(Sprite::PixelRect bottomLeftRect, int pictureHeight);

// cutSprite with a rectangle measured from the bottom-left corner of the picture.
Sprite cutSpriteFromBottomLeft(std::shared_ptr<const Picture> picture, Sprite::PixelRect bottomLeftRect, Vec2 pivot,
                               std::string name);

}  // namespace kav
