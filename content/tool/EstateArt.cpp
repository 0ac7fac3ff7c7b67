/*
 * Draws the property pictures from a table and saves them as PNG files. scenes() holds the data,
 * drawScene paints one entry from back to front, and drawBlock and drawSign both measure upwards
 * from the shared ground line, with y growing downwards. estatePictures adds the two card frames
 * to the drawn scenes, and writeEstatePictures stores the lot. A further property needs only
 * another row in scenes(), as long as its sign is one that drawSign knows.
 */
#include "content/tool/EstateArt.h"

#include <algorithm>

#include "content/tool/Canvas.h"
#include "content/tool/PictureEncoding.h"
#include "platform/data/Files.h"

namespace kav {
namespace {

constexpr int kWidth = 520, kHeight = 440;
// The row on which every block stands; the 60 rows below it hold pavement and lawn.
constexpr int kGround = 380;
constexpr Colour kClear{0, 0, 0, 0};
constexpr Colour kSkyTop{0x8F, 0xC8, 0xF0, 255};
constexpr Colour kSkyBottom{0xE4, 0xF2, 0xFB, 255};
constexpr Colour kLawn{0x5D, 0xB0, 0x5A, 255};
constexpr Colour kPavement{0xB9, 0xB6, 0xAE, 255};
constexpr Colour kGlass{0x8F, 0xD3, 0xF5, 255};
constexpr Colour kDark{0x2B, 0x33, 0x48, 255};
constexpr Colour kRoof{0xC6, 0x5B, 0x3B, 255};
constexpr Colour kWhite{0xFF, 0xFF, 0xFF, 255};
constexpr Colour kRed{0xE0, 0x4F, 0x4F, 255};
constexpr Colour kGold{0xF2, 0xC1, 0x4E, 255};

enum class Roof { Flat, Pitched };

// One block of the scene: its left edge and width, how many floors of windows it has, its wall and its roof.
struct Block {
    // Pixels for `x` and `width`. The height is not stored, as drawBlock works it out from
    // `floors`.
    int x, width, floors;
    Colour wall;
    Roof roof = Roof::Flat;
    // Divides the width in drawBlock, so it must not be 0.
    int windowsAcross = 3;
};

// What marks a property apart from a block of flats.
enum class Sign { None, Flag, Cross, Banner };

// The first block is the main building, the one that carries the sign. There must be at least one,
// because drawSign calls front() on the list even when the sign is None.
struct EstateScene {
    const char* name;
    std::vector<Block> blocks;
    Sign sign = Sign::None;
};

constexpr int kFloorHeight = 38;

void drawBlock(Picture& p, const Block& b) {
    // The 24 extra pixels leave wall above and below the windows. Two floors give 2 * 38 + 24 =
    // 100, so the top is at 280.
    const int height = b.floors * kFloorHeight + 24;
    const int top = kGround - height;
    fillRect(p, b.x, top, b.width, height, b.wall);
    if (b.roof == Roof::Pitched) {
        // The eaves reach 14 pixels past each wall and the ridge rises 70 above it. For x 190 and
        // width 140 the roof runs from 176 to 344 with its peak at x 260.
        const auto left = static_cast<float>(b.x - 14), right = static_cast<float>(b.x + b.width + 14);
        fillPolygon(p, {{left, static_cast<float>(top)}, {(left + right) / 2, static_cast<float>(top - 70)},
                        {right, static_cast<float>(top)}},
                    kRoof);
    } else {
        // Starts 10 pixels above the wall but is 12 high, so it overlaps the wall by 2 and leaves
        // no gap.
        fillRect(p, b.x - 6, top - 10, b.width + 12, 12, kDark);
    }
    // Each window takes the middle half of its share of the wall. Width 140 with 2 windows gives a
    // pitch of 70, so they start at 207 and 277 and are 35 wide. A remainder of the division stays
    // as bare wall on the right.
    const int pitch = b.width / b.windowsAcross;
    // The lowest windows span rows 334 to 353 whatever the number of floors. The door starts at
    // 336 and is painted later, so it covers a window that falls in the middle.
    for (int floor = 0; floor < b.floors; ++floor)
        for (int w = 0; w < b.windowsAcross; ++w)
            fillRect(p, b.x + w * pitch + pitch / 4, top + 16 + floor * kFloorHeight, pitch / 2, kFloorHeight / 2,
                     kGlass);
    // The door at the foot of the middle.
    fillRect(p, b.x + b.width / 2 - 14, kGround - 44, 28, 44, kDark);
}

void drawSign(Picture& p, const EstateScene& scene) {
    const Block& main = scene.blocks.front();
    // Repeats the height formula of drawBlock; change both together or the sign leaves the roof.
    const int top = kGround - main.floors * kFloorHeight - 24;
    const int middle = main.x + main.width / 2;
    switch (scene.sign) {
        case Sign::Flag:
            fillRect(p, middle - 3, top - 90, 6, 90, kDark);
            fillRect(p, middle + 3, top - 90, 50, 32, kRed);
            break;
        case Sign::Cross:
            // The white panel ends 4 pixels below the wall's top, so it stands over the flat
            // roof's edge. Both red bars are centred on the panel, at top - 36.
            fillRect(p, middle - 40, top + 4 - 80, 80, 80, kWhite);
            fillRect(p, middle - 10, top + 14 - 80, 20, 60, kRed);
            fillRect(p, middle - 30, top + 34 - 80, 60, 20, kRed);
            break;
        case Sign::Banner:
            // The red strip lies 14 pixels inside the gold at the sides and 12 above and below.
            // Its width is the building's less 68, so a banner needs a main block wider than that.
            fillRect(p, main.x + 20, top - 56, main.width - 40, 44, kGold);
            fillRect(p, main.x + 34, top - 44, main.width - 68, 20, kRed);
            break;
        case Sign::None: break;
    }
}

Picture drawScene(const EstateScene& scene) {
    Picture p = blankPicture(kWidth, kHeight, kClear);
    fillVerticalGradient(p, 0, kGround, kSkyTop, kSkyBottom);
    fillRect(p, 0, kGround, kWidth, kHeight - kGround, kLawn);
    // Painted over the first 12 rows of the lawn, so it has to follow it.
    fillRect(p, 0, kGround, kWidth, 12, kPavement);
    fillEllipse(p, 440, 70, 34, 34, Colour{0xFF, 0xE0, 0x8A, 255});
    // Blocks come after the sun and sky so that they hide what is behind them, and the sign comes
    // last to lie over the roof.
    for (const Block& block : scene.blocks) drawBlock(p, block);
    drawSign(p, scene);
    return p;
}

// Later blocks are painted over earlier ones: the mall's annex, x 20 to 80, stands in front of the
// main block that begins at 60. Each name becomes the picture's file name.
std::vector<EstateScene> scenes() {
    const Colour sand{0xE8, 0xD5, 0xB0, 255}, brick{0xB5, 0x6A, 0x4C, 255}, stone{0xC9, 0xC4, 0xBA, 255};
    const Colour steel{0x7C, 0x8C, 0xA8, 255}, cream{0xF1, 0xE6, 0xCF, 255}, teal{0x5E, 0x9E, 0xA0, 255};
    return {
        {"estate_small_condo", {{190, 140, 2, sand, Roof::Pitched, 2}}},
        {"estate_small_office", {{170, 180, 3, steel, Roof::Flat, 3}}},
        {"estate_triplex", {{110, 300, 3, brick, Roof::Pitched, 3}}},
        {"estate_residential_building", {{150, 220, 7, cream, Roof::Flat, 4}, {60, 90, 4, sand}, {380, 90, 5, stone}}},
        {"estate_office_building", {{180, 160, 8, steel, Roof::Flat, 3}, {350, 110, 6, teal, Roof::Flat, 2}}},
        {"estate_commercial_building", {{100, 320, 5, stone, Roof::Flat, 6}}, Sign::Banner},
        {"estate_school", {{90, 340, 3, brick, Roof::Flat, 6}}, Sign::Flag},
        {"estate_shopping_center", {{40, 440, 3, cream, Roof::Flat, 8}}, Sign::Banner},
        {"estate_private_hospital", {{130, 260, 6, kWhite, Roof::Flat, 5}, {40, 90, 3, stone}, {390, 90, 3, stone}},
         Sign::Cross},
        {"estate_mall", {{60, 400, 4, teal, Roof::Flat, 8}, {20, 60, 2, stone, Roof::Flat, 1}}, Sign::Banner},
    };
}

// A card's frame: a border of `edge` around a clear middle.
Picture frame(Colour edge) {
    constexpr int w = 600, h = 860, border = 14;
    Picture p = blankPicture(w, h, kClear);
    // The four bars overlap in the corners, which does not show as they share one opaque colour.
    // The clear middle is 572 x 832.
    fillRect(p, 0, 0, w, border, edge);
    fillRect(p, 0, h - border, w, border, edge);
    fillRect(p, 0, 0, border, h, edge);
    fillRect(p, w - border, 0, border, h, edge);
    return p;
}

}  // namespace

std::vector<std::pair<std::string, Picture>> estatePictures() {
    std::vector<std::pair<std::string, Picture>> pictures;
    for (const EstateScene& scene : scenes()) pictures.emplace_back(scene.name, drawScene(scene));
    pictures.emplace_back("estate_frame", frame(kGold));
    pictures.emplace_back("estate_frame_locked", frame(Colour{0x6B, 0x72, 0x84, 255}));
    return pictures;
}

std::expected<void, std::string> writeEstatePictures(const std::filesystem::path& folder) {
    if (!makeFolders(folder)) return std::unexpected(folder.string() + ": cannot be made");
    // All pictures are drawn before the first is written; a failed write leaves the earlier files
    // in place.
    for (const auto& [name, picture] : estatePictures())
        if (auto written = writePicture(folder / (name + ".png"), picture); !written) return written;
    return {};
}

}  // namespace kav
