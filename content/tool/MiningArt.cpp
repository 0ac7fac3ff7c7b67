/*
 * Paints the mining panel's pictures from flat shapes and saves them as PNG files.
 * writeMiningPictures draws one facility for each level, then the coin, and ends at the first
 * failure with its message. A facility is painted from far to near (wall, floor, sign, racks),
 * because later shapes cover earlier ones.
 */
#include "content/tool/MiningArt.h"

#include <algorithm>
#include <string>

#include "content/tool/Canvas.h"
#include "content/tool/PictureEncoding.h"
#include "content/tool/RewardArt.h"
#include "platform/data/Files.h"

namespace kav {
namespace {

constexpr Colour kClear{0, 0, 0, 0};
constexpr Colour kWallTop{0x1A, 0x25, 0x45, 255};
constexpr Colour kWallBottom{0x26, 0x36, 0x5E, 255};
constexpr Colour kFloor{0x10, 0x18, 0x30, 255};
constexpr Colour kRack{0x2B, 0x2F, 0x3A, 255};
constexpr Colour kRackEdge{0x50, 0x58, 0x6C, 255};
constexpr Colour kLedGreen{0x5C, 0xF0, 0x8A, 255};
constexpr Colour kLedBlue{0x7F, 0xD8, 0xE6, 255};
constexpr Colour kGold{0xF2, 0xC1, 0x4E, 255};
constexpr Colour kDeepGold{0xB8, 0x7E, 0x1F, 255};

constexpr int kWidth = 700, kHeight = 480;
constexpr int kRacksPerRow = 5;

// One mining rack: a cabinet with rows of lights, their colours staggered by `seed`.
void drawRack(Picture& p, float x, float y, float w, float h, int seed) {
    fillRect(p, static_cast<int>(x), static_cast<int>(y), static_cast<int>(w), static_cast<int>(h), kRackEdge);
    fillRect(p, static_cast<int>(x + w * 0.06f), static_cast<int>(y + h * 0.04f), static_cast<int>(w * 0.88f),
             static_cast<int>(h * 0.92f), kRack);
    constexpr int kSlots = 6;
    for (int slot = 0; slot < kSlots; ++slot) {
        // Slots start at 0.1 of the height and step by 0.14, so the sixth ends at 0.1 + 0.7 + 0.08
        // = 0.88, inside the panel's end at 0.96. A seventh would overrun it.
        const float sy = y + h * (0.1f + 0.14f * static_cast<float>(slot));
        fillRect(p, static_cast<int>(x + w * 0.14f), static_cast<int>(sy), static_cast<int>(w * 0.72f),
                 std::max(2, static_cast<int>(h * 0.08f)), Colour{0x1C, 0x20, 0x2A, 255});
        // One light in three is blue: seed 0 gives slots 0 and 3, seed 1 gives slots 2 and 5.
        const Colour led = (slot + seed) % 3 == 0 ? kLedBlue : kLedGreen;
        fillEllipse(p, x + w * 0.76f, sy + h * 0.04f, w * 0.05f, w * 0.05f, led);
    }
}

// Racks stand in rows from the back (small, high) to the front (large, low); the facility's level is their count.
void drawRacks(Picture& p, int count) {
    // Rounds up: 7 racks make (7 + 4) / 5 = 2 rows, the back one holding the remaining 2.
    const int rows = (count + kRacksPerRow - 1) / kRacksPerRow;
    int drawn = 0;
    // Row 0 is the front one and must come last, so that its racks cover the feet of those behind.
    for (int row = rows - 1; row >= 0; --row) {
        const int inRow = std::min(kRacksPerRow, count - row * kRacksPerRow);
        // Fifteen racks need three rows, scaled 1, 0.82 and 0.64. A seventh row would bring the
        // scale below zero.
        const float scale = 1.0f - 0.18f * static_cast<float>(row);
        const float w = 96 * scale, h = 170 * scale, gap = 22 * scale;
        // A full front row is 5 x 96 + 4 x 22 = 568 wide, which fits the 700 of the picture.
        const float rowWidth = static_cast<float>(inRow) * w + static_cast<float>(inRow - 1) * gap;
        const float baseY = 440 - static_cast<float>(row) * 62;
        for (int i = 0; i < inRow; ++i) {
            const float x = (kWidth - rowWidth) / 2 + static_cast<float>(i) * (w + gap);
            drawRack(p, x, baseY - h, w, h, drawn++);
        }
    }
}

Picture drawEtherCoin(int size) {
    Picture p = blankPicture(size, size, kClear);
    const float c = static_cast<float>(size) / 2;
    fillEllipse(p, c, c, c * 0.98f, c * 0.98f, kDeepGold);
    fillEllipse(p, c, c, c * 0.86f, c * 0.86f, kGold);
    fillEllipse(p, c, c, c * 0.74f, c * 0.74f, Colour{0x1F, 0x2E, 0x52, 255});
    drawEther(p, c, c, c * 0.8f, c * 1.2f);
    return p;
}

Picture drawMiningFacility(int level) {
    const int racks = std::clamp(level, 1, kMiningFacilityLevels);
    Picture p = blankPicture(kWidth, kHeight, kClear);
    // The wall ends and the floor begins at row 300, so the 300s here and below move together. The
    // blue share grows from 0.02 to 0.30.
    fillVerticalGradient(p, 0, 300, kWallTop, mix(kWallBottom, kLedBlue, 0.02f * static_cast<float>(racks)));
    fillRect(p, 0, 300, kWidth, kHeight - 300, kFloor);
    // The ether sign over the racks glows larger as the facility grows.
    const float glow = 40 + 3.0f * static_cast<float>(racks);
    // At level 15 the radius is 85 x 1.2 = 102, just short of the 110 between the centre and the
    // top edge.
    fillEllipse(p, kWidth / 2.0f, 110, glow * 1.2f, glow * 1.2f, Colour{0x7F, 0xD8, 0xE6, 40});
    drawEther(p, kWidth / 2.0f, 110, glow, glow * 1.6f);
    drawRacks(p, racks);
    return p;
}

}  // namespace


std::expected<void, std::string> writeMiningPictures(const std::filesystem::path& folder) {
    if (!makeFolders(folder)) return std::unexpected(folder.string() + ": cannot be made");
    for (int level = 1; level <= kMiningFacilityLevels; ++level) {
        const auto file = folder / ("mining_facility_" + std::to_string(level) + ".png");
        if (auto written = writePicture(file, drawMiningFacility(level)); !written) return written;
    }
    return writePicture(folder / "mining_ether.png", drawEtherCoin(256));
}

}  // namespace kav
