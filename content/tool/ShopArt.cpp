/*
 * Paints the shop's pictures from polygons, ellipses and rectangles and saves them as PNG files.
 * Small painters for a gem, a ticket and a sparkle draw onto a picture passed in, and the
 * functions that build whole pictures call them on a transparent or glowing ground. Shapes are
 * laid from back to front, so the order of the calls decides what covers what. shopPictures()
 * pairs the results with their names, and writeShopPictures() turns those names into file names,
 * stopping at the first failure.
 */
#include "content/tool/ShopArt.h"

#include <cmath>
#include <numbers>

#include "content/tool/Canvas.h"
#include "content/tool/PictureEncoding.h"
#include "platform/data/Files.h"

namespace kav {
namespace {

namespace fs = std::filesystem;
using Points = std::vector<std::pair<float, float>>;

constexpr Colour kClear{0, 0, 0, 0};
constexpr Colour kWhite{0xFF, 0xFF, 0xFF, 255};
constexpr Colour kGemDark{0x5B, 0x34, 0xA8, 255};
constexpr Colour kGemMid{0x8E, 0x5C, 0xE6, 255};
constexpr Colour kGemLight{0xD2, 0xB8, 0xFF, 255};
constexpr Colour kTicketRed{0xE5, 0x48, 0x4D, 255};
constexpr Colour kTicketPale{0xFF, 0xD6, 0xCF, 255};
constexpr Colour kGold{0xF2, 0xC1, 0x4E, 255};
constexpr Colour kDeepGold{0xB8, 0x7E, 0x1F, 255};
constexpr Colour kFlame{0xFF, 0x8A, 0x3D, 255};
constexpr Colour kBox{0x3F, 0xB5, 0x6B, 255};
constexpr Colour kBoxDark{0x23, 0x7A, 0x45, 255};
// Side in pixels of the square diamond and ticket packs; positions in those two are fractions of
// it, while the other pictures use fixed pixel positions.
constexpr int kPackSize = 300;

// A cut gem of width w centred on (cx, cy): a crown of three facets over a pointed pavilion.
void cutGem(Picture& p, float cx, float cy, float w) {
    // The top lies 0.45h above cy and the tip 0.55h below, so the gem is exactly h tall: for w =
    // 100, h is 82, from cy - 36.9 to cy + 45.1.
    const float h = w * 0.82f, top = cy - h * 0.45f, girdle = cy - h * 0.12f, tip = cy + h * 0.55f;
    fillPolygon(p, {{cx - w / 2, girdle}, {cx - w * 0.3f, top}, {cx + w * 0.3f, top}, {cx + w / 2, girdle}, {cx, tip}},
                kGemMid);
    // The facets go over the full mid-tone outline, so whatever they leave uncovered reads as the
    // middle shade.
    fillPolygon(p, {{cx - w * 0.3f, top}, {cx + w * 0.3f, top}, {cx + w * 0.14f, girdle}, {cx - w * 0.14f, girdle}},
                kGemLight);
    fillPolygon(p, {{cx + w * 0.14f, girdle}, {cx + w / 2, girdle}, {cx, tip}}, kGemDark);
    fillPolygon(p, {{cx - w * 0.34f, top + h * 0.06f}, {cx - w * 0.24f, top + h * 0.06f}, {cx - w * 0.36f, girdle}},
                kWhite);
}

void sparkle(Picture& p, float cx, float cy, float r) {
    fillPolygon(p, {{cx, cy - r}, {cx + r * 0.22f, cy}, {cx, cy + r}, {cx - r * 0.22f, cy}}, kWhite);
    fillPolygon(p, {{cx - r, cy}, {cx, cy - r * 0.22f}, {cx + r, cy}, {cx, cy + r * 0.22f}}, kWhite);
}

// A ticket of width w, tilted by `turn` (radians) about its centre, with a perforated stub.
void ticket(Picture& p, float cx, float cy, float w, float turn) {
    const float h = w * 0.52f;
    // Takes a point in the ticket's own frame, with its centre at (0, 0), and turns it before
    // moving it to (cx, cy).
    const auto rotated = [&](float x, float y) {
        return std::pair{cx + x * std::cos(turn) - y * std::sin(turn), cy + x * std::sin(turn) + y * std::cos(turn)};
    };
    const auto quad = [&](float x0, float y0, float x1, float y1) {
        return Points{rotated(x0, y0), rotated(x1, y0), rotated(x1, y1), rotated(x0, y1)};
    };
    fillPolygon(p, quad(-w / 2, -h / 2, w / 2, h / 2), kTicketRed);
    fillPolygon(p, quad(-w * 0.44f, -h * 0.36f, w * 0.44f, h * 0.36f), kTicketPale);
    // Five holes at -0.3h, -0.15h, 0, 0.15h and 0.3h, in the border's red so that they look
    // punched through the pale face.
    for (int hole = 0; hole < 5; ++hole) {
        const auto [x, y] = rotated(-w * 0.18f, -h * 0.3f + static_cast<float>(hole) * h * 0.15f);
        fillEllipse(p, x, y, w * 0.018f, w * 0.018f, kTicketRed);
    }
    // The star's centre turns with the ticket, but its ten points are plain offsets from there, so
    // the star itself stays upright.
    const auto [sx, sy] = rotated(w * 0.14f, 0);
    fillPolygon(p, {{sx, sy - h * 0.2f}, {sx + w * 0.06f, sy - h * 0.05f}, {sx + w * 0.2f, sy - h * 0.05f},
                    {sx + w * 0.09f, sy + h * 0.06f}, {sx + w * 0.13f, sy + h * 0.22f}, {sx, sy + h * 0.12f},
                    {sx - w * 0.13f, sy + h * 0.22f}, {sx - w * 0.09f, sy + h * 0.06f}, {sx - w * 0.2f, sy - h * 0.05f},
                    {sx - w * 0.06f, sy - h * 0.05f}},
                kGold);
}

Picture glowGround(int size, Colour colour) {
    Picture p = blankPicture(size, size, kClear);
    const float s = static_cast<float>(size);
    // Goes from the largest disc to the smallest, so that the smaller ones land on top. Ring 6 has
    // radius 0.48 of the side and alpha 22, ring 1 has 0.08 and alpha 132: the glow fades outwards
    // and stays inside the picture.
    for (int ring = 6; ring >= 1; --ring) {
        Colour c = colour;
        c.a = static_cast<std::uint8_t>(22 * (7 - ring));
        fillEllipse(p, s / 2, s / 2, s * 0.08f * static_cast<float>(ring), s * 0.08f * static_cast<float>(ring), c);
    }
    return p;
}

// Gems heaped by pack: one, two, three, a pile of five, a pile of eight.
Picture diamondPack(int index) {
    // Gem centres as fractions of the side, lower rows first so that the upper gems overlap them.
    // `index` picks both a heap here and a width in `sizes`, so the two lists must keep the same
    // length and `index` must be 0 to 4.
    static const Points kHeaps[] = {
        {{0.5f, 0.5f}},
        {{0.38f, 0.55f}, {0.62f, 0.45f}},
        {{0.3f, 0.6f}, {0.7f, 0.6f}, {0.5f, 0.4f}},
        {{0.26f, 0.66f}, {0.5f, 0.68f}, {0.74f, 0.66f}, {0.38f, 0.42f}, {0.62f, 0.42f}},
        {{0.2f, 0.7f}, {0.4f, 0.72f}, {0.6f, 0.72f}, {0.8f, 0.7f}, {0.3f, 0.5f}, {0.5f, 0.52f}, {0.7f, 0.5f},
         {0.5f, 0.3f}}};
    const float sizes[] = {0.62f, 0.46f, 0.4f, 0.34f, 0.3f};
    Picture p = glowGround(kPackSize, kGemLight);
    const float s = static_cast<float>(kPackSize);
    for (const auto& [x, y] : kHeaps[index]) cutGem(p, x * s, y * s, sizes[index] * s);
    sparkle(p, s * 0.84f, s * 0.18f, s * 0.07f);
    if (index >= 3) sparkle(p, s * 0.14f, s * 0.3f, s * 0.05f);
    return p;
}

// One ticket, a fan of three, a stack of six.
Picture ticketPack(int index) {
    Picture p = glowGround(kPackSize, kTicketPale);
    const float s = static_cast<float>(kPackSize);
    const int count = index == 0 ? 1 : index == 1 ? 3 : 6;
    for (int t = 0; t < count; ++t) {
        // Runs evenly from -0.5 to 0.5 across the tickets; a single ticket takes 0, which avoids
        // dividing by zero. Three tickets get -0.5, 0 and 0.5, so they tilt by -0.3, 0 and 0.3
        // radians.
        const float spread = count == 1 ? 0 : static_cast<float>(t) / static_cast<float>(count - 1) - 0.5f;
        ticket(p, s * (0.5f + spread * 0.22f), s * (0.52f - std::abs(spread) * 0.04f + (count == 6 ? 0.04f : 0)),
               s * (count == 1 ? 0.74f : 0.6f), spread * (count == 6 ? 0.9f : 0.6f));
    }
    return p;
}

// A ribbon behind a deal's words, with a flame (hot) or a star (best) at its left end.
Picture dealBadge(bool best) {
    constexpr int w = 460, h = 128;
    Picture p = blankPicture(w, h, kClear);
    const Colour ground = best ? kGold : kTicketRed;
    const Colour edge = best ? kDeepGold : Colour{0xA8, 0x2A, 0x2F, 255};
    // The points at x = 30 and w - 30 lie inwards of the corners, which cuts a notch into both
    // ends of the ribbon.
    fillPolygon(p, {{0, 8}, {w, 8}, {w - 30, h / 2.0f}, {w, h - 8}, {0, h - 8}, {30, h / 2.0f}}, edge);
    fillPolygon(p, {{8, 16}, {w - 14, 16}, {w - 40, h / 2.0f}, {w - 14, h - 16}, {8, h - 16}, {36, h / 2.0f}},
                ground);
    fillRect(p, 40, 22, w - 90, 10, mix(ground, kWhite, 0.35f));
    return p;
}

// A gift box with gems spilling out of its open lid.
Picture starterBox() {
    Picture p = glowGround(400, kGold);
    // The gems come before the box, whose lid starts at y = 150 and hides the tips of the two
    // lower ones; the first reaches down to about 170.
    cutGem(p, 150, 120, 110);
    cutGem(p, 250, 110, 120);
    cutGem(p, 200, 80, 90);
    fillRect(p, 70, 170, 260, 190, kBox);
    fillRect(p, 60, 150, 280, 50, kBoxDark);
    fillRect(p, 180, 150, 40, 210, kGold);
    fillRect(p, 70, 250, 260, 30, kGold);
    sparkle(p, 345, 110, 26);
    return p;
}

Picture featuredPack() {
    Picture p = glowGround(400, kGemLight);
    fillPolygon(p,
                [] {
                    Points rays;
                    for (int i = 0; i < 24; ++i) {
                        // Steps of 15 degrees with radii of 190 and 120 in turn make a star of
                        // twelve rays. The gem drawn over it is 230 wide and fits within the inner
                        // radius, so the rays show all round it.
                        const float a = static_cast<float>(i) * std::numbers::pi_v<float> / 12;
                        const float r = i % 2 == 0 ? 190.0f : 120.0f;
                        rays.emplace_back(200 + r * std::cos(a), 200 + r * std::sin(a));
                    }
                    return rays;
                }(),
                Colour{0xC9, 0xA8, 0xFF, 90});
    cutGem(p, 200, 200, 230);
    sparkle(p, 90, 90, 30);
    sparkle(p, 320, 300, 22);
    return p;
}

Picture cardIcon() {
    Picture p = blankPicture(160, 160, kClear);
    fillRect(p, 34, 14, 92, 132, kDeepGold);
    // Inset by 8 pixels on all sides, which leaves the darker gold as a frame.
    fillRect(p, 42, 22, 76, 116, kGold);
    fillEllipse(p, 80, 70, 22, 22, kWhite);
    fillRect(p, 52, 104, 56, 12, kDeepGold);
    return p;
}

}  // namespace

std::vector<std::pair<std::string, Picture>> shopPictures() {
    std::vector<std::pair<std::string, Picture>> pictures;
    // The loop limits match what the painters accept: five heaps in diamondPack() and three
    // layouts in ticketPack().
    for (int index = 0; index < 5; ++index) pictures.emplace_back("shop_diamonds_" + std::to_string(index), diamondPack(index));
    for (int index = 0; index < 3; ++index) pictures.emplace_back("shop_tickets_" + std::to_string(index), ticketPack(index));
    pictures.emplace_back("shop_deal_0", dealBadge(false));
    pictures.emplace_back("shop_deal_1", dealBadge(true));
    pictures.emplace_back("shop_starter", starterBox());
    pictures.emplace_back("shop_featured", featuredPack());
    pictures.emplace_back("shop_card", cardIcon());
    return pictures;
}

std::expected<void, std::string> writeShopPictures(const fs::path& folder) {
    if (!makeFolders(folder)) return std::unexpected(folder.string() + ": cannot be made");
    // All the pictures are drawn before the first is written. A failed write leaves the earlier
    // files in place.
    for (const auto& [name, picture] : shopPictures())
        if (auto written = writePicture(folder / (name + ".png"), picture); !written) return written;
    return {};
}

}  // namespace kav
