/*
 * Renders the started game and checks that the home screen is readable and fits. One test compares
 * the top bar's values with the nodes and with the pixels drawn for them; the other starts a game
 * for each screen class and checks that the frame stays inside the canvas. Node rectangles are in
 * canvas units and have to be scaled before they can be matched with pixels.
 */
#include <gtest/gtest.h>

#include "core/GameFixture.h"
#include "platform/data/Files.h"
#include "platform/render/Display.h"
#include "platform/ui/Node.h"
#include "platform/ui/Scene.h"

namespace kav::test {
namespace {

// Pixels inside `rect` (canvas units) bright enough to be the top bar's light lettering.
int brightPixels(const Picture& picture, const Rect& rect, float scale) {
    int count = 0;
    // Both ends are truncated to whole pixels and the far edge is left out. Nothing clips the
    // rectangle, so it must lie within the picture.
    for (int y = static_cast<int>(rect.y * scale); y < static_cast<int>((rect.y + rect.height) * scale); ++y)
        for (int x = static_cast<int>(rect.x * scale); x < static_cast<int>((rect.x + rect.width) * scale); ++x) {
            // Four bytes per pixel, row after row: with a width of 1080, pixel x 10, y 2 starts at
            // (2 * 1080 + 10) * 4 = 8680.
            const std::size_t i = (static_cast<std::size_t>(y) * picture.width + x) * 4;
            if (picture.rgba[i] > 200 && picture.rgba[i + 1] > 200 && picture.rgba[i + 2] > 200) ++count;
        }
    return count;
}

// Touching edges count as inside, so a bar as wide as the canvas passes.
bool inside(const Rect& outer, const Rect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
           inner.y + inner.height <= outer.y + outer.height;
}

struct HomeScreenshotTest : GameFixture, ::testing::Test {};

// What a person sees once the game has started: the library under a top bar with the player's balances.
TEST_F(HomeScreenshotTest, TheLibraryShowsTheTopBarBalances) {
    startGame();
    ASSERT_TRUE(homeShown);
    auto display = openOffscreen(1080, 1920);
    ASSERT_TRUE(display) << display.error();
    (*display)->present(runtime.scene());
    const Picture picture = (*display)->capture();
    // This factor turns canvas units into pixels of the canvas's screen, so the picture has to be
    // taken at that same size.
    const float scale = runtime.scene().canvas().scaleFactor();
    const Rect canvas{0, 0, runtime.scene().canvas().size().x, runtime.scene().canvas().size().y};

    for (const auto& [path, text] : {std::pair{"Game/TopBar/Cash/Value", "5000"},
                                     {"Game/TopBar/Gems/Value", "20"},
                                     {"Game/TopBar/Tickets/Value", "3"},
                                     {"Game/TopBar/Level/Badge/Value", "2"}}) {
        EXPECT_TRUE(driver.visible(path)) << path;
        EXPECT_EQ(driver.text(path).value_or(""), std::string(text)) << path;
        const Rect shown = driver.find(path)->canvasRect();
        EXPECT_TRUE(inside(canvas, shown)) << path << " leaves the screen";
        // A node can be visible and hold the right text while nothing of it is drawn; only the
        // pixels show that the lettering arrived.
        EXPECT_GT(brightPixels(picture, shown, scale), 40) << path << " shows no lettering";
    }
    EXPECT_TRUE(driver.visible("Game/MainPanel/LibraryPanel/Heading"));

    const auto file = folder / "home.png";
    ASSERT_TRUE(driver.screenshot(file));
    const auto bytes = readFile(file);
    // A PNG file starts with the byte 0x89 followed by these three letters.
    ASSERT_TRUE(bytes && bytes->starts_with("\x89PNG"));
}

// The frame of the home panels fits every screen class: top bar, footer and library inside the canvas, each
// picture saved for a person to look at.
TEST(HomeScreenClasses, TheTopBarAndFooterStayInsideTheCanvas) {
    // Height over width is about 1.78 for NORMAL, 1.33 for SQUARE, 2.22 for COMPACT and 2.5 for
    // SUPER_COMPACT.
    struct Case {
        float width, height;
        ScreenResolutionType type;
    };
    for (const Case& c :
         {Case{1080, 1920, ScreenResolutionType::NORMAL}, Case{1440, 1920, ScreenResolutionType::SQUARE},
          Case{1080, 2400, ScreenResolutionType::COMPACT}, Case{1080, 2700, ScreenResolutionType::SUPER_COMPACT}}) {
        // A fresh game for each class, because the screen size is set before the start.
        GameFixture f;
        f.runtime.scene().canvas().screen = {c.width, c.height};
        f.startGame();
        ASSERT_TRUE(f.homeShown);
        EXPECT_EQ(f.game().resolutionType, c.type);
        const Vec2 size = f.runtime.scene().canvas().size();
        const Rect canvas{0, 0, size.x, size.y};
        for (const char* path : {"Game/TopBar", "Game/Footer", "Game/TopBar/Trophee", "Game/Footer/More",
                                 "Game/MainPanel/LibraryPanel/Heading"}) {
            EXPECT_TRUE(f.driver.visible(path)) << path;
            EXPECT_TRUE(inside(canvas, f.driver.find(path)->canvasRect()))
                << path << " at " << c.width << "x" << c.height;
        }
        // y grows downwards, so the lower edge of the top bar, y plus height, must not pass the y
        // of the footer.
        const Rect bar = f.driver.find("Game/TopBar")->canvasRect();
        const Rect footer = f.driver.find("Game/Footer")->canvasRect();
        EXPECT_LE(bar.y + bar.height, footer.y) << "the bars do not overlap";
        const auto file = f.folder / ("home-" + std::to_string(static_cast<int>(c.width)) + "x" +
                                      std::to_string(static_cast<int>(c.height)) + ".png");
        EXPECT_TRUE(f.runtime.screenshot(file, static_cast<int>(c.width), static_cast<int>(c.height)));
    }
}

}  // namespace
}  // namespace kav::test
