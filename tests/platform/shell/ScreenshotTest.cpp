/*
 * Draws a box and a caption offscreen and checks that their pixels land where the layout puts
 * them. It then has the driver write a screenshot file and looks at how that file begins.
 */
#include <gtest/gtest.h>

#include "platform/data/Files.h"
#include "platform/render/Display.h"
#include "platform/shell/ShellFixture.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace kav::test {
namespace {

struct Pixel {
    int r, g, b;
};

// The position must lie inside the picture, as the index is used without a check.
Pixel at(const Picture& picture, int x, int y) {
    const std::size_t i = (static_cast<std::size_t>(y) * picture.width + x) * 4;
    return {picture.rgba[i], picture.rgba[i + 1], picture.rgba[i + 2]};
}

// Counts pixels in a pixel rectangle that are much darker than the white background.
int darkPixels(const Picture& picture, int x0, int y0, int x1, int y1) {
    int count = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            if (at(picture, x, y).r < 100) ++count;
    return count;
}

// 1080 x 1920 pixels show a 1440 x 2560 canvas: one canvas unit is 0.75 pixel.
TEST(Screenshot, ShowsARectangleAndTextWhereTheyAre) {
    ShellFixture f;
    Node& root = f.runtime.scene().root();
    Node& backdrop = root.addChild("Backdrop");
    backdrop.rect = RectLayout::fill();
    backdrop.add<Image>(Color::rgb(0xFFFFFF));
    Node& box = backdrop.addChild("Box");
    // In pixels the box covers 108 to 324 across and 192 to 384 down, so the sample at 216, 288 is
    // its centre.
    box.rect = RectLayout::at({0, 0}, {288, 256}, {144, 256}, {0, 0});
    box.add<Image>(Color::rgb(0xE02020));
    Node& caption = backdrop.addChild("Caption");
    caption.rect = RectLayout::at({0, 0}, {1440, 200}, {0, 1280}, {0, 0});
    caption.add<Text>("Hello", 100.0f, Color::rgb(0x000000));
    f.driver.frames(1);

    auto display = openOffscreen(1080, 1920);
    ASSERT_TRUE(display) << display.error();
    (*display)->present(f.runtime.scene());
    const Picture picture = (*display)->capture();
    ASSERT_EQ(picture.width, 1080);
    ASSERT_EQ(picture.height, 1920);

    const Pixel inside = at(picture, 216, 288), outside = at(picture, 50, 50);
    EXPECT_GT(inside.r, 200);
    EXPECT_LT(inside.g, 60);
    // Each channel is at most 255, so the sum reaches 765 only for pure white.
    EXPECT_EQ(outside.r + outside.g + outside.b, 3 * 255);
    EXPECT_GT(darkPixels(picture, 0, 960, 1080, 1110), 500) << "the caption's letters";
    // These rows lie below the caption, which ends at 1110, so dark pixels here would mean
    // misplaced text.
    EXPECT_EQ(darkPixels(picture, 0, 1200, 1080, 1400), 0);

    const auto file = f.folder / "shot.png";
    ASSERT_TRUE(f.driver.screenshot(file));
    const auto bytes = readFile(file);
    ASSERT_TRUE(bytes);
    // The first eight bytes are the PNG signature, which shows the format without decoding the
    // picture.
    EXPECT_EQ(bytes->substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
}

}  // namespace
}  // namespace kav::test
