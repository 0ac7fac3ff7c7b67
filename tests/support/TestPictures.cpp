#include "support/TestPictures.h"

// The encoder is only needed to make test pictures, so its code lives with the tests and not in the program.
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#include <stb/stb_image_write.h>

namespace kav::test {
namespace {

void appendTo(void* context, void* data, int size) {
    static_cast<std::string*>(context)->append(static_cast<const char*>(data), static_cast<std::size_t>(size));
}

}  // namespace

Picture solidPicture(int width, int height, std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
    Picture picture{width, height, {}};
    picture.rgba.reserve(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    for (int i = 0; i < width * height; ++i) picture.rgba.insert(picture.rgba.end(), {red, green, blue, 255});
    return picture;
}

std::string encodePngBytes(const Picture& picture) {
    std::string bytes;
    stbi_write_png_to_func(appendTo, &bytes, picture.width, picture.height, 4, picture.rgba.data(), picture.width * 4);
    return bytes;
}

std::string encodeJpegBytes(const Picture& picture, int quality) {
    std::string bytes;
    stbi_write_jpg_to_func(appendTo, &bytes, picture.width, picture.height, 4, picture.rgba.data(), quality);
    return bytes;
}

}  // namespace kav::test
