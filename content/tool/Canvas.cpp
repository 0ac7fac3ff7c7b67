/*
 * Draws shapes in software into pictures of four bytes per pixel: red, green, blue, alpha.
 * Rectangles, gradients, ellipses, polygons and copied pictures are all broken into horizontal
 * spans, which paintClipped cuts to the picture and paintSpan then blends over what is there.
 * Shapes may therefore lie partly or wholly outside the picture, and later calls paint over
 * earlier ones. Colours come from hex text, from hue, saturation and value, or from mixing two
 * others.
 */
#include "content/tool/Canvas.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace kav {
namespace {

// The difference is taken as int, so fading downwards works too. Halfway from 0 to 255 is 127.5,
// which rounds to 128.
std::uint8_t lerp(std::uint8_t from, std::uint8_t to, float t) {
    return static_cast<std::uint8_t>(std::lround(from + (to - from) * std::clamp(t, 0.0f, 1.0f)));
}

// One span of a row; the caller has cut it to the picture.
void paintSpan(Picture& picture, int y, int fromX, int toX, Colour colour) {
    // Widening before the multiplication keeps the offset of a large picture from overflowing int.
    std::uint8_t* pixel = picture.rgba.data() + (static_cast<std::size_t>(y) * picture.width + fromX) * 4;
    const unsigned alpha = colour.a;
    for (int x = fromX; x < toX; ++x, pixel += 4) {
        if (alpha == 255) {
            pixel[0] = colour.r, pixel[1] = colour.g, pixel[2] = colour.b, pixel[3] = 255;
            continue;
        }
        const unsigned keep = 255 - alpha;
        // Integer blend, rounded down: 200 at alpha 128 over 100 gives (25600 + 12700) / 255 =
        // 150. Over an opaque pixel the alpha below comes out as 255 again.
        pixel[0] = static_cast<std::uint8_t>((colour.r * alpha + pixel[0] * keep) / 255);
        pixel[1] = static_cast<std::uint8_t>((colour.g * alpha + pixel[1] * keep) / 255);
        pixel[2] = static_cast<std::uint8_t>((colour.b * alpha + pixel[2] * keep) / 255);
        pixel[3] = static_cast<std::uint8_t>(alpha + pixel[3] * keep / 255);
    }
}

// Spans are half-open: fromX is painted and toX is not, so adjoining spans neither overlap nor
// leave a gap.
void paintClipped(Picture& picture, int y, int fromX, int toX, Colour colour) {
    if (y < 0 || y >= picture.height) return;
    fromX = std::max(fromX, 0);
    toX = std::min(toX, picture.width);
    if (fromX < toX) paintSpan(picture, y, fromX, toX, colour);
}

}  // namespace

std::optional<Colour> colourFromHex(std::string_view hex) {
    unsigned value = 0;
    if (hex.size() != 6) return std::nullopt;
    const auto [end, error] = std::from_chars(hex.data(), hex.data() + hex.size(), value, 16);
    // Parsing must use up all six characters. "0x1234" stops at the x and is refused, while
    // "4A8F4A" gives 74, 143, 74.
    if (error != std::errc() || end != hex.data() + hex.size()) return std::nullopt;
    return Colour{static_cast<std::uint8_t>(value >> 16), static_cast<std::uint8_t>(value >> 8),
                  static_cast<std::uint8_t>(value), 255};
}

Colour colourFromHsv(float hue, float saturation, float value) {
    // Hue counts in whole turns and wraps: -0.25 becomes 0.75, so h is 4.5 and case 4 gives a
    // violet. Rounding can lift a tiny negative hue to exactly 6, which the default case takes; x
    // is 0 there, so the result is still red.
    const float h = (hue - std::floor(hue)) * 6.0f;
    const float c = value * saturation;
    const float x = c * (1.0f - std::fabs(std::fmod(h, 2.0f) - 1.0f));
    const float m = value - c;
    float r = 0, g = 0, b = 0;
    switch (static_cast<int>(h)) {
        case 0: r = c, g = x; break;
        case 1: r = x, g = c; break;
        case 2: g = c, b = x; break;
        case 3: g = x, b = c; break;
        case 4: r = x, b = c; break;
        default: r = c, b = x; break;
    }
    const auto byte = [m](float v) { return static_cast<std::uint8_t>(std::lround((v + m) * 255.0f)); };
    return {byte(r), byte(g), byte(b), 255};
}

Colour mix(Colour from, Colour to, float t) {
    return {lerp(from.r, to.r, t), lerp(from.g, to.g, t), lerp(from.b, to.b, t), lerp(from.a, to.a, t)};
}

Picture blankPicture(int width, int height, Colour fill) {
    Picture picture{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 4)};
    for (std::size_t i = 0; i < picture.rgba.size(); i += 4) {
        picture.rgba[i] = fill.r, picture.rgba[i + 1] = fill.g, picture.rgba[i + 2] = fill.b;
        picture.rgba[i + 3] = fill.a;
    }
    return picture;
}

void fillVerticalGradient(Picture& picture, int fromY, int toY, Colour top, Colour bottom) {
    // One less than the number of rows, so the last row gets exactly `bottom`: for rows 10 to 19
    // the span is 9 and row 19 mixes at 9 / 9. The minimum of 1 avoids dividing by zero on a
    // single row.
    const float span = static_cast<float>(std::max(toY - fromY - 1, 1));
    for (int y = fromY; y < toY; ++y) paintClipped(picture, y, 0, picture.width, mix(top, bottom, (y - fromY) / span));
}

void fillRect(Picture& picture, int x, int y, int width, int height, Colour colour) {
    for (int row = y; row < y + height; ++row) paintClipped(picture, row, x, x + width, colour);
}

void drawPicture(Picture& picture, const Picture& source, int x, int y) {
    for (int row = 0; row < source.height; ++row) {
        const std::uint8_t* pixel = source.rgba.data() + static_cast<std::size_t>(row) * source.width * 4;
        // Each pixel is its own span because each has its own alpha; fully transparent ones are
        // skipped.
        for (int column = 0; column < source.width; ++column, pixel += 4)
            if (pixel[3] != 0)
                paintClipped(picture, y + row, x + column, x + column + 1, Colour{pixel[0], pixel[1], pixel[2], pixel[3]});
    }
}

void fillEllipse(Picture& picture, float centreX, float centreY, float radiusX, float radiusY, Colour colour) {
    if (radiusX <= 0 || radiusY <= 0) return;
    const int top = static_cast<int>(std::ceil(centreY - radiusY));
    const int bottom = static_cast<int>(std::floor(centreY + radiusY));
    for (int y = top; y <= bottom; ++y) {
        // A row is measured at its middle. With centre 10 and radius 2, row 8 gives -0.75 and is
        // drawn, while row 12 gives 1.25 and is skipped, which also keeps the square root below
        // from a negative value.
        const float dy = (y + 0.5f - centreY) / radiusY;
        if (dy * dy >= 1.0f) continue;
        const float half = radiusX * std::sqrt(1.0f - dy * dy);
        paintClipped(picture, y, static_cast<int>(std::lround(centreX - half)),
                     static_cast<int>(std::lround(centreX + half)), colour);
    }
}

void fillPolygon(Picture& picture, const std::vector<std::pair<float, float>>& points, Colour colour) {
    if (points.size() < 3) return;
    float top = points[0].second, bottom = top;
    for (const auto& point : points) {
        top = std::min(top, point.second);
        bottom = std::max(bottom, point.second);
    }
    std::vector<float> crossings;
    for (int y = static_cast<int>(std::floor(top)); y <= static_cast<int>(std::ceil(bottom)); ++y) {
        const float row = static_cast<float>(y) + 0.5f;
        crossings.clear();
        for (std::size_t i = 0; i < points.size(); ++i) {
            const auto [x0, y0] = points[i];
            const auto [x1, y1] = points[(i + 1) % points.size()];
            // Counting a point on the row as above it makes a corner shared by two edges count
            // consistently. A horizontal edge never passes the test, so y1 - y0 is not zero in the
            // division.
            if ((y0 <= row) != (y1 <= row)) crossings.push_back(x0 + (row - y0) / (y1 - y0) * (x1 - x0));
        }
        std::sort(crossings.begin(), crossings.end());
        // Sorted crossings pair up as entry and exit: 2, 5, 8, 11 fills 2 to 5 and 8 to 11.
        // Notches stay open this way, and so do areas an outline covers twice.
        for (std::size_t i = 0; i + 1 < crossings.size(); i += 2)
            paintClipped(picture, y, static_cast<int>(std::lround(crossings[i])),
                         static_cast<int>(std::lround(crossings[i + 1])), colour);
    }
}

}  // namespace kav
