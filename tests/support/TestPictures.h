#pragma once

#include <string>

#include "platform/ui/Sprite.h"

namespace kav::test {

// Pictures for tests: one colour all over, and its PNG bytes.
Picture solidPicture(int width, int height, std::uint8_t red, std::uint8_t green, std::uint8_t blue);
std::string encodePngBytes(const Picture& picture);
std::string encodeJpegBytes(const Picture& picture, int quality = 95);

}  // namespace kav::test
