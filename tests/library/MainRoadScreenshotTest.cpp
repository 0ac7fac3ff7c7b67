#include <gtest/gtest.h>

#include "library/NewLibraryManager.h"
#include "core/utility/PreferenceKeys.h"
#include "platform/data/Files.h"
#include "platform/data/Preferences.h"
#include "platform/render/Display.h"
#include "platform/ui/Node.h"
#include "platform/ui/Scene.h"
#include "story/StoryFixture.h"
#include "support/TestPictures.h"

namespace kav::test {
namespace {

constexpr const char* kLibrary = "Game/MainPanel/LibraryPanel";

// Plays the chapter on screen to its end the way a person in a hurry would: the first option of every picker and
// decision, a name when asked, no ads, and a tap on everything else.
struct MainRoadTest : StoryFixture, ::testing::Test {
    static std::string library(std::string_view part) { return std::string(kLibrary) + "/" + std::string(part); }

    // Light lettering inside the node at `path`, as the screen shows it now.
    int lightPixelsOf(const std::string& path) {
        auto display = openOffscreen(1080, 1920);
        EXPECT_TRUE(display) << display.error();
        if (!display) return 0;
        (*display)->present(runtime.scene());
        const float scale = runtime.scene().canvas().scaleFactor();
        const Node* node = driver.find(path);
        EXPECT_NE(node, nullptr) << path;
        if (!node) return 0;
        const Rect rect = node->canvasRect();
        return countPixels((*display)->capture(),
                           {rect.x * scale, rect.y * scale, rect.width * scale, rect.height * scale},
                           [](const std::uint8_t* p, int, int) { return isLight(p); });
    }

    bool playToTheEnd() {
        for (int step = 0; step < 200; ++step) {
            if (home()) return true;
            if (story() == nullptr || driver.visible("Game/LoadingScreen")) {
                // Frame by frame: a reply takes real time, and game time running ahead of it would time it out.
                driver.framesUntil([this] { return home() || (story() && !driver.visible("Game/LoadingScreen")); }, 1);
                continue;
            }
            if (driver.visible("Game/MessagePopup")) {
                driver.tap("Game/MessagePopup");  // an ad offer, declined
            } else if (driver.visible(at("NameCustomization"))) {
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

    bool libraryReady() { return home() && !driver.visible("Game/LoadingScreen"); }

    // While the tutorial runs, the hub has the guide speak and point at instant trading, whose lesson follows.
    void followTheHubsTutorial() {
        // After the trading lesson the hub points at mining.
        if (driver.visible("Game/MainPanel/InvestmentsPanel/Entries/Crypto/TutorialArrow")) {
            driver.tapWhenReady("Game/MainPanel/InvestmentsPanel/Entries/Crypto");
            driver.framesUntil(
                [this] { return game().currentPrefabType == PrefabType::CRYPTOMINING && driver.takesInput(); });
        }
        if (!driver.visible("Game/OnBoarding")) return;
        driver.tap("Game/OnBoarding");
        driver.tap("Game/MainPanel/InvestmentsPanel/Entries/Trading");
        followTheTradingLesson();
    }

    // The trading lesson as the guide and its arrows lead: the small stake, the start, two buys and two sells on
    // the lesson's curve, the result, and the guide's last words, which point at the cards tab.
    void followTheTradingLesson() {
        const std::string panel = "Game/MainPanel/InstantTradingPanel/";
        ASSERT_TRUE(driver.tapWhenReady("Game/OnBoarding"));
        ASSERT_TRUE(driver.tapWhenReady(panel + "FirstPanel/MinBid"));
        ASSERT_TRUE(driver.tapWhenReady("Game/OnBoarding"));
        ASSERT_TRUE(driver.tapWhenReady(panel + "SecondPanel/TapToStart"));
        driver.advance(1);  // the lesson holds every other control from here
        for (const char* button : {"Buy", "Sell", "Buy", "Sell"})
            ASSERT_TRUE(driver.tapWhenReady(panel + "SecondPanel/" + button)) << button;
        ASSERT_TRUE(driver.tapWhenReady(panel + "SecondPanel/DarkTapToClose"));
        ASSERT_TRUE(driver.framesUntil([this] { return driver.visible("Game/MessagePopup"); }));
        driver.advance(1.5);  // the popup opens
        ASSERT_TRUE(driver.tapWhenReady("Game/MessagePopup"));
        ASSERT_TRUE(driver.tapWhenReady("Game/OnBoarding"));
        ASSERT_TRUE(driver.tapWhenReady("Game/Footer/Cards"));
        followTheCardsTutorial();
    }

    // The cards tab, open whatever the level, points at the tutorial's card: the watch, bought with the lesson's
    // cash.
    void followTheCardsTutorial() {
        ASSERT_TRUE(driver.tapWhenReady("Game/MainPanel/CardsPanel/ScrollGOODS/Grid/Card"));
        ASSERT_TRUE(driver.tapWhenReady("Game/MainPanel/CardsPanel/Popup/Buy"));
        ASSERT_TRUE(
            driver.framesUntil([this] { return driver.takesInput() && !driver.visible("Game/InputBlocker"); }));
    }

    // In the library the tutorial points at the featured story; its tap ends the tutorial and opens its popup.
    void endTheTutorialOnTheFeaturedStory() {
        if (!home() || !driver.visible("Game/InputBlocker")) return;
        ASSERT_TRUE(driver.tapWhenReady(library("Lists/Content/Featured/Covers/Row/STORY_B_LIGHTHOUSE")));
        driver.frames(2);
    }

    std::string cover(const char* list, const char* storyId) {
        return library("Lists/Content/") + list + "/Covers/Cells/" + storyId;
    }

    // The end-of-chapter video offer comes a second after the library; the player declines it.
    void closeAdOffer(const std::string& title) {
        driver.advance(1.5);
        ASSERT_TRUE(driver.visible("Game/MessagePopup")) << "a video is ready by now, so it is offered";
        EXPECT_EQ(driver.text("Game/MessagePopup/Card/Message/Text"), title);
        driver.advance(1.5);
        ASSERT_EQ(driver.tap("Game/MessagePopup"), TapResult::Tapped);
        driver.frames(2);
        EXPECT_FALSE(driver.visible("Game/MessagePopup"));
    }

    // Pays for and starts the chapter the popup offers, and waits for its first line.
    void play() {
        ASSERT_EQ(driver.tap(library("StoryPopup/Card/Play")), TapResult::Tapped);
        ASSERT_TRUE(driver.framesUntil([this] { return story() && story()->buildDone; }));
        settle();
    }
};

// A fresh machine: the onboarding chapter first, then the library as every later start shows it; a story's first
// chapter to its end, its second chapter offered, paid with a ticket, and played to the story's end, after which
// the story is completed and offered no more.
TEST_F(MainRoadTest, FromTheFirstRunToTheEndOfAStory) {
    openChapter();
    EXPECT_EQ(game().currentPlayer.currentStoryId, "STORY_X_0");
    ASSERT_TRUE(playToTheEnd()) << "the onboarding ends in the library";
    ASSERT_TRUE(driver.framesUntil([this] { return libraryReady(); }));
    // The first session shows what a returning one shows: the carousel, the covers, the new stories' marks.
    EXPECT_TRUE(driver.visible(library("Lists/Content/Featured/Covers/Row/STORY_B_LIGHTHOUSE")));
    EXPECT_TRUE(game().storyAvailableCovers.contains("STORY_B_LIGHTHOUSE"));
    EXPECT_TRUE(driver.visible(cover("New", "STORY_B_LIGHTHOUSE") + "/Cover/NewContent"));
    EXPECT_TRUE(driver.visible("Game/Footer/Library/Badge"));
    // The tutorial points at the investments tab, open at the level a new player has.
    ASSERT_TRUE(driver.visible("Game/InputBlocker"));
    ASSERT_TRUE(driver.visible("Game/Footer/Investments/TutorialArrow"));
    ASSERT_EQ(driver.tap("Game/Footer/Investments"), TapResult::Tapped);
    ASSERT_TRUE(driver.framesUntil([this] {
        return game().currentPrefabType == PrefabType::INVESTMENTS && !driver.visible("Game/LoadingScreen");
    })) << "the tab the arrow points at opens";
    followTheHubsTutorial();
    Preferences& preferences = game().runtime().preferences();
    EXPECT_EQ(preferences.getInt(Utility::ON_BOARDING_STEP), 5) << "the lesson and the tutorial's card are done";
    EXPECT_FALSE(driver.visible("Game/InputBlocker"));
    ASSERT_EQ(driver.tap("Game/Footer/Library"), TapResult::Tapped);
    ASSERT_TRUE(driver.framesUntil([this] { return libraryReady(); }));
    EXPECT_TRUE(driver.screenshot(folder / "library.png"));
    EXPECT_GT(lightPixelsOf(library("Heading")), 300) << "the library's heading";

    endTheTutorialOnTheFeaturedStory();
    EXPECT_FALSE(preferences.has(Utility::TUTORIAL_ON_GOING)) << "the tutorial has ended";
    EXPECT_FALSE(preferences.has(Utility::ON_BOARDING_STEP));
    ASSERT_TRUE(driver.visible(library("StoryPopup")));
    EXPECT_EQ(driver.text(library("StoryPopup/Card/Episode")), "EPISODE 1");
    EXPECT_TRUE(driver.screenshot(folder / "popup.png"));
    EXPECT_GT(lightPixelsOf(library("StoryPopup/Card/Episode")), 300) << "the episode can be read";
    EXPECT_GT(lightPixelsOf(library("StoryPopup/Card/Play/Label")), 300) << "so can Play";
    play();
    EXPECT_TRUE(driver.screenshot(folder / "line.png"));
    EXPECT_GT(lightPixelsOf(at("Center/SystemTextHolder/SystemLineText")), 500) << "the chapter's first line";
    ASSERT_TRUE(playToTheEnd()) << "the lighthouse's first chapter ends in the library";

    ASSERT_TRUE(driver.framesUntil([this] { return libraryReady(); }));
    ASSERT_TRUE(closeRewardPopup()) << "the chapter's rewards come first";
    closeAdOffer("CHAPTER COMPLETED");
    ASSERT_TRUE(driver.visible(library("StoryPopup"))) << "the next chapter is offered";
    EXPECT_EQ(driver.text(library("StoryPopup/Card/Episode")), "EPISODE 2");
    EXPECT_TRUE(driver.visible(library("StoryPopup/Card/Play/Ticket")));
    const int tickets = game().currentPlayer.tickets;
    play();
    EXPECT_EQ(game().currentChapterName, "STORY_B_LIGHTHOUSE_2");
    EXPECT_TRUE(folderExists(game().ppath / "STORY_B_LIGHTHOUSE_2" / "STORY_B_LIGHTHOUSE_2"));
    ASSERT_TRUE(driver.framesUntil([&] { return game().currentPlayer.tickets == tickets - 1; }));
    ASSERT_TRUE(playToTheEnd()) << "the second and last chapter ends in the library";

    ASSERT_TRUE(driver.framesUntil([this] { return libraryReady(); }));
    ASSERT_TRUE(closeRewardPopup());
    closeAdOffer("ADVENTURE COMPLETED");
    EXPECT_FALSE(driver.visible(library("StoryPopup"))) << "a finished story offers no chapter";
    EXPECT_TRUE(driver.visible(cover("Completed", "STORY_B_LIGHTHOUSE")));
    EXPECT_FALSE(driver.find(cover("Continue", "STORY_B_LIGHTHOUSE")));
    const StoryState& state = game().currentPlayer.storiesState->at("STORY_B_LIGHTHOUSE");
    EXPECT_EQ(state.chapterId, 3);
    EXPECT_EQ(state.chapterCount, 2);
    EXPECT_TRUE(state.storyCompleted);
    EXPECT_EQ(driver.tap(cover("Completed", "STORY_B_LIGHTHOUSE")), TapResult::Tapped);
    driver.frames(2);
    EXPECT_FALSE(driver.visible(library("StoryPopup"))) << "nor does its cover";
    EXPECT_EQ(game().currentPlayer.tickets, tickets) << "the story's end gave the ticket back";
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
    if (driver.visible("Game/InputBlocker")) {
        driver.tap("Game/Footer/Investments");
        ASSERT_TRUE(driver.framesUntil([this] { return !driver.visible("Game/LoadingScreen"); }));
        followTheHubsTutorial();
    }
    for (const char* control : {"Game/Footer/Library", "Game/Footer/Investments", "Game/Footer/Cards",
                                "Game/Footer/Goals", "Game/Footer/Shop", "Game/Footer/More", "Game/TopBar/Gems/Plus",
                                "Game/TopBar/Tickets/Plus", "Game/TopBar/Trophee", "Game/Footer/Library"}) {
        SCOPED_TRACE(control);
        ASSERT_EQ(driver.tap(control), TapResult::Tapped);
        // Three seconds of game time at most, frame by frame with the backend's replies.
        int frames = 0;
        driver.framesUntil([&] { return !driver.visible("Game/LoadingScreen") || ++frames > 180; });
        EXPECT_FALSE(driver.visible("Game/LoadingScreen"));
        // The settings lie over everything: they close before the next control.
        if (driver.visible("Game/SettingsPanel")) driver.tap("Game/SettingsPanel/Card/CloseButton");
        followTheHubsTutorial();
        endTheTutorialOnTheFeaturedStory();
        if (driver.visible(library("StoryPopup"))) {
            ASSERT_TRUE(driver.tapWhenReady(library("StoryPopup/Card/Close")));
        }
    }
}

}  // namespace
}  // namespace kav::test
