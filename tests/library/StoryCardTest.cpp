/*
 * Builds single story cards under the scene root of a started game and checks what they show and
 * what starting a chapter from one sends out. The fixture installs the recording analytics before
 * it starts the game, and card() runs one frame after building, so a test reads a card that has
 * had its first update. One test changes the player's story state before building; the other
 * follows startChapter() through to the recorded events and the server's call count.
 */
#include <gtest/gtest.h>

#include "core/GameFixture.h"
#include "library/StoryElementManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Node.h"
#include "platform/ui/Scene.h"
#include "platform/ui/Text.h"
#include "support/RecordingServices.h"

namespace kav::test {
namespace {

struct StoryCardTest : GameFixture, ::testing::Test {
    StoryCardTest() {
        analytics = &recordAnalytics(runtime);
        startGame();
    }
    StoryElementManager& card(const std::string& storyId) {
        StoryElementManager& made = buildStoryCard(runtime.scene().root(), storyId, game());
        driver.frames(1);
        return made;
    }
    RecordingAnalytics* analytics = nullptr;
};

TEST_F(StoryCardTest, AFinishedStoryOffersNothingToPlay) {
    StoryState& state = game().currentPlayer.storiesState->at("STORY_C_BAKERY");
    // One past the last chapter means finished: with two chapters chapterId becomes 3, while the
    // label still has to read EPISODE 2.
    state.chapterId = state.chapterCount + 1;
    StoryElementManager& shown = card("STORY_C_BAKERY");
    EXPECT_EQ(shown.progressText->text, "EPISODE " + std::to_string(state.chapterCount));
    EXPECT_FLOAT_EQ(shown.progressImage->fillAmount, 1.0f);
    EXPECT_FALSE(shown.playButton->interactable);
    EXPECT_EQ(shown.playButton->node().get<Image>()->material, ImageMaterial::Grey);
    EXPECT_TRUE(shown.ComingSnBtnText->activeSelf());
    EXPECT_FALSE(shown.ticketIcon->activeSelf());
}

TEST_F(StoryCardTest, AFreeFirstChapterStartsWithoutAPayment) {
    StoryElementManager& shown = card("STORY_C_BAKERY");
    EXPECT_EQ(shown.progressText->text, "EPISODE 1");
    EXPECT_FALSE(shown.ticketIcon->activeSelf()) << "a first chapter is free";
    shown.startChapter();
    ASSERT_TRUE(driver.framesUntil([this] { return game().currentPrefabType == PrefabType::STORIES; }));
    const auto started =
        std::ranges::find(analytics->events, std::string("episode_start"), &RecordingAnalytics::Event::name);
    // This has to be an assertion that stops the test, because the next line dereferences the
    // iterator.
    ASSERT_NE(started, analytics->events.end());
    EXPECT_EQ(started->parameters["tickets_used"], false);
    EXPECT_TRUE(analytics->accruals.empty()) << "a payment is reported only for a paid chapter";
    EXPECT_EQ(server().callCount("unlockChapter"), 1);
}

}  // namespace
}  // namespace kav::test
