/*
 * Tests raw RGBA data, four bytes a pixel, before it is stretched or drawn without blending.
 */
#include "platform/render/PixelChecks.h"

#include <cstddef>

namespace kav {

bool wholePicture(const Picture& picture) {
    return picture.width > 0 && picture.height > 0 &&
           picture.rgba.size() >= static_cast<std::size_t>(picture.width) * picture.height * 4;
}

bool opaquePixels(const std::uint8_t* rgba, int width, int height, int pitch) {
    for (int y = 0; y < height; ++y) {
        // Stepping by pitch rather than width * 4 skips any padding at row ends.
        const std::uint8_t* row = rgba + static_cast<std::ptrdiff_t>(y) * pitch;
        for (int x = 0; x < width; ++x)
            if (row[x * 4 + 3] != 255) return false;
    }
    return true;
}

}  // namespace kav
