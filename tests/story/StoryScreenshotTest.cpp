/*
 * Plays a chapter in the running game and checks by counting pixels that its background, speaker
 * and lettering are drawn where they belong. Each picture is taken after the game has been driven
 * to a new line, and a part's own rectangle limits where its pixels are counted. The order
 * matters, because the speaker is found by comparing the second picture with the first.
 */
#include <gtest/gtest.h>

#include "platform/data/Files.h"
#include "platform/render/Display.h"
#include "platform/ui/Node.h"
#include "platform/ui/Scene.h"
#include "story/StoryFixture.h"
#include "support/TestPictures.h"

namespace kav::test {
namespace {

struct StoryScreenshotTest : StoryFixture, ::testing::Test {
    // The screen as a person sees it now, also saved for a person to look at.
    Picture capture(const std::string& name) {
        // The display has the size in pixels that the fixed rectangles of the test assume.
        auto display = openOffscreen(1080, 1920);
        EXPECT_TRUE(display) << display.error();
        (*display)->present(runtime.scene());
        // The saved file comes from the driver, while the pixels handed back for counting come
        // from the display opened here.
        EXPECT_TRUE(driver.screenshot(folder / (name + ".png")));
        return (*display)->capture();
    }

    // The canvas has its own units, and the scale factor turns them into pixels of the capture: at
    // a factor of 2, x 10 and width 50 become 20 and 100. The part has to exist, since the found
    // node is used at once.
    Rect onScreen(const std::string& part) {
        const Rect rect = driver.find(at(part))->canvasRect();
        const float scale = runtime.scene().canvas().scaleFactor();
        return {rect.x * scale, rect.y * scale, rect.width * scale, rect.height * scale};
    }
};

// Both pictures must have the same size, as b is read at a's coordinates, four bytes to a pixel.
// The differences of red, green and blue are added up: 20 in each makes 60, which does not count
// yet.
int differingPixels(const Picture& a, const Picture& b, const Rect& rect) {
    return countPixels(a, rect, [&](const std::uint8_t* p, int x, int y) {
        const std::uint8_t* q = &b.rgba[(static_cast<std::size_t>(y) * b.width + x) * 4];
        return std::abs(p[0] - q[0]) + std::abs(p[1] - q[1]) + std::abs(p[2] - q[2]) > 60;
    });
}

bool dark(const std::uint8_t* p) { return p[0] < 90 && p[1] < 90 && p[2] < 90; }

// Three lines of the onboarding chapter: narration over the street, the guide speaking, and a tip.
TEST_F(StoryScreenshotTest, TheBackgroundTheSpeakerAndTheTextShowWhereAPersonLooks) {
    openChapter();
    const Picture narration = capture("story-narration");
    // The count below asks for more than 900 * 960 / 2 = 432000 of these 1036800 pixels, about 42
    // percent, to differ from the panel's colour.
    const Rect upperHalf{0, 0, 1080, 960};
    // The street fills the screen: many colours, not the panel's plain ground.
    EXPECT_GT(
        countPixels(narration, upperHalf,
                    [](const std::uint8_t* p, int, int) { return !(p[0] == 0x14 && p[1] == 0x20 && p[2] == 0x3A); }),
        900 * 960 / 2);
    EXPECT_GT(countPixels(narration, onScreen("Center/SystemTextHolder/SystemLineText"),
                          [](const std::uint8_t* p, int, int) { return isLight(p); }),
              500)
        << "the narration's light lettering";

    tapStory();
    const Picture speaking = capture("story-speaker");
    // The guide stands above the text, where the street was.
    const Rect stage{150, 300, 780, 900};
    // The stage has 780 * 900 = 702000 pixels, so about one in eighteen has to change.
    EXPECT_GT(differingPixels(speaking, narration, stage), 40000) << "the speaker stands on the stage";
    EXPECT_GT(countPixels(speaking, onScreen("Center/TextHolder/LineText"),
                          [](const std::uint8_t* p, int, int) { return dark(p); }),
              500)
        << "the line's dark lettering in the bubble";
    EXPECT_GT(countPixels(speaking, onScreen("Center/TextHolder/TitleBand/Title"),
                          [](const std::uint8_t* p, int, int) { return isLight(p); }),
              100)
        << "the speaker's name";
    const Rect bubble = onScreen("Center/TextHolder");
    EXPECT_GE(bubble.y, 960.0f) << "the text sits in the lower half, under the speaker";
    EXPECT_LE(bubble.y + bubble.height, 1920.0f);

    // This is a resume point: node "premise", line index 1 and jump limit 1. It is stored before
    // the stories are shown again so that the chapter opens there.
    runtime.preferences().setString("storySTORY_X_0_1", "premise+1+1");
    game().showPrefab(PrefabType::STORIES);
    // story() is tested before buildDone is read, and a failure ends the test here because the
    // lookups below need the built screen.
    ASSERT_TRUE(driver.framesUntil([this] { return story() && story()->buildDone; }));
    settle();
    const Picture tip = capture("story-tip");
    EXPECT_GT(countPixels(tip, onScreen("Center/SystemTextHolder/SystemLineText"),
                          [](const std::uint8_t* p, int, int) { return isLight(p); }),
              500);
    EXPECT_TRUE(driver.visible(at("Center/SystemTextHolder/TriplePointTitle"))) << "a tip is titled with dots";
    EXPECT_FALSE(driver.visible("Game/TopBar/Cash")) << "the story has the whole screen but for the gems";
    EXPECT_TRUE(driver.visible("Game/TopBar/Gems"));
    EXPECT_FALSE(driver.visible("Game/Footer"));
}

}  // namespace
}  // namespace kav::test
