#pragma once

#include <expected>
#include <memory>
#include <string>

#include "platform/data/Picture.h"
#include "platform/ui/Geometry.h"

namespace kav {

// Text set in the game's font as a picture with a clear ground, lines broken to `wrapWidth` pixels and centred:
// for tools that bake words into art. Fails without SDL.
std::expected<Picture, std::string> renderTextPicture(const std::string& text, int pixelSize, bool bold,
                                                      Color color, int wrapWidth);

}  // namespace kav
