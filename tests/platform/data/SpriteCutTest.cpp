/*
 * Checks how a rectangle is cut from a picture, in pixels counted from the top left. cutSprite
 * clamps the rectangle to the picture, fromBottomLeft turns one measured from the bottom into one
 * measured from the top, and cutSpriteFromBottomLeft must give the result of turning first and
 * clamping second. The tests are tables of rectangles compared field by field.
 */
#include "platform/data/SpriteCut.h"

#include <gtest/gtest.h>

#include <memory>

namespace kav {
namespace {

bool same(const Sprite::PixelRect& a, const Sprite::PixelRect& b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

std::string text(const Sprite::PixelRect& r) {
    return std::to_string(r.x) + "," + std::to_string(r.y) + "," + std::to_string(r.width) + "," +
           std::to_string(r.height);
}

// The pixels are all zero, since the cuts here depend on width and height alone.
std::shared_ptr<const Picture> pictureOf(int width, int height) {
    return std::make_shared<const Picture>(
        Picture{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width * height * 4))});
}

TEST(SpriteCut, KeepsTheCutWhereItFitsAndClampsTheRestToThePicture) {
    // Both edges are clamped, not just the origin. {-10, -5, 30, 20} ends at x = 20 and y = 15, so
    // {0, 0, 20, 15} remains. A cut wholly outside lands on the far corner with no size, and a
    // negative size becomes zero.
    const struct {
        const char* name;
        Sprite::PixelRect rect;
        Sprite::PixelRect expected;
    } cases[] = {
        {"inside", {10, 5, 30, 40}, {10, 5, 30, 40}},
        {"whole picture", {0, 0, 100, 50}, {0, 0, 100, 50}},
        {"past the right and bottom", {80, 40, 50, 30}, {80, 40, 20, 10}},
        {"before the left and top", {-10, -5, 30, 20}, {0, 0, 20, 15}},
        {"larger on every side", {-10, -10, 500, 500}, {0, 0, 100, 50}},
        {"wholly outside", {150, 60, 10, 10}, {100, 50, 0, 0}},
        {"negative size", {10, 10, -5, -5}, {10, 10, 0, 0}},
    };
    const auto picture = pictureOf(100, 50);
    for (const auto& c : cases) {
        const Sprite sprite = cutSprite(picture, c.rect, {0.5f, 0.5f}, "cut");
        EXPECT_TRUE(same(sprite.pixels, c.expected)) << c.name << ": " << text(sprite.pixels);
    }
}

TEST(SpriteCut, CarriesNamePivotAndPictureAndKeepsTheRectWithoutPicture) {
    const auto picture = pictureOf(10, 10);
    const Sprite sprite = cutSprite(picture, {1, 2, 3, 4}, {0.0f, 1.0f}, "face");
    EXPECT_EQ(sprite.name, "face");
    EXPECT_EQ(sprite.picture, picture);
    EXPECT_EQ(sprite.pivot, (Vec2{0.0f, 1.0f}));

    // Without a picture there are no bounds to clamp to, so the rectangle passes through
    // unchanged.
    const Sprite placeholder = cutSprite(nullptr, {4, 0, 369, 504}, {0.5f, 0.5f}, "cover");
    EXPECT_EQ(placeholder.picture, nullptr);
    EXPECT_TRUE(same(placeholder.pixels, {4, 0, 369, 504}));
}

// The new top is pictureHeight - y - height: 1100 - 7 - 1017 = 76. The x and the size stay as they
// are.
TEST(SpriteCut, BottomLeftRectanglesAreMeasuredFromTheTop) {
    const struct {
        Sprite::PixelRect bottomLeft;
        int pictureHeight;
        Sprite::PixelRect topLeft;
    } cases[] = {
        {{0, 0, 10, 10}, 30, {0, 20, 10, 10}},
        {{5, 20, 10, 10}, 30, {5, 0, 10, 10}},
        {{0, 7, 741, 1017}, 1100, {0, 76, 741, 1017}},
        {{4, 0, 369, 504}, 600, {4, 96, 369, 504}},
    };
    for (const auto& c : cases)
        EXPECT_TRUE(same(fromBottomLeft(c.bottomLeft, c.pictureHeight), c.topLeft)) << text(c.bottomLeft);
}

// A cut taller than its picture gets a negative top, which clamping then removes. In the last case
// 900 - 7 - 1017 = -124 and the bottom edge is at 893, so the rows 0 to 893 remain. In the second,
// x runs from 4 to 373 and is cut at 300, leaving a width of 296.
TEST(SpriteCut, ABottomLeftCutTooTallForThePictureKeepsItsBottomPart) {
    const struct {
        const char* name;
        int width, height;
        Sprite::PixelRect bottomLeft;
        Sprite::PixelRect expected;
    } cases[] = {
        {"cover that fits", 400, 600, {4, 0, 369, 504}, {4, 96, 369, 504}},
        {"cover too small", 300, 400, {4, 0, 369, 504}, {4, 0, 296, 400}},
        {"wide cover", 1200, 1100, {0, 7, 741, 1017}, {0, 76, 741, 1017}},
        {"wide cover too short", 1200, 900, {0, 7, 741, 1017}, {0, 0, 741, 893}},
    };
    for (const auto& c : cases) {
        const Sprite sprite = cutSpriteFromBottomLeft(pictureOf(c.width, c.height), c.bottomLeft, {0.5f, 0.5f}, "c");
        EXPECT_TRUE(same(sprite.pixels, c.expected)) << c.name << ": " << text(sprite.pixels);
    }
}

}  // namespace
}  // namespace kav
