/*
 * Draws the five "hub_" pictures, each by its own function that starts from a clear square and
 * paints shapes from back to front. investmentPictures pairs each picture with its name, and
 * writeInvestmentPictures saves them as PNG files. The functions share only the palette, the size
 * and thickLine, so one picture can be changed without touching the others.
 */
#include "content/tool/InvestmentArt.h"

#include <algorithm>
#include <cmath>

#include "content/tool/Canvas.h"
#include "content/tool/PictureEncoding.h"
#include "platform/data/Files.h"

namespace kav {
namespace {

// Many coordinates below are plain pixels chosen for 320, while others follow kSize or kS.
// Changing the size alone would pull the shapes apart.
constexpr int kSize = 320;
constexpr float kS = static_cast<float>(kSize);
constexpr Colour kClear{0, 0, 0, 0};
constexpr Colour kGold{0xF2, 0xC1, 0x4E, 255};
constexpr Colour kDeepGold{0xB8, 0x7E, 0x1F, 255};
constexpr Colour kEther{0x5B, 0x6E, 0xE1, 255};
constexpr Colour kEtherLight{0xA8, 0xB4, 0xFF, 255};
constexpr Colour kRise{0x2E, 0xB8, 0x6B, 255};
constexpr Colour kFall{0xE0, 0x4F, 0x4F, 255};
constexpr Colour kPaper{0xF4, 0xF1, 0xEA, 255};
constexpr Colour kInk{0x1B, 0x2A, 0x49, 255};
constexpr Colour kSlate{0x3A, 0x4E, 0x7A, 255};
constexpr Colour kRoof{0xC6, 0x5B, 0x3B, 255};
constexpr Colour kWall{0xE8, 0xD5, 0xB0, 255};
constexpr Colour kGlass{0x8F, 0xD3, 0xF5, 255};

// Rounds only the end at (x1, y1). In a chain of lines each joint is rounded by the line that
// arrives there, and the very first end stays square.
void thickLine(Picture& p, float x0, float y0, float x1, float y1, float width, Colour colour) {
    const float dx = x1 - x0, dy = y1 - y0;
    // Kept at 1 or more so that two equal points do not divide by zero.
    const float length = std::max(1.0f, std::hypot(dx, dy));
    const float nx = -dy / length * width / 2, ny = dx / length * width / 2;
    fillPolygon(p, {{x0 + nx, y0 + ny}, {x1 + nx, y1 + ny}, {x1 - nx, y1 - ny}, {x0 - nx, y0 - ny}}, colour);
    fillEllipse(p, x1, y1, width / 2, width / 2, colour);
}

// A gold coin bearing the ether's double diamond.
Picture crypto() {
    Picture p = blankPicture(kSize, kSize, kClear);
    // The same circle as the coin but 8 pixels lower, so only a dark crescent shows beneath it as
    // the coin's edge. Its lowest point, about 309, still fits in the picture.
    fillEllipse(p, kS / 2, kS / 2 + 8, kS * 0.44f, kS * 0.44f, kDeepGold);
    fillEllipse(p, kS / 2, kS / 2, kS * 0.44f, kS * 0.44f, kGold);
    fillEllipse(p, kS / 2, kS / 2, kS * 0.36f, kS * 0.36f, Colour{0xF7, 0xD6, 0x7A, 255});
    const float c = kS / 2;
    // Each part is drawn whole and then its right half again in the lighter colour, which gives
    // the facets. The lower part's notch, at c + 60, stays 20 pixels below the upper part's tip,
    // so the coin shows between them.
    fillPolygon(p, {{c, c - 100}, {c + 62, c + 6}, {c, c + 40}, {c - 62, c + 6}}, kEther);
    fillPolygon(p, {{c, c - 100}, {c + 62, c + 6}, {c, c + 40}}, kEtherLight);
    fillPolygon(p, {{c - 62, c + 24}, {c, c + 60}, {c + 62, c + 24}, {c, c + 108}}, kEther);
    fillPolygon(p, {{c, c + 60}, {c + 62, c + 24}, {c, c + 108}}, kEtherLight);
    return p;
}

// A rising chart over bars on a sheet.
Picture stocks() {
    Picture p = blankPicture(kSize, kSize, kClear);
    fillRect(p, 24, 36, kSize - 48, kSize - 72, kPaper);
    // Covers the last 12 rows of the sheet, 272 to 284. The bars stand on its upper edge, so a bar
    // of 190 starts at 82.
    fillRect(p, 24, kSize - 48, kSize - 48, 12, kSlate);
    const int heights[] = {60, 100, 80, 150, 190};
    for (int i = 0; i < 5; ++i)
        fillRect(p, 50 + i * 50, kSize - 48 - heights[i], 34, heights[i], i % 2 == 0 ? kSlate : Colour{0x56, 0x6E, 0xA6, 255});
    const float xs[] = {60, 110, 160, 210, 262}, ys[] = {210, 170, 190, 120, 70};
    // Five points make four lines; the condition i + 1 < 5 keeps the read of the next point inside
    // the arrays.
    for (int i = 0; i + 1 < 5; ++i) thickLine(p, xs[i], ys[i], xs[i + 1], ys[i + 1], 14, kRise);
    fillPolygon(p, {{248, 52}, {290, 46}, {278, 88}}, kRise);
    return p;
}

// Candles, green and red, moving fast.
Picture trading() {
    Picture p = blankPicture(kSize, kSize, kClear);
    fillRect(p, 20, 30, kSize - 40, kSize - 60, kInk);
    // Rows count downwards, so `top` must be less than `bottom` and the wick must reach beyond the
    // body at both ends. The differences are used as heights.
    struct Candle {
        int x, top, bottom, wickTop, wickBottom;
        bool rise;
    };
    const Candle candles[] = {{56, 150, 220, 130, 240, false}, {106, 120, 190, 100, 210, true},
                              {156, 140, 200, 110, 230, false}, {206, 90, 160, 70, 180, true},
                              {256, 60, 130, 44, 150, true}};
    for (const Candle& c : candles) {
        const Colour colour = c.rise ? kRise : kFall;
        // Wick and body are centred on x. The first candle has a wick at 53 to 59 and a body at 38
        // to 74, and the step of 50 leaves 14 pixels between bodies.
        fillRect(p, c.x - 3, c.wickTop, 6, c.wickBottom - c.wickTop, colour);
        fillRect(p, c.x - 18, c.top, 36, c.bottom - c.top, colour);
    }
    return p;
}

// A house with a red roof and lit windows.
Picture estate() {
    Picture p = blankPicture(kSize, kSize, kClear);
    fillRect(p, 20, kSize - 52, kSize - 40, 20, kRise);
    fillRect(p, 64, 140, 192, 130, kWall);
    // Painted after the wall, whose top 10 rows it hides, and 24 pixels wider on each side.
    fillPolygon(p, {{40, 150}, {160, 46}, {280, 150}}, kRoof);
    // The chimney's foot at y 120 lies below the roof's slope along its whole width, so it does
    // not seem to float.
    fillRect(p, 210, 60, 28, 60, kSlate);
    fillRect(p, 140, 196, 40, 74, kSlate);
    fillRect(p, 84, 164, 40, 36, kGlass);
    fillRect(p, 196, 164, 40, 36, kGlass);
    return p;
}

// Letter tiles of the word game under a quote bubble.
Picture uplift() {
    Picture p = blankPicture(kSize, kSize, kClear);
    fillEllipse(p, kS / 2, 110, 130, 80, kPaper);
    // The tail's two upper corners lie inside the bubble, so both shapes merge into one.
    fillPolygon(p, {{120, 170}, {160, 180}, {100, 220}}, kPaper);
    // Each quote mark is a circle with a triangle hanging from it; the second is the first moved
    // 50 pixels to the right.
    fillEllipse(p, 120, 104, 16, 16, kInk);
    fillEllipse(p, 170, 104, 16, 16, kInk);
    fillPolygon(p, {{106, 106}, {136, 106}, {112, 140}}, kInk);
    fillPolygon(p, {{156, 106}, {186, 106}, {162, 140}}, kInk);
    for (int i = 0; i < 4; ++i) {
        const int x = 28 + i * 70;
        // The darker square shows as a border of 4 pixels around the tile painted on it.
        fillRect(p, x, 232, 58, 58, kDeepGold);
        fillRect(p, x + 4, 236, 50, 50, i == 1 ? kGold : Colour{0xF7, 0xD6, 0x7A, 255});
    }
    return p;
}

}  // namespace

std::vector<std::pair<std::string, Picture>> investmentPictures() {
    return {{"hub_crypto", crypto()},
            {"hub_stocks", stocks()},
            {"hub_trading", trading()},
            {"hub_estate", estate()},
            {"hub_uplift", uplift()}};
}

std::expected<void, std::string> writeInvestmentPictures(const std::filesystem::path& folder) {
    // buildContent does not make the "moneygames" folder among its own, so it has to be made here
    // before the first write.
    if (!makeFolders(folder)) return std::unexpected(folder.string() + ": cannot be made");
    for (const auto& [name, picture] : investmentPictures())
        if (auto written = writePicture(folder / (name + ".png"), picture); !written) return written;
    return {};
}

}  // namespace kav
