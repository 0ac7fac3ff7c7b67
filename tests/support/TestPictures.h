#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/data/Picture.h"
#include "platform/ui/Geometry.h"

namespace kav::test {

// A picture of one colour all over; the content tool's encoders (content/tool/PictureEncoding.h) make files of it.
Picture solidPicture(int width, int height, std::uint8_t red, std::uint8_t green, std::uint8_t blue);

// Pixels of `rect` (picture pixels) for which `test(rgba, x, y)` holds.
template <class Test>
int countPixels(const Picture& picture, const Rect& rect, Test test) {
    int count = 0;
    const int x0 = std::max(0, static_cast<int>(rect.x)), y0 = std::max(0, static_cast<int>(rect.y));
    const int x1 = std::min(picture.width, static_cast<int>(rect.x + rect.width));
    const int y1 = std::min(picture.height, static_cast<int>(rect.y + rect.height));
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            if (test(&picture.rgba[(static_cast<std::size_t>(y) * picture.width + x) * 4], x, y)) ++count;
    return count;
}

inline bool isLight(const std::uint8_t* p) { return p[0] > 200 && p[1] > 200 && p[2] > 200; }

}  // namespace kav::test
