/*
 * Fills a picture with width * height opaque pixels of four bytes each, so 2 by 3 gives 24 bytes.
 */
#include "support/TestPictures.h"

namespace kav::test {

Picture solidPicture(int width, int height, std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
    Picture picture{width, height, {}};
    picture.rgba.reserve(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    for (int i = 0; i < width * height; ++i) picture.rgba.insert(picture.rgba.end(), {red, green, blue, 255});
    return picture;
}

}  // namespace kav::test
