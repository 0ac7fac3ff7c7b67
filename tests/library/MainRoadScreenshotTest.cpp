#include <gtest/gtest.h>

#include "library/NewLibraryManager.h"
#include "platform/data/Files.h"
#include "platform/render/Display.h"
#include "platform/ui/Node.h"
#include "platform/ui/Scene.h"
#include "story/StoryFixture.h"
#include "support/TestPictures.h"

namespace kav::test {
namespace {

constexpr const char* kLibrary = "Game/MainPanel/LibraryPanel";

// Plays the chapter on screen to its end the way a person in a hurry would: the first option of every picker and
// decision, a name when asked, and a tap on everything else.
struct MainRoadTest : StoryFixture, ::testing::Test {
    static std::string library(std::string_view part) { return std::string(kLibrary) + "/" + std::string(part); }

    // Light lettering inside the node at `path`, as the screen shows it now.
    int lightPixelsOf(const std::string& path) {
        auto display = openOffscreen(1080, 1920);
        EXPECT_TRUE(display) << display.error();
        if (!display) return 0;
        (*display)->present(runtime.scene());
        const float scale = runtime.scene().canvas().scaleFactor();
        const Rect rect = driver.find(path)->canvasRect();
        return countPixels((*display)->capture(),
                           {rect.x * scale, rect.y * scale, rect.width * scale, rect.height * scale},
                           [](const std::uint8_t* p, int, int) { return isLight(p); });
    }

    bool playToTheEnd() {
        for (int step = 0; step < 200; ++step) {
            if (home()) return true;
            if (story() == nullptr || driver.visible("Game/LoadingScreen")) {
                // Frame by frame: a reply takes real time, and game time running ahead of it would time it out.
                driver.framesUntil([this] { return story() != nullptr && !driver.visible("Game/LoadingScreen"); }, 1);
                continue;
            }
            if (driver.visible(at("NameCustomization"))) {
                driver.tap(at("NameCustomization/NameField"));
                driver.type("Robin");
                driver.tap(at("NameCustomization/Validate"));
            } else if (driver.visible(at("CharacterCustomization/TapButton"))) {
                driver.tap(at("CharacterCustomization/TapButton"));  // confirms the validated option
            } else if (driver.visible(at("CharacterCustomization"))) {
                driver.tap(at("CharacterCustomization/TextPanel/Validate"));
            } else if (driver.visible(at("Center/Choices/Choice0"))) {
                driver.tap(at("Center/Choices/Choice0"));
            } else {
                driver.tap(at("Center/NextLineButton"));
            }
            settle();
        }
        return home();
    }
};

// A fresh machine: the onboarding chapter first, then the library; a story's first chapter to its end, its second
// chapter offered, paid with a ticket, downloaded and started.
TEST_F(MainRoadTest, FromTheFirstRunToASecondChapterBoughtWithATicket) {
    openChapter();
    EXPECT_EQ(game().currentPlayer.currentStoryId, "STORY_X_0");
    ASSERT_TRUE(playToTheEnd()) << "the onboarding ends in the library";
    ASSERT_TRUE(driver.framesUntil([this] { return !driver.visible("Game/LoadingScreen"); }));
    // The tutorial points at the investments tab first; its tap lets the rest of the screen go again.
    ASSERT_TRUE(driver.visible("Game/InputBlocker"));
    ASSERT_EQ(driver.tap("Game/Footer/Investments"), TapResult::Tapped);
    driver.frames(2);
    ASSERT_FALSE(driver.visible("Game/InputBlocker"));
    if (!home()) {
        ASSERT_EQ(driver.tap("Game/Footer/Library"), TapResult::Tapped);
        ASSERT_TRUE(driver.framesUntil([this] { return home() && !driver.visible("Game/LoadingScreen"); }));
    }
    EXPECT_TRUE(driver.screenshot(folder / "library.png"));
    EXPECT_GT(lightPixelsOf(library("Heading")), 300) << "the library's heading";
    EXPECT_TRUE(driver.visible(library("Lists/Content/New/Covers/Cells/STORY_B_LIGHTHOUSE")));

    ASSERT_EQ(driver.tap(library("Lists/Content/New/Covers/Cells/STORY_B_LIGHTHOUSE")), TapResult::Tapped);
    driver.frames(2);
    ASSERT_TRUE(driver.visible(library("StoryPopup")));
    EXPECT_EQ(driver.text(library("StoryPopup/Card/Episode")), "EPISODE 1");
    EXPECT_TRUE(driver.screenshot(folder / "popup.png"));
    EXPECT_GT(lightPixelsOf(library("StoryPopup/Card/Episode")), 300) << "the episode can be read";
    EXPECT_GT(lightPixelsOf(library("StoryPopup/Card/Play/Label")), 300) << "so can Play";
    ASSERT_EQ(driver.tap(library("StoryPopup/Card/Play")), TapResult::Tapped);
    ASSERT_TRUE(driver.framesUntil([this] { return story() && story()->buildDone; }));
    settle();
    EXPECT_TRUE(driver.screenshot(folder / "line.png"));
    EXPECT_GT(lightPixelsOf(at("Center/SystemTextHolder/SystemLineText")), 500) << "the chapter's first line";
    ASSERT_TRUE(playToTheEnd()) << "the lighthouse's first chapter ends in the library";

    ASSERT_TRUE(driver.framesUntil([this] { return !driver.visible("Game/LoadingScreen"); }));
    ASSERT_TRUE(driver.visible(library("StoryPopup"))) << "the next chapter is offered";
    EXPECT_EQ(driver.text(library("StoryPopup/Card/Episode")), "EPISODE 2");
    EXPECT_TRUE(driver.visible(library("StoryPopup/Card/Play/Ticket")));
    const int tickets = game().currentPlayer.tickets;
    ASSERT_EQ(driver.tap(library("StoryPopup/Card/Play")), TapResult::Tapped);
    ASSERT_TRUE(driver.framesUntil([this] { return story() && story()->buildDone; }));
    EXPECT_EQ(game().currentChapterName, "STORY_B_LIGHTHOUSE_2");
    EXPECT_TRUE(folderExists(game().ppath / "STORY_B_LIGHTHOUSE_2" / "STORY_B_LIGHTHOUSE_2"));
    ASSERT_TRUE(driver.framesUntil([&] { return game().currentPlayer.tickets == tickets - 1; }));
    for (const char* shot : {"library.png", "popup.png", "line.png"})
        EXPECT_TRUE(readFile(folder / shot).value_or("").starts_with("\x89PNG")) << shot;
}

// After the onboarding every footer tab and top-bar button leads somewhere or says why not: the loading overlay
// is down again within a few seconds of each tap.
TEST_F(MainRoadTest, EveryFooterTabAndTopBarButtonLetsTheLoadingOverlayGo) {
    openChapter();
    ASSERT_TRUE(playToTheEnd()) << "the onboarding ends in the library";
    ASSERT_TRUE(driver.framesUntil([this] { return !driver.visible("Game/LoadingScreen"); }));
    // The tutorial may point at a tab first; its tap lets the rest of the screen go again.
    if (driver.visible("Game/InputBlocker")) driver.tap("Game/Footer/Investments");
    for (const char* control : {"Game/Footer/Library", "Game/Footer/Investments", "Game/Footer/Cards",
                                "Game/Footer/Goals", "Game/Footer/Shop", "Game/Footer/More", "Game/TopBar/Gems/Plus",
                                "Game/TopBar/Tickets/Plus", "Game/TopBar/Trophee", "Game/Footer/Library"}) {
        SCOPED_TRACE(control);
        ASSERT_EQ(driver.tap(control), TapResult::Tapped);
        // Three seconds of game time at most, frame by frame with the backend's replies.
        int frames = 0;
        driver.framesUntil([&] { return !driver.visible("Game/LoadingScreen") || ++frames > 180; });
        EXPECT_FALSE(driver.visible("Game/LoadingScreen"));
    }
}

}  // namespace
}  // namespace kav::test
