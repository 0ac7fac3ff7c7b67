/*
 * Makes each goal icon by painting a white or coloured emblem over a round badge. A table in
 * writeGoalPictures pairs the goal's type with its badge colour and the function that paints its
 * emblem, and one loop draws and saves them all. The badge scales with kSize, but the emblems use
 * fixed pixels for a 200 x 200 picture, so a new size means new emblem coordinates.
 */
#include "content/tool/GoalArt.h"

#include <cmath>
#include <functional>
#include <utility>
#include <vector>

#include "content/tool/Canvas.h"
#include "content/tool/PictureEncoding.h"

namespace kav {
namespace {

constexpr int kSize = 200;
constexpr Colour kClear{0, 0, 0, 0};
constexpr Colour kWhite{0xF6, 0xF1, 0xE4, 255};
constexpr Colour kGold{0xF2, 0xC1, 0x4E, 255};
constexpr Colour kGreen{0x3F, 0xB3, 0x6B, 255};
constexpr Colour kRed{0xE0, 0x48, 0x3E, 255};

using Outline = std::vector<std::pair<float, float>>;

// A straight stroke of width `w` from (x0, y0) to (x1, y1).
void stroke(Picture& p, float x0, float y0, float x1, float y1, float w, Colour colour) {
    const float dx = x1 - x0, dy = y1 - y0;
    // The minimum of 1 avoids a division by zero when both ends are the same point; the two
    // circles then leave a dot.
    const float length = std::max(1.0f, std::hypot(dx, dy));
    // Half the width, at right angles to the stroke. From (40, 156) to (160, 156) with width 6 it
    // is (0, 3), so the stroke covers y 153 to 159.
    const float nx = -dy / length * w / 2, ny = dx / length * w / 2;
    fillPolygon(p, {{x0 + nx, y0 + ny}, {x1 + nx, y1 + ny}, {x1 - nx, y1 - ny}, {x0 - nx, y0 - ny}}, colour);
    // The round ends also fill the notches where the strokes of priceLine meet at an angle.
    fillEllipse(p, x1, y1, w / 2, w / 2, colour);
    fillEllipse(p, x0, y0, w / 2, w / 2, colour);
}

// A round badge of the goal's colour, lighter at the top.
Picture badge(Colour colour) {
    Picture p = blankPicture(kSize, kSize, kClear);
    const float c = kSize / 2.0f;
    fillEllipse(p, c, c, c - 4, c - 4, mix(colour, Colour{0, 0, 0, 255}, 0.35f));
    // Centred 4 pixels higher and a little smaller than the dark disc, so the rim is 4 pixels
    // thick at the top and 12 at the bottom.
    fillEllipse(p, c, c - 4, c - 10, c - 12, colour);
    return p;
}

void priceLine(Picture& p) {
    const Outline points = {{42, 140}, {78, 104}, {104, 122}, {150, 66}};
    // Starts at 1 because each stroke joins a point to the one before it: four points, three
    // strokes.
    for (std::size_t i = 1; i < points.size(); ++i)
        stroke(p, points[i - 1].first, points[i - 1].second, points[i].first, points[i].second, 14, kWhite);
    fillPolygon(p, {{132, 58}, {162, 52}, {158, 84}}, kWhite);
}

void collectible(Picture& p) {
    fillPolygon(p, {{62, 48}, {140, 40}, {148, 150}, {70, 158}}, kWhite);
    fillPolygon(p, {{72, 58}, {130, 52}, {136, 140}, {78, 146}}, mix(kGold, kWhite, 0.2f));
    fillEllipse(p, 104, 98, 20, 20, kRed);
}

void ether(Picture& p) {
    fillPolygon(p, {{100, 34}, {140, 104}, {100, 126}, {60, 104}}, kWhite);
    // Laid over the left half of the full diamond to shade it, so it must come second.
    fillPolygon(p, {{100, 34}, {100, 126}, {60, 104}}, mix(kWhite, Colour{0x9A, 0xA5, 0xC8, 255}, 0.4f));
    fillPolygon(p, {{60, 116}, {100, 138}, {140, 116}, {100, 170}}, kWhite);
}

void book(Picture& p) {
    // The pages mirror each other about x 100 with a gap of 4 for the fold, and the text lines
    // drop 6 pixels towards it.
    fillPolygon(p, {{34, 62}, {98, 72}, {98, 160}, {34, 148}}, kWhite);
    fillPolygon(p, {{102, 72}, {166, 62}, {166, 148}, {102, 160}}, mix(kWhite, kGold, 0.25f));
    for (int line = 0; line < 4; ++line) {
        const float y = 88.0f + line * 16.0f;
        stroke(p, 46, y, 88, y + 6, 4, Colour{0x6A, 0x72, 0x90, 255});
        stroke(p, 112, y + 6, 154, y, 4, Colour{0x6A, 0x72, 0x90, 255});
    }
}

void bars(Picture& p) {
    const float heights[] = {46, 74, 104};
    for (int i = 0; i < 3; ++i) {
        const int x = 50 + i * 38;
        // Bars grow up from y 152: height 46 starts at 106, height 104 at 48. The step of 38
        // leaves 10 pixels between them.
        fillRect(p, x, static_cast<int>(152 - heights[i]), 28, static_cast<int>(heights[i]), i == 2 ? kGold : kWhite);
    }
    stroke(p, 40, 156, 160, 156, 6, kWhite);
}

void house(Picture& p) {
    fillPolygon(p, {{100, 40}, {166, 98}, {34, 98}}, kRed);
    // Starts 2 pixels above the roof's lower edge so that no gap shows.
    fillRect(p, 54, 96, 92, 64, kWhite);
    fillRect(p, 88, 118, 26, 42, mix(kGold, Colour{0x6B, 0x3F, 0x1E, 255}, 0.5f));
    fillRect(p, 62, 108, 18, 18, Colour{0x6E, 0xC6, 0xFF, 255});
    fillRect(p, 122, 108, 18, 18, Colour{0x6E, 0xC6, 0xFF, 255});
}

// `type` becomes part of the file name, and `emblem` must be set, since calling an empty
// std::function throws.
struct GoalIcon {
    const char* type;
    Colour colour;
    std::function<void(Picture&)> emblem;
};

}  // namespace

// Does not make the folder itself, unlike writeEstatePictures; buildContent calls it after other
// steps that write to the same folder.
std::expected<void, std::string> writeGoalPictures(const std::filesystem::path& rewards) {
    const GoalIcon icons[] = {{"instantTrading", Colour{0x2E, 0x7D, 0xD7, 255}, priceLine},
                              {"card", Colour{0x8E, 0x4D, 0xD6, 255}, collectible},
                              {"mining", Colour{0x1F, 0x8E, 0x8A, 255}, ether},
                              {"chapter", Colour{0xC7, 0x6B, 0x2E, 255}, book},
                              {"trading", kGreen, bars},
                              {"realEstate", Colour{0x5A, 0x62, 0x78, 255}, house}};
    for (const GoalIcon& icon : icons) {
        Picture picture = badge(icon.colour);
        icon.emblem(picture);
        if (auto written = writePicture(rewards / (std::string("goal_") + icon.type + ".png"), picture); !written)
            return written;
    }
    return {};
}

}  // namespace kav
