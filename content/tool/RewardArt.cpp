/*
 * Draws the game's reward, header, icon and card pictures from polygons, ellipses and rectangles,
 * and saves them as PNG files. Small drawing functions take a centre and a size, so that one
 * emblem serves at several scales; drawSquare and drawBanner place such emblems on a picture.
 * writeRewardPictures runs it all: first the fixed set from rewardPictures, then one picture for
 * each card in a JSON table. Shapes are painted in order and later ones cover earlier ones, so the
 * order of the calls is part of each drawing.
 */
#include "content/tool/RewardArt.h"

#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

#include "content/tool/Canvas.h"
#include "content/tool/PictureEncoding.h"
#include "platform/data/Files.h"
#include "platform/data/Json.h"
#include "platform/log/Log.h"
#include "platform/render/TextPicture.h"

namespace kav {
namespace {

namespace fs = std::filesystem;
using Outline = std::vector<std::pair<float, float>>;

constexpr Colour kClear{0, 0, 0, 0};
constexpr Colour kGold{0xF2, 0xC1, 0x4E, 255};
constexpr Colour kDeepGold{0xB8, 0x7E, 0x1F, 255};
constexpr Colour kWood{0x8A, 0x52, 0x2B, 255};
constexpr Colour kDarkWood{0x5E, 0x34, 0x19, 255};
constexpr Colour kGreen{0x3F, 0xB5, 0x6B, 255};
constexpr Colour kDarkGreen{0x23, 0x7A, 0x45, 255};
constexpr Colour kGem{0x8E, 0x5C, 0xE6, 255};
constexpr Colour kGemLight{0xC9, 0xA8, 0xFF, 255};
// Also colours the roof of the house and the tie of the bag, so a change here reaches beyond the
// tickets.
constexpr Colour kTicket{0xE5, 0x48, 0x4D, 255};
constexpr Colour kTicketLight{0xFF, 0xB3, 0xA8, 255};
constexpr Colour kWhite{0xFF, 0xFF, 0xFF, 255};
constexpr Colour kSky{0x4F, 0xC3, 0xF7, 255};
constexpr Colour kRise{0x2E, 0x9E, 0x5B, 255};
constexpr Colour kFall{0xC6, 0x3B, 0x3B, 255};
constexpr Colour kChart{0x35, 0x63, 0xE9, 255};

// Ten points alternate between the two radii, 36 degrees apart. The first lies at -90 degrees,
// which is straight up because y grows downwards: (cx, cy - outer).
Outline star(float cx, float cy, float outer, float inner) {
    Outline points;
    for (int i = 0; i < 10; ++i) {
        const float angle = -std::numbers::pi_v<float> / 2 + static_cast<float>(i) * std::numbers::pi_v<float> / 5;
        const float r = i % 2 == 0 ? outer : inner;
        points.emplace_back(cx + r * std::cos(angle), cy + r * std::sin(angle));
    }
    return points;
}

// A flat top, the widest points 0.15 h above the centre, and a tip at the bottom. The box is w by
// h around (cx, cy).
Outline gem(float cx, float cy, float w, float h) {
    return {{cx - w / 2, cy - h * 0.15f},
            {cx - w * 0.28f, cy - h / 2},
            {cx + w * 0.28f, cy - h / 2},
            {cx + w / 2, cy - h * 0.15f},
            {cx, cy + h / 2}};
}

// Three layers: the whole outline, the light top facet and the middle facet below it. The facets
// repeat the outline's 0.28 and 0.15 so that their corners lie on its edges; change those numbers
// in both functions together.
void drawGem(Picture& p, float cx, float cy, float w, float h) {
    fillPolygon(p, gem(cx, cy, w, h), kGem);
    fillPolygon(p,
                {{cx - w * 0.28f, cy - h / 2},
                 {cx + w * 0.28f, cy - h / 2},
                 {cx + w * 0.16f, cy - h * 0.15f},
                 {cx - w * 0.16f, cy - h * 0.15f}},
                kGemLight);
    fillPolygon(p, {{cx - w * 0.16f, cy - h * 0.15f}, {cx + w * 0.16f, cy - h * 0.15f}, {cx, cy + h / 2}},
                Colour{0xA9, 0x80, 0xF5, 255});
}

// Two circles make the lobes and a triangle the point. The shape reaches 0.37 of the size above cy
// but 0.55 below it, so its visual middle is lower than cy, and the callers pass a cy slightly
// above the middle of their disc.
void drawHeart(Picture& p, float cx, float cy, float size, Colour colour) {
    fillEllipse(p, cx - size * 0.25f, cy - size * 0.1f, size * 0.27f, size * 0.27f, colour);
    fillEllipse(p, cx + size * 0.25f, cy - size * 0.1f, size * 0.27f, size * 0.27f, colour);
    fillPolygon(p, {{cx - size * 0.5f, cy}, {cx + size * 0.5f, cy}, {cx, cy + size * 0.55f}}, colour);
}

void drawTicket(Picture& p, float cx, float cy, float w, float h) {
    const int x = static_cast<int>(cx - w / 2), y = static_cast<int>(cy - h / 2);
    fillRect(p, x, y, static_cast<int>(w), static_cast<int>(h), kTicket);
    // The light panel is inset by 0.06 of the width and 0.12 of the height on each side, leaving
    // the red beneath as a border.
    fillRect(p, x + static_cast<int>(w * 0.06f), y + static_cast<int>(h * 0.12f), static_cast<int>(w * 0.88f),
             static_cast<int>(h * 0.76f), kTicketLight);
    fillRect(p, x + static_cast<int>(w * 0.3f), y + static_cast<int>(h * 0.12f), static_cast<int>(w * 0.03f),
             static_cast<int>(h * 0.76f), kTicket);
    fillEllipse(p, cx - w / 2, cy, h * 0.16f, h * 0.16f, kClear);
    fillEllipse(p, cx + w / 2, cy, h * 0.16f, h * 0.16f, kClear);
    // Right of the middle, because the stub line at 0.3 of the width takes up the left part.
    fillPolygon(p, star(cx + w * 0.12f, cy, h * 0.26f, h * 0.11f), kTicket);
}

void drawCoin(Picture& p, float cx, float cy, float r) {
    fillEllipse(p, cx, cy, r, r, kDeepGold);
    fillEllipse(p, cx, cy, r * 0.86f, r * 0.86f, kGold);
    // A dollar sign: an S of two bowls and a bar through it.
    const Colour ink = kDeepGold;
    // The bar comes before the bowls, so that their gold holes cover it. The extra pixel keeps it
    // visible on small coins: with r = 15.12 the width is 1 + 1 = 2.
    fillRect(p, static_cast<int>(cx - r * 0.06f), static_cast<int>(cy - r * 0.62f), static_cast<int>(r * 0.12f) + 1,
             static_cast<int>(r * 1.24f), ink);
    // Each bowl is an ellipse of ink with a smaller gold one on top. The upper hole is shifted
    // right and the lower one left, which leaves thick ink on the upper left and lower right, as
    // in an S.
    fillEllipse(p, cx, cy - r * 0.22f, r * 0.34f, r * 0.22f, ink);
    fillEllipse(p, cx + r * 0.06f, cy - r * 0.22f, r * 0.2f, r * 0.1f, kGold);
    fillEllipse(p, cx, cy + r * 0.22f, r * 0.34f, r * 0.22f, ink);
    fillEllipse(p, cx - r * 0.06f, cy + r * 0.22f, r * 0.2f, r * 0.1f, kGold);
}

void drawNotes(Picture& p, float cx, float cy, float w, float h) {
    // Back to front: note 2 lies farthest right and highest, and note 0, unshifted, is painted
    // last over the others.
    for (int i = 2; i >= 0; --i) {
        const float dx = static_cast<float>(i) * w * 0.06f, dy = static_cast<float>(i) * -h * 0.12f;
        const int x = static_cast<int>(cx - w / 2 + dx), y = static_cast<int>(cy - h / 2 + dy);
        fillRect(p, x, y, static_cast<int>(w), static_cast<int>(h), kDarkGreen);
        // The border is 6 pixels at every scale. In a 96 pixel square the note is 67 by 36 and its
        // inside 55 by 24; a note of 12 pixels or less in height would have no inside left.
        fillRect(p, x + 6, y + 6, static_cast<int>(w) - 12, static_cast<int>(h) - 12, kGreen);
        fillEllipse(p, cx + dx, cy + dy, h * 0.3f, h * 0.3f, kDarkGreen);
    }
    // Painted after the notes, over their lower right corner. It hangs 0.87 h below cy, so the
    // drawing is taller than the h passed in.
    drawCoin(p, cx + w * 0.38f, cy + h * 0.45f, h * 0.42f);
}

// An emblem drawn centred on (cx, cy) within a square of side s.
using Emblem = void (*)(Picture&, float cx, float cy, float s);


void drawHouse(Picture& p, float cx, float cy, float s, Colour wall) {
    fillPolygon(p, {{cx - s * 0.44f, cy - s * 0.02f}, {cx, cy - s * 0.42f}, {cx + s * 0.44f, cy - s * 0.02f}}, kTicket);
    fillRect(p, static_cast<int>(cx - s * 0.32f), static_cast<int>(cy - s * 0.04f), static_cast<int>(s * 0.64f),
             static_cast<int>(s * 0.42f), wall);
    fillRect(p, static_cast<int>(cx - s * 0.08f), static_cast<int>(cy + s * 0.14f), static_cast<int>(s * 0.16f),
             static_cast<int>(s * 0.24f), kDarkWood);
}

// An arrow pointing up (rising) or down.
void drawArrow(Picture& p, float cx, float cy, float s, bool rising, Colour colour) {
    // The sign mirrors every vertical offset around cy: the tip is at cy - 0.4 s when rising and
    // at cy + 0.4 s when falling.
    const float d = rising ? 1.0f : -1.0f;
    fillPolygon(p,
                {{cx, cy - d * s * 0.4f},
                 {cx + s * 0.3f, cy - d * s * 0.05f},
                 {cx + s * 0.12f, cy - d * s * 0.05f},
                 {cx + s * 0.12f, cy + d * s * 0.38f},
                 {cx - s * 0.12f, cy + d * s * 0.38f},
                 {cx - s * 0.12f, cy - d * s * 0.05f},
                 {cx - s * 0.3f, cy - d * s * 0.05f}},
                colour);
}

// Three bars of a chart, climbing or falling.
void drawBars(Picture& p, float cx, float cy, float s, bool rising, Colour colour) {
    for (int i = 0; i < 3; ++i) {
        // Heights are 0.25, 0.5 and 0.75 of s, in reverse order when falling. The bars share a
        // foot at cy + 0.38 s, so the tallest reaches 0.37 s above the centre.
        const float height = s * (0.25f + 0.25f * static_cast<float>(rising ? i : 2 - i));
        fillRect(p, static_cast<int>(cx - s * 0.36f + static_cast<float>(i) * s * 0.26f),
                 static_cast<int>(cy + s * 0.38f - height), static_cast<int>(s * 0.2f), static_cast<int>(height),
                 colour);
    }
}

// The star is lowered by 0.02 s because its upper point reaches farther from its centre than its
// two feet do.
void drawSocialPoints(Picture& p, float cx, float cy, float s) {
    fillEllipse(p, cx, cy, s * 0.46f, s * 0.46f, kSky);
    fillPolygon(p, star(cx, cy + s * 0.02f, s * 0.36f, s * 0.15f), kWhite);
}

// The reward of each resource, by the suffix of its reward_ and particle_ pictures.
const std::pair<const char*, Emblem> kRewardEmblems[] = {
    {"cash", [](Picture& p, float cx, float cy,
                float s) { drawNotes(p, cx - s * 0.025f, cy + s * 0.025f, s * 0.7f, s * 0.375f); }},
    {"gems", [](Picture& p, float cx, float cy, float s) { drawGem(p, cx, cy, s * 0.75f, s * 0.65f); }},
    {"tickets", [](Picture& p, float cx, float cy, float s) { drawTicket(p, cx, cy, s * 0.8f, s * 0.425f); }},
    {"social_points", drawSocialPoints},
    {"crypto", [](Picture& p, float cx, float cy, float s) { drawEther(p, cx, cy, s * 0.5f, s * 0.8f); }},
};

// A ribbon with a medallion carrying the emblem of one kind of message; the popup letters its title below.
Picture drawBanner(Colour colour, Emblem emblem) {
    // All coordinates in this function are absolute pixels for this size, so changing it means
    // redrawing the ribbon and medallion too.
    constexpr int w = 600, h = 440;
    Picture p = blankPicture(w, h, kClear);
    const Colour dark = mix(colour, Colour{0, 0, 0, 255}, 0.35f);
    // The tails come first and run under the band, which starts at x = 60. They sit 20 pixels
    // lower, so a strip of them shows beneath it. The inner point at x = 50 cuts the swallowtail.
    fillPolygon(p, {{0, 200}, {130, 200}, {130, 330}, {0, 330}, {50, 265}}, dark);
    fillPolygon(p, {{600, 200}, {470, 200}, {470, 330}, {600, 330}, {550, 265}}, dark);
    fillRect(p, 60, 180, 480, 130, colour);
    // A radius of 205 around y = 220 spans 15 to 425 of the 440 rows. The lighter disc leaves a
    // rim of 17 pixels.
    fillEllipse(p, 300, 220, 205, 205, dark);
    fillEllipse(p, 300, 220, 188, 188, mix(colour, kWhite, 0.55f));
    // The corners of a 260 square lie 184 pixels from its centre, so an emblem that keeps to its
    // square stays within the disc of radius 188.
    emblem(p, 300, 220, 260);
    return p;
}

std::vector<std::pair<std::string, Picture>> headerPictures() {
    // Each row gives a file name, a ribbon colour and an emblem. Emblem is a plain function
    // pointer, so these lambdas cannot capture anything: sizes must come from s and colours from
    // constants.
    const std::pair<const char*, std::pair<Colour, Emblem>> kinds[] = {
        {"header_real_estate",
         {{0x3F, 0x8F, 0x6E, 255}, [](Picture& p, float cx, float cy, float s) { drawHouse(p, cx, cy, s, kGold); }}},
        {"header_trading_win",
         {kRise, [](Picture& p, float cx, float cy, float s) { drawArrow(p, cx, cy, s, true, kRise); }}},
        {"header_trading_loss",
         {kFall, [](Picture& p, float cx, float cy, float s) { drawArrow(p, cx, cy, s, false, kFall); }}},
        {"header_stock_win",
         {kChart, [](Picture& p, float cx, float cy, float s) { drawBars(p, cx, cy, s, true, kRise); }}},
        {"header_stock_loss",
         {{0x6B, 0x72, 0x80, 255},
          [](Picture& p, float cx, float cy, float s) { drawBars(p, cx, cy, s, false, kFall); }}},
        {"header_level_up",
         {{0xE0, 0x8A, 0x1E, 255},
          [](Picture& p, float cx, float cy, float s) { fillPolygon(p, star(cx, cy, s * 0.45f, s * 0.19f), kGold); }}},
        {"header_purchase",
         {{0x7C, 0x4D, 0xD6, 255},
          [](Picture& p, float cx, float cy, float s) { drawGem(p, cx, cy, s * 0.75f, s * 0.65f); }}},
        {"header_conversion",
         {{0x1F, 0x8A, 0x9E, 255},
          [](Picture& p, float cx, float cy, float s) {
              drawCoin(p, cx - s * 0.18f, cy + s * 0.1f, s * 0.24f);
              drawEther(p, cx + s * 0.2f, cy - s * 0.05f, s * 0.3f, s * 0.5f);
          }}},
        {"header_offer",
         {{0xD9, 0x4F, 0x8A, 255},
          [](Picture& p, float cx, float cy, float s) { drawHeart(p, cx, cy - s * 0.05f, s * 0.7f, kWhite); }}},
        {"header_chapter",
         {kWood,
          [](Picture& p, float cx, float cy, float s) {
              // The two pages run from -0.4 to -0.02 and from 0.02 to 0.4 of s, leaving a narrow
              // gap as the spine.
              fillRect(p, static_cast<int>(cx - s * 0.4f), static_cast<int>(cy - s * 0.28f),
                       static_cast<int>(s * 0.38f), static_cast<int>(s * 0.56f), kWhite);
              fillRect(p, static_cast<int>(cx + s * 0.02f), static_cast<int>(cy - s * 0.28f),
                       static_cast<int>(s * 0.38f), static_cast<int>(s * 0.56f), kWhite);
          }}},
        {"header_ad_reward",
         {{0xE5, 0x5B, 0x2D, 255},
          [](Picture& p, float cx, float cy, float s) {
              // The triangle reaches farther right (0.32) than left (0.2), which puts its centre
              // of mass close to cx.
              fillPolygon(p, {{cx - s * 0.2f, cy - s * 0.3f}, {cx + s * 0.32f, cy}, {cx - s * 0.2f, cy + s * 0.3f}},
                          kWhite);
          }}},
        {"header_uplift",
         {kSky,
          [](Picture& p, float cx, float cy, float s) {
              // The upper arrow goes first; the tip of the lower one then covers its shaft, from
              // 0.12 s above the centre downwards.
              drawArrow(p, cx, cy - s * 0.08f, s * 0.7f, true, kGold);
              drawArrow(p, cx, cy + s * 0.16f, s * 0.7f, true, kDeepGold);
          }}},
        {"header_bonus",
         {kDeepGold, [](Picture& p, float cx, float cy, float s) { drawTicket(p, cx, cy, s * 0.8f, s * 0.425f); }}},
    };
    std::vector<std::pair<std::string, Picture>> pictures;
    for (const auto& [name, look] : kinds) pictures.emplace_back(name, drawBanner(look.first, look.second));
    return pictures;
}

Picture drawChest(int w, int h) {
    Picture p = blankPicture(w, h, kClear);
    const float W = static_cast<float>(w), H = static_cast<float>(h);
    // Light pouring out of the open lid.
    fillPolygon(p, {{W * 0.2f, H * 0.42f}, {W * 0.8f, H * 0.42f}, {W, 0}, {0, 0}}, Colour{0xFF, 0xE0, 0x82, 70});
    // A narrower beam over the wide one. Both are translucent, so the middle of the light is the
    // brightest.
    fillPolygon(p, {{W * 0.3f, H * 0.42f}, {W * 0.7f, H * 0.42f}, {W * 0.8f, 0}, {W * 0.2f, 0}},
                Colour{0xFF, 0xF3, 0xC4, 90});
    // The lid, tipped back.
    fillPolygon(p, {{W * 0.1f, H * 0.42f}, {W * 0.9f, H * 0.42f}, {W * 0.82f, H * 0.2f}, {W * 0.18f, H * 0.2f}},
                kDarkWood);
    // A smaller shape in lighter wood inside the dark one, whose edge remains as the rim of the
    // lid.
    fillPolygon(p, {{W * 0.14f, H * 0.4f}, {W * 0.86f, H * 0.4f}, {W * 0.8f, H * 0.24f}, {W * 0.2f, H * 0.24f}}, kWood);
    // Coins heaped inside.
    for (int i = 0; i < 7; ++i) fillEllipse(p, W * (0.2f + 0.1f * i), H * 0.46f, W * 0.07f, H * 0.05f, kGold);
    // The body with its bands and lock.
    fillVerticalGradient(p, static_cast<int>(H * 0.45f), static_cast<int>(H * 0.98f), kWood, kDarkWood);
    fillRect(p, 0, static_cast<int>(H * 0.45f), static_cast<int>(W * 0.06f), static_cast<int>(H * 0.53f), kClear);
    fillRect(p, static_cast<int>(W * 0.94f), static_cast<int>(H * 0.45f), static_cast<int>(W * 0.06f) + 1,
             static_cast<int>(H * 0.53f), kClear);
    // Left edges of the four bands, each 0.06 wide. They mirror around the middle: the first
    // starts at 0.06 and the last ends at 0.94, the second ends at 0.34 and the third starts at
    // 0.66.
    for (float x : {0.06f, 0.28f, 0.66f, 0.88f})
        fillRect(p, static_cast<int>(W * x), static_cast<int>(H * 0.45f), static_cast<int>(W * 0.06f),
                 static_cast<int>(H * 0.53f), kDeepGold);
    // The rim follows the bands so that it crosses over them, and the lock plate then hangs from
    // its lower edge at 0.5.
    fillRect(p, static_cast<int>(W * 0.06f), static_cast<int>(H * 0.45f), static_cast<int>(W * 0.88f),
             static_cast<int>(H * 0.05f), kGold);
    fillRect(p, static_cast<int>(W * 0.42f), static_cast<int>(H * 0.5f), static_cast<int>(W * 0.16f),
             static_cast<int>(H * 0.2f), kGold);
    fillEllipse(p, W * 0.5f, H * 0.58f, W * 0.025f, W * 0.025f, kDarkWood);
    return p;
}

Picture drawBag(int w, int h) {
    Picture p = blankPicture(w, h, kClear);
    const float W = static_cast<float>(w), H = static_cast<float>(h);
    const Colour cloth{0xC9, 0x8B, 0x4B, 255}, shade{0x9A, 0x64, 0x31, 255};
    // The darker ellipse is larger and centred further down and right, so the cloth painted over
    // it leaves a shadow mostly on the lower right.
    fillEllipse(p, W * 0.5f, H * 0.64f, W * 0.46f, H * 0.34f, shade);
    fillEllipse(p, W * 0.48f, H * 0.62f, W * 0.42f, H * 0.31f, cloth);
    fillPolygon(p, {{W * 0.34f, H * 0.34f}, {W * 0.66f, H * 0.34f}, {W * 0.76f, H * 0.1f}, {W * 0.24f, H * 0.1f}},
                cloth);
    // The tie spans 0.30 to 0.36 of the height and so hides the seam at 0.34, where the neck meets
    // the round body.
    fillRect(p, static_cast<int>(W * 0.3f), static_cast<int>(H * 0.3f), static_cast<int>(W * 0.4f),
             static_cast<int>(H * 0.06f), kTicket);
    drawCoin(p, W * 0.48f, H * 0.64f, W * 0.2f);
    return p;
}

Picture drawGlow(int size) {
    Picture p = blankPicture(size, size, kClear);
    const float c = static_cast<float>(size) / 2;
    // Each disc is smaller than the last by 1/24 of the radius and nearly transparent. The centre
    // receives all 24 coats and the outer ring just one, so the light fades outwards.
    for (int ring = 0; ring < 24; ++ring) {
        const float r = c * (1.0f - static_cast<float>(ring) / 24.0f);
        fillEllipse(p, c, c, r, r, Colour{255, 255, 255, 10});
    }
    // Rays, so the glow turns like a burst.
    for (int ray = 0; ray < 12; ++ray) {
        // Twelve rays start 30 degrees apart; each is a thin triangle 0.12 radians wide, about 7
        // degrees.
        const float a = static_cast<float>(ray) * std::numbers::pi_v<float> / 6;
        const float b = a + 0.12f;
        fillPolygon(p, {{c, c}, {c + c * std::cos(a), c + c * std::sin(a)}, {c + c * std::cos(b), c + c * std::sin(b)}},
                    Colour{255, 255, 255, 36});
    }
    return p;
}

Picture drawCardBackground(Colour frame, Colour top, Colour bottom) {
    constexpr int w = 520, h = 700;
    Picture p = blankPicture(w, h, frame);
    // The gradient takes rows but no columns, so it also paints over the sides of the frame. The
    // next two rectangles restore them and must stay after it.
    fillVerticalGradient(p, 14, h - 14, top, bottom);
    fillRect(p, 0, 0, 14, h, frame);
    fillRect(p, w - 14, 0, 14, h, frame);
    fillRect(p, 14, h - 180, w - 28, 6, mix(frame, kWhite, 0.4f));
    // Even corners are left and odd ones right; the first two are at the top and the last two at
    // the bottom. Each star is centred 44 pixels in from both edges.
    for (int corner = 0; corner < 4; ++corner)
        fillPolygon(p, star(corner % 2 == 0 ? 44.0f : w - 44.0f, corner < 2 ? 44.0f : h - 44.0f, 22, 9),
                    mix(frame, kWhite, 0.5f));
    return p;
}

// The emblem gets the whole side as s and leaves its own margins.
Picture drawSquare(int size, Emblem emblem) {
    Picture p = blankPicture(size, size, kClear);
    const float s = static_cast<float>(size);
    emblem(p, s / 2, s / 2, s);
    return p;
}

std::vector<std::pair<std::string, Picture>> rewardPictures() {
    // The position in this list becomes the number in card_rarity_0 to card_rarity_3, so
    // reordering it swaps the pictures between the files.
    const Colour rarityFrames[] = {
        {0xF2, 0xC1, 0x4E, 255}, {0xB0, 0x6C, 0xF0, 255}, {0x4F, 0xA3, 0xF7, 255}, {0xB8, 0xC2, 0xCC, 255}};
    std::vector<std::pair<std::string, Picture>> pictures;
    pictures.emplace_back("chest", drawChest(760, 640));
    pictures.emplace_back("bag", drawBag(640, 640));
    pictures.emplace_back("glow", drawGlow(512));
    pictures.emplace_back("card_cash",
                          drawCardBackground(kDarkGreen, {0x2E, 0x8B, 0x57, 255}, {0x14, 0x4D, 0x30, 255}));
    pictures.emplace_back(
        "card_gems", drawCardBackground({0x5B, 0x34, 0xA8, 255}, {0x7C, 0x4D, 0xD6, 255}, {0x33, 0x1C, 0x6E, 255}));
    pictures.emplace_back(
        "card_tickets", drawCardBackground({0xA8, 0x2A, 0x2F, 255}, {0xE0, 0x5A, 0x4F, 255}, {0x6E, 0x16, 0x1C, 255}));
    for (int r = 0; r < 4; ++r)
        pictures.emplace_back("card_rarity_" + std::to_string(r),
                              drawCardBackground(rarityFrames[r], mix(rarityFrames[r], {0x1B, 0x2A, 0x49, 255}, 0.55f),
                                                 {0x10, 0x18, 0x2E, 255}));
    // The rewards, and the small copies that fly them to their counters.
    for (const auto& [kind, emblem] : kRewardEmblems) {
        // The same emblem at two sizes. Everything in it scales with s except fixed pixel amounts,
        // such as the border of the notes.
        pictures.emplace_back(std::string("reward_") + kind, drawSquare(400, emblem));
        pictures.emplace_back(std::string("particle_") + kind, drawSquare(96, emblem));
    }
    constexpr int icon = 160;
    // The icons have drawings of their own, which mostly fill more of the square than the rewards
    // do: the gem takes 0.9 of the side here and 0.75 there. Cash is a single coin instead of
    // notes.
    pictures.emplace_back(
        "icon_cash", drawSquare(icon, [](Picture& p, float cx, float cy, float s) { drawCoin(p, cx, cy, s * 0.44f); }));
    pictures.emplace_back("icon_gems", drawSquare(icon, [](Picture& p, float cx, float cy, float s) {
                              drawGem(p, cx, cy, s * 0.9f, s * 0.78f);
                          }));
    pictures.emplace_back("icon_tickets", drawSquare(icon, [](Picture& p, float cx, float cy, float s) {
                              drawTicket(p, cx, cy, s * 0.92f, s * 0.5f);
                          }));
    // This name has one underscore, whereas the reward and particle pictures of the same emblem
    // end in social_points.
    pictures.emplace_back("icon_socialpoints", drawSquare(icon, drawSocialPoints));
    pictures.emplace_back("icon_real_estate", drawSquare(icon, [](Picture& p, float cx, float cy, float s) {
                              drawHouse(p, cx, cy, s, kGold);
                          }));
    pictures.emplace_back("icon_ether", drawSquare(icon, [](Picture& p, float cx, float cy, float s) {
                              drawEther(p, cx, cy, s * 0.56f, s * 0.9f);
                          }));
    // Moved rather than copied, since each header holds 600 x 440 pixels.
    for (auto& header : headerPictures()) pictures.push_back(std::move(header));
    return pictures;
}

// A member that is absent or not a string gives an empty string, so the caller cannot tell these
// cases from an empty text.
std::string textMember(const Json& object, std::string_view name) {
    const Json* member = findMember(object, name);
    return member != nullptr && member->is_string() ? member->get<std::string>() : std::string();
}

}  // namespace

void drawEther(Picture& p, float cx, float cy, float w, float h) {
    fillPolygon(p, {{cx, cy - h / 2}, {cx + w / 2, cy + h * 0.05f}, {cx, cy + h * 0.2f}, {cx - w / 2, cy + h * 0.05f}},
                Colour{0x7F, 0xD8, 0xE6, 255});
    fillPolygon(p, {{cx - w / 2, cy + h * 0.12f}, {cx, cy + h * 0.27f}, {cx + w / 2, cy + h * 0.12f}, {cx, cy + h / 2}},
                Colour{0x3A, 0x8F, 0xA8, 255});
}

Picture drawCardPicture(const std::string& name, const std::string& type) {
    constexpr int size = 440;
    const float s = static_cast<float>(size);
    // The comparison is exact, including case. Any other type, an empty one too, gets the teal
    // ground and the gold star.
    const bool good = type == "Good", donation = type == "Donation";
    const Colour ground = good       ? Colour{0x2B, 0x3A, 0x67, 255}
                          : donation ? Colour{0x7A, 0x2E, 0x4F, 255}
                                     : Colour{0x1F, 0x6E, 0x6A, 255};
    Picture p = blankPicture(size, size, ground);
    fillVerticalGradient(p, 0, size, mix(ground, kWhite, 0.25f), ground);
    fillEllipse(p, s / 2, s * 0.4f, s * 0.3f, s * 0.3f, mix(ground, kWhite, 0.35f));
    if (good)
        drawGem(p, s / 2, s * 0.4f, s * 0.42f, s * 0.36f);
    else if (donation)
        drawHeart(p, s / 2, s * 0.36f, s * 0.4f, Colour{0xFF, 0x6B, 0x8B, 255});
    else
        fillPolygon(p, star(s / 2, s * 0.41f, s * 0.24f, s * 0.1f), kGold);
    fillRect(p, 0, static_cast<int>(s * 0.74f), size, static_cast<int>(s * 0.26f), Colour{0, 0, 0, 110});
    auto lettering = renderTextPicture(name, 40, true, Color{0xF6, 0xF1, 0xE4, 255}, size - 40);
    // Failed lettering is not fatal: the card is still returned, without its name, and the log
    // tells which one it was.
    if (!lettering) {
        Log::warning("card " + name + " without its name: " + lettering.error());
        return p;
    }
    // Centres the text on the dark band, whose middle is at 0.87 of the height. Lettering 60 high
    // starts at row 382 - 30 = 352.
    drawPicture(p, *lettering, (size - lettering->width) / 2, static_cast<int>(s * 0.87f) - lettering->height / 2);
    return p;
}

// The reward pictures are written before the table is read, so a bad table still leaves them in
// place. The table is checked in full before the first card is drawn. An empty list is accepted
// and gives no card pictures.
std::expected<void, std::string> writeRewardPictures(const fs::path& cardTable, const fs::path& rewards,
                                                     const fs::path& cards) {
    const auto fail = [&](const std::string& why) { return std::unexpected(cardTable.string() + ": " + why); };
    if (!makeFolders(rewards) || !makeFolders(cards)) return std::unexpected(rewards.string() + ": cannot be made");
    for (const auto& [name, picture] : rewardPictures())
        if (auto written = writePicture(rewards / (name + ".png"), picture); !written) return written;
    const std::optional<std::string> text = readFile(cardTable);
    if (!text) return fail("cannot be read");
    const auto json = parseJson(*text);
    if (!json) return fail(json.error());
    const Json* list = findMember(*json, "cards");
    if (list == nullptr || !list->is_array()) return fail("has no \"cards\" list");
    // The pointers lead into `json`, which must stay alive and unchanged until the last card is
    // drawn.
    std::vector<const Json*> byIndex(list->size(), nullptr);
    for (const Json& card : *list) {
        const Json* index = findMember(card, "cardIndex");
        const auto at = index != nullptr ? readIntStrict(*index) : std::nullopt;
        // The order of the tests matters: the sign is checked before the cast, and the bound
        // before the slot is read. With n cards, each needing a free slot below n, passing them
        // all fills every slot. Three cards numbered 0, 1, 3 fail at 3; 0, 1, 1 fail at the second
        // 1.
        if (!at || *at < 0 || static_cast<std::size_t>(*at) >= byIndex.size() || byIndex[*at] != nullptr)
            return fail("card \"" + textMember(card, "itemName") + "\" needs a cardIndex of its own below the count");
        byIndex[static_cast<std::size_t>(*at)] = &card;
    }
    for (std::size_t index = 0; index < byIndex.size(); ++index) {
        // No null check is needed, as the loop above left no slot empty. The file number is the
        // cardIndex, not the card's place in the table.
        const Picture picture =
            drawCardPicture(textMember(*byIndex[index], "itemName"), textMember(*byIndex[index], "type"));
        if (auto written = writePicture(cards / ("card_" + std::to_string(index) + ".png"), picture); !written)
            return written;
    }
    return {};
}

}  // namespace kav
