/*
 * Leaves an open chapter through the top bar's gem button, returns through the footer's library
 * tab and checks that the story id, node and line are the ones left behind. Both tests share the
 * fixture's round trip and differ in how the chapter was opened. A chapter must be running before
 * the trip begins, because the position is read from the live story.
 */
#include "core/GameFlags.h"
#include "story/StoryFixture.h"

namespace kav::test {
namespace {

// A player who goes from a chapter to the shop for gems comes back into the chapter through the library tab, at
// the line they left.
struct BackFromTheShopTest : StoryFixture, ::testing::Test {
    void goToTheShopAndBack() {
        const std::string storyId = game().currentPlayer.currentStoryId.value_or("");
        tapStory();
        // Node and line are copied before leaving, because the story has to be built again on the
        // way back and its old state can't be asked then.
        const std::string node = story()->currentNodeName;
        const int line = story()->currentLineIndex;

        ASSERT_EQ(driver.tap("Game/TopBar/Gems/Plus"), TapResult::Tapped);
        settle();
        ASSERT_EQ(game().currentPrefabType, PrefabType::SHOP);
        EXPECT_TRUE(game().isFlagOn(FROM_STORY));

        ASSERT_EQ(driver.tap("Game/Footer/Library"), TapResult::Tapped);
        ASSERT_TRUE(driver.framesUntil([this] { return story() && story()->buildDone; }));
        settle();
        EXPECT_EQ(game().currentPrefabType, PrefabType::STORIES);
        EXPECT_EQ(game().currentPlayer.currentStoryId.value_or(""), storyId);
        EXPECT_EQ(story()->currentNodeName, node);
        EXPECT_EQ(story()->currentLineIndex, line);
        // The flag marks the trip itself: it is on while the player is in the shop and must be
        // cleared on return.
        EXPECT_FALSE(game().isFlagOn(FROM_STORY));
        EXPECT_FALSE(driver.visible("Game/LoadingScreen"));
        EXPECT_FALSE(driver.visible("Game/Footer/Library")) << "the story's own frame, without the footer";
    }
};

TEST_F(BackFromTheShopTest, TheLibraryTabTakesThePlayerBackIntoAStorysChapter) {
    openLibraryChapter("STORY_B_LIGHTHOUSE");
    goToTheShopAndBack();
}

TEST_F(BackFromTheShopTest, TheLibraryTabTakesThePlayerBackIntoTheOnboardingChapter) {
    openChapter();
    goToTheShopAndBack();
}

}  // namespace
}  // namespace kav::test
