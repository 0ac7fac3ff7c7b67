#pragma once

#include <cstdint>

#include "platform/ui/Sprite.h"

namespace kav::test {

// A picture of one colour all over; the content tool's encoders (content/tool/PictureEncoding.h) make files of it.
Picture solidPicture(int width, int height, std::uint8_t red, std::uint8_t green, std::uint8_t blue);

}  // namespace kav::test
