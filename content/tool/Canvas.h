#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/data/Picture.h"

namespace kav {

struct Colour {
    std::uint8_t r = 0, g = 0, b = 0, a = 255;
};

// "RRGGBB" in hexadecimal digits of either case.
std::optional<Colour> colourFromHex(std::string_view hex);
// Hue in turns [0, 1), saturation and value in [0, 1].
Colour colourFromHsv(float hue, float saturation, float value);
Colour mix(Colour from, Colour to, float t);

// Flat shapes painted "over" what is there (the colour's alpha blends it in); parts outside the picture are cut
// off. Coordinates are pixels from the top-left corner.
Picture blankPicture(int width, int height, Colour fill);
void fillVerticalGradient(Picture& picture, int fromY, int toY, Colour top, Colour bottom);
void fillRect(Picture& picture, int x, int y, int width, int height, Colour colour);
void fillEllipse(Picture& picture, float centreX, float centreY, float radiusX, float radiusY, Colour colour);
// A closed outline of points (x, y pairs), filled by the even-odd rule: stars, gems and hearts.
void fillPolygon(Picture& picture, const std::vector<std::pair<float, float>>& points, Colour colour);
// `source` laid over the picture with its top-left corner at (x, y), blended by its own alpha.
void drawPicture(Picture& picture, const Picture& source, int x, int y);
// Every pixel of column x from topY(x) down to the bottom edge: hills, water and skylines.
template <typename TopOfColumn>
void fillBelow(Picture& picture, TopOfColumn topY, Colour colour) {
    for (int x = 0; x < picture.width; ++x) {
        const int top = static_cast<int>(topY(x));
        fillRect(picture, x, top, 1, picture.height - top, colour);
    }
}

}  // namespace kav
