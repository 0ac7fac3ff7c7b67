/*
 * Drives the game from the library into a story and checks both the client's state and the test
 * backend's. The first test plays one chapter, finishes it and starts the next, where order
 * matters: values are sampled before the step that changes them, and backend effects are awaited
 * frame by frame. The second test sets deep-link flags that lead to no playable story and checks
 * that the library still loads and uses them up.
 */
#include <gtest/gtest.h>

#include <functional>

#include "core/GameFlags.h"
#include "core/utility/PreferenceKeys.h"
#include "library/NewLibraryManager.h"
#include "platform/data/Files.h"
#include "platform/ui/Node.h"
#include "story/StoryFixture.h"

namespace kav::test {
namespace {

constexpr const char* kLibrary = "Game/MainPanel/LibraryPanel";

struct ChapterStartTest : StoryFixture, ::testing::Test {
    static std::string library(std::string_view part) { return std::string(kLibrary) + "/" + std::string(part); }
    // A story object can exist before its scene is built, so both conditions are needed before a
    // test acts on it.
    bool storyPlays() const { return story() != nullptr && story()->buildDone; }
    // Reads the points from the backend's own record rather than the client's copy, so that the
    // two can be compared. -1 means no record, or no such key in it.
    std::int64_t backendSocialPoints() {
        const auto record = server().playerRecord(game().currentPlayer.id);
        return record ? pointsIn(*record) : -1;
    }
    // Searches depth first through nested objects, so the test doesn't depend on where the record
    // keeps the key. Arrays are not entered, and -1 from a nested object means the search goes on.
    static std::int64_t pointsIn(const Json& record) {
        for (const auto& [key, value] : record.items()) {
            if (key == "socialPoints" && value.is_number_integer()) return value.get<std::int64_t>();
            if (value.is_object())
                if (const std::int64_t found = pointsIn(value); found >= 0) return found;
        }
        return -1;
    }
    void openPopup(const std::string& storyId) {
        // The ASSERT macros need a function returning void, and a failure leaves just this helper,
        // not the calling test.
        ASSERT_EQ(driver.tap(library("Lists/Content/New/Covers/Cells/" + storyId)), TapResult::Tapped);
        driver.frames(2);
        ASSERT_TRUE(driver.visible(library("StoryPopup")));
    }
};

// The main road from the library: a story's popup, Play, the chapter downloads, unpacks and plays; its second
// chapter costs a ticket, which the backend takes when it unlocks it.
TEST_F(ChapterStartTest, PlayDownloadsAFreeFirstChapterAndALaterOneCostsATicket) {
    startGame();
    runtime.preferences().deleteKey(Utility::TUTORIAL_ON_GOING);
    openPopup("STORY_B_LIGHTHOUSE");
    EXPECT_EQ(driver.text(library("StoryPopup/Card/Episode")), "EPISODE 1");
    EXPECT_FALSE(driver.visible(library("StoryPopup/Card/Play/Ticket"))) << "a first chapter is free";
    ASSERT_EQ(driver.tap(library("StoryPopup/Card/Play")), TapResult::Tapped);
    ASSERT_TRUE(driver.framesUntil([this] { return storyPlays(); }));
    EXPECT_EQ(game().currentPlayer.currentStoryId, "STORY_B_LIGHTHOUSE");
    EXPECT_EQ(game().currentChapterName, "STORY_B_LIGHTHOUSE_1");
    // The chapter can be playing before the unlock is recorded, so this waits for the player's
    // state before the backend calls are counted.
    ASSERT_TRUE(driver.framesUntil(
        [this] { return game().currentPlayer.storiesState->at("STORY_B_LIGHTHOUSE").chapterUnlocked; }));
    EXPECT_EQ(server().callCount("unlockChapter"), 1);

    // The chapter's end (as its exit line would) brings the library back with the next chapter's popup, which costs
    // a ticket now.
    const int tickets = game().currentPlayer.tickets;
    // The ticket count was taken just before this, so the later comparison with tickets - 1 covers
    // the end of chapter one as well as the start of chapter two.
    story()->finishStory();
    ASSERT_TRUE(driver.framesUntil([this] { return home() && !driver.visible("Game/LoadingScreen"); }));
    ASSERT_TRUE(driver.visible(library("StoryPopup"))) << "the next chapter is offered";
    ASSERT_TRUE(closeRewardPopup()) << "over it, the chapter's rewards";
    EXPECT_EQ(driver.text(library("StoryPopup/Card/Episode")), "EPISODE 2");
    EXPECT_TRUE(driver.visible(library("StoryPopup/Card/Play/Ticket")));
    // Taken after the reward popup is closed; the client's own count may still be behind, so the
    // next step waits for it to reach this total.
    const std::int64_t points = backendSocialPoints();
    EXPECT_GT(points, 0) << "the chapter's card brings social points";
    ASSERT_TRUE(driver.framesUntil([&] { return game().currentPlayer.socialPoints == points; }))
        << "the record counts the card's points up to the backend's";
    // The label has the form points/target. Including the slash in the prefix keeps 12 from
    // matching a label that starts with 120/.
    const std::string shown = driver.text("Game/TopBar/Level/SocialPoints").value_or("");
    EXPECT_TRUE(shown.starts_with(std::to_string(points) + "/")) << shown;
    ASSERT_EQ(driver.tap(library("StoryPopup/Card/Play")), TapResult::Tapped);
    ASSERT_TRUE(driver.framesUntil([this] { return storyPlays(); }));
    // The unpacked chapter sits in a folder of its own name inside another of the same name.
    EXPECT_TRUE(folderExists(game().ppath / "STORY_B_LIGHTHOUSE_2" / "STORY_B_LIGHTHOUSE_2"));
    ASSERT_TRUE(driver.framesUntil([&] { return game().currentPlayer.tickets == tickets - 1; }))
        << "the ticket goes when the backend has unlocked the chapter";
}

TEST_F(ChapterStartTest, DeepLinksOnlyLookStoriesUp) {
    startGame();
    // The bakery stays a known story but has no chapters, so the third case finds it and still has
    // nothing to open.
    game().currentPlayer.storiesState->at("STORY_C_BAKERY").chapterCount = 0;
    struct Case {
        FlagName flag;
        std::function<void()> set;
    };
    // The three links are a story id that doesn't exist, a featured entry when none is listed, and
    // an existing story without chapters.
    for (const auto& [flag, set] :
         {Case{OPEN_STORY, [this] { game().addOrUpdateFlag(OPEN_STORY, "STORY_NOPE"); }},
          Case{OPEN_FEATURED, [this] { game().addOrUpdateFlag(OPEN_FEATURED, 1); }},
          Case{OPEN_STORY, [this] { game().addOrUpdateFlag(OPEN_STORY, "STORY_C_BAKERY"); }}}) {
        game().currentPlayer.storiesFeaturedCover.clear();
        set();
        // The flag must be set before the library is shown, since loading the library is what
        // consumes it.
        game().showPrefab(PrefabType::LIBRARY);
        ASSERT_TRUE(driver.framesUntil([this] { return home() && !driver.visible("Game/LoadingScreen"); }))
            << flag.name;
        EXPECT_TRUE(NewLibraryManager::Instance->IsLoaded);
        EXPECT_FALSE(game().isFlagOn(flag)) << "a deep link is acted on once";
        EXPECT_FALSE(driver.visible(library("StoryPopup"))) << flag.name << ": nothing the player can play";
    }
}

}  // namespace
}  // namespace kav::test
