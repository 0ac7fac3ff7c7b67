/*
 * Draws rich text offscreen and judges it by its pixels. Each test gives its words strong colours
 * on a white backdrop, takes a picture, and finds the bounds and count of the pixels of each
 * colour. Comparing those bounds shows the order of words and where lines break, without depending
 * on exact letter shapes.
 */
#include <gtest/gtest.h>

#include <functional>

#include "platform/render/Display.h"
#include "platform/shell/ShellFixture.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace kav::test {
namespace {

struct Pixel {
    int r, g, b;
};

// The bounds and count of the pixels that match a test.
struct Found {
    int count = 0;
    // The bounds start inverted, so the first match replaces them all; with no match, left stays
    // greater than right.
    int left = 1 << 20, right = -1, top = 1 << 20, bottom = -1;
};

Found find(const Picture& picture, const std::function<bool(Pixel)>& matches) {
    Found found;
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x) {
            // Four bytes per pixel, row by row: in a picture 1080 wide, x = 2 and y = 1 gives
            // (1080 + 2) * 4 = 4328.
            const std::size_t i = (static_cast<std::size_t>(y) * picture.width + x) * 4;
            if (!matches({picture.rgba[i], picture.rgba[i + 1], picture.rgba[i + 2]})) continue;
            ++found.count;
            found.left = std::min(found.left, x);
            found.right = std::max(found.right, x);
            found.top = std::min(found.top, y);
            found.bottom = std::max(found.bottom, y);
        }
    return found;
}

// The limits leave room for blending at the edges of letters; the markup's #E02020 is 224, 32, 32
// and passes.
bool red(Pixel p) { return p.r > 180 && p.g < 80 && p.b < 80; }
bool blue(Pixel p) { return p.b > 180 && p.r < 80 && p.g < 80; }
bool green(Pixel p) { return p.g > 180 && p.r < 80 && p.b < 80; }

Picture shoot(ShellFixture& f) {
    // One frame runs before the drawing, after the caller has built its scene.
    f.driver.frames(1);
    auto display = openOffscreen(1080, 1920);
    // Without a display the callers get an empty picture, which their assertions on width or pixel
    // count turn into a failure.
    if (!display) return {};
    (*display)->present(f.runtime.scene());
    return (*display)->capture();
}

Text& richLabel(Node& parent, const std::string& name, RectLayout rect, std::string markup) {
    Node& node = parent.addChild(name);
    node.rect = rect;
    Text& text = node.add<Text>(std::move(markup), 100.0f, Color::rgb(0x000000));
    text.richText = true;
    // Lines begin at the left edge of the rectangle, which the wrapping test relies on when it
    // compares left bounds.
    text.horizontal = TextAlign::Start;
    return text;
}

Node& whiteBackdrop(ShellFixture& f) {
    Node& backdrop = f.runtime.scene().root().addChild("Backdrop");
    backdrop.rect = RectLayout::fill();
    backdrop.add<Image>(Color::rgb(0xFFFFFF));
    return backdrop;
}

// 1080 x 1920 pixels show a 1440 x 2560 canvas: one canvas unit is 0.75 pixel.
TEST(RichTextScreenshot, DrawsABoldRedWordAndAMarkedWordInOrder) {
    ShellFixture f;
    // The line starts 1280 units down and is 200 high, so in pixels it covers 960 to 1110, the
    // limits checked below.
    richLabel(whiteBackdrop(f), "Line", RectLayout::at({0, 0}, {1440, 200}, {0, 1280}, {0, 0}),
              "<b><color=#E02020>Red</color></b> and <mark=#2020E0>marked</mark>");
    const Picture picture = shoot(f);
    ASSERT_EQ(picture.width, 1080);

    const Found redLetters = find(picture, red), mark = find(picture, blue);
    EXPECT_GT(redLetters.count, 500);
    EXPECT_GT(mark.count, 5000) << "a filled rectangle, not only letters";
    EXPECT_LT(redLetters.right, mark.left);
    for (const Found& part : {redLetters, mark}) {
        EXPECT_GE(part.top, 960);
        EXPECT_LE(part.bottom, 1110);
    }
    // Only the plain "and" is dark in all three channels, since the red and the blue each keep one
    // channel at 224.
    EXPECT_GT(find(picture, [](Pixel p) { return p.r < 60 && p.g < 60 && p.b < 60; }).count, 300)
        << "the plain word in the component's black";
}

TEST(RichTextScreenshot, WrapsByWordsAcrossRuns) {
    ShellFixture f;
    // 300 units are 225 pixels, too narrow for both words at size 100, so the line must break at
    // the space between two marked runs.
    richLabel(whiteBackdrop(f), "Narrow", RectLayout::at({0, 0}, {300, 600}, {0, 800}, {0, 0}),
              "<mark=#2020E0>one</mark> <mark=#20E020>two</mark>");
    const Picture picture = shoot(f);
    const Found first = find(picture, blue), second = find(picture, green);
    ASSERT_GT(first.count, 1000);
    ASSERT_GT(second.count, 1000);
    EXPECT_GT(second.top, first.bottom) << "the second word on a line of its own";
    EXPECT_EQ(second.left, first.left);
}

}  // namespace
}  // namespace kav::test
