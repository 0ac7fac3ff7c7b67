/*
 * Renders a full level-up listing to an offscreen picture and checks the pixels, since a node can
 * be marked visible and still draw nothing. The test sets up a level with three unlocks, lets the
 * panel finish its listing and captures one frame. For each text and icon it then checks that the
 * rectangle lies within the card and that enough pixels inside it differ from the background.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "core/GameFixture.h"
#include "core/GameFlags.h"
#include "core/utility/PreferenceKeys.h"
#include "core/utility/UtilityValues.h"
#include "platform/data/Preferences.h"
#include "platform/render/Display.h"
#include "platform/ui/Node.h"

namespace kav::test {
namespace {

// Pixels inside `rect` (canvas units) that differ from the colour at its top-left corner: something is drawn there.
int drawnPixels(const Picture& picture, const Rect& rect, float scale) {
    // Offset of a pixel's first byte, with four bytes per pixel. There is no bounds check, so the
    // rectangle passed in has to lie within the picture.
    const auto at = [&](int x, int y) { return (static_cast<std::size_t>(y) * picture.width + x) * 4; };
    const int x0 = static_cast<int>(rect.x * scale), y0 = static_cast<int>(rect.y * scale);
    // The corner pixel serves as the background, so the method suits parts whose top-left corner
    // is left undrawn.
    const std::size_t corner = at(x0, y0);
    int count = 0;
    for (int y = y0; y < static_cast<int>((rect.y + rect.height) * scale); ++y)
        for (int x = x0; x < static_cast<int>((rect.x + rect.width) * scale); ++x)
            for (int c = 0; c < 3; ++c)
                if (std::abs(picture.rgba[at(x, y) + c] - picture.rgba[corner + c]) > 60) {
                    // One channel differing by more than 60 is enough, and the break keeps a pixel
                    // from being counted up to three times. Alpha is not compared.
                    ++count;
                    break;
                }
    return count;
}

bool inside(const Rect& outer, const Rect& inner) {
    // Shared edges count as inside, so a part may touch the card's border.
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
           inner.y + inner.height <= outer.y + outer.height;
}

struct LevelRewardPanelScreenshotTest : GameFixture, ::testing::Test {};

// Three unlocks at once, the most a level brings: every text and icon is drawn inside the panel's card.
TEST_F(LevelRewardPanelScreenshotTest, AFullListingFitsTheCardAndEveryPartIsDrawn) {
    startGame();
    ASSERT_TRUE(homeShown);
    runtime.preferences().deleteKey(Utility::TUTORIAL_ON_GOING);
    // Moves the leaderboard to level 10, where the small condo also unlocks. Together with the new
    // cards that fills three slots.
    Utility::LEADERBOARD_LEVEL_UNLOCK = 10;
    game().addOrUpdateFlag(NEW_CARDS_UNLOCKED, 3);
    game().currentPlayer.level = 10;
    game().showLevelupScreen();
    driver.advance(3.0 + 0.3 * 4 + 0.1);

    auto display = openOffscreen(1080, 1920);
    ASSERT_TRUE(display) << display.error();
    (*display)->present(runtime.scene());
    const Picture picture = (*display)->capture();
    // Rectangles are in canvas units while the picture is in pixels, so drawnPixels() multiplies
    // by this factor.
    const float scale = runtime.scene().canvas().scaleFactor();
    const std::string card = "Game/LevelRewardPanel/Card";
    const Rect cardRect = driver.find(card)->canvasRect();
    // Three fixed texts plus three parts for each of the three slots make twelve checks.
    std::vector<std::string> parts = {"/Heading", "/Previous/Level", "/Next/Level"};
    for (int i = 0; i < 3; ++i)
        for (const char* part : {"/Title/Text", "/Icon", "/Name/Text"})
            parts.push_back("/Slot" + std::to_string(i) + "/Content" + part);
    for (const std::string& part : parts) {
        const std::string path = card + part;
        ASSERT_TRUE(driver.visible(path)) << path;
        const Rect shown = driver.find(path)->canvasRect();
        EXPECT_TRUE(inside(cardRect, shown)) << path << " leaves the card";
        // More than 40 differing pixels are required, so a few stray ones don't pass for a drawn
        // text or icon.
        EXPECT_GT(drawnPixels(picture, shown, scale), 40) << path << " shows nothing";
    }
    EXPECT_TRUE(driver.screenshot(folder / "levelup.png"));
}

}  // namespace
}  // namespace kav::test
