#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/data/Picture.h"

namespace kav {

// The picture has a size and every pixel of it.
bool wholePicture(const Picture& picture);

// Every pixel of the RGBA rows has full alpha; `pitch` is the bytes from one row to the next.
bool opaquePixels(const std::uint8_t* rgba, int width, int height, int pitch);

}  // namespace kav
