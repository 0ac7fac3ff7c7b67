/*
 * Gives the player a set of story states, has the game sort them into its four lists and compares
 * the ids of each list in order. story() builds a state from the few fields these cases vary, and
 * ids() reduces a list to what the checks compare.
 */
#include <gtest/gtest.h>

#include "core/GameFixture.h"

namespace kav::test {
namespace {

struct StoryListsTest : GameFixture, ::testing::Test {};

StoryState story(std::string id, int chapter, int count, bool unlocked, std::int64_t read, bool completed = false) {
    StoryState s;
    s.storyId = std::move(id);
    s.chapterId = chapter;
    s.chapterCount = count;
    s.chapterUnlocked = unlocked;
    s.lastTimeRead = read;
    s.storyCompleted = completed;
    return s;
}

std::vector<std::string> ids(const std::vector<StoryState>& list) {
    std::vector<std::string> out;
    for (const StoryState& s : list) out.push_back(s.storyId);
    return out;
}

TEST_F(StoryListsTest, StoriesFallIntoTheirListsAndContinueNewestFirst) {
    startGame();
    game().currentPlayer.storiesState =
        StoryStates{{"A", story("A", 2, 5, false, 10)},       {"B", story("B", 1, 5, false, 0)},
                    {"C", story("C", 3, 5, true, 30)},        {"D", story("D", 1, 5, true, 10)},
                    {"E", story("E", 6, 5, false, 50, true)}, {"F", story("F", 6, 5, false, 60)},
                    {"G", story("G", 2, 5, true, 10)}};
    // Chapter 6 of 5 lies past the last one: E is marked completed and F waits for content. B, on
    // a locked chapter 1 and never read, is new, while D on chapter 1 is unlocked and read at 10,
    // so it is continued. C leads with 30; A, D and G tie at 10.
    game().classifyAllStories();
    EXPECT_EQ(ids(game().continuePlayingStories), (std::vector<std::string>{"C", "A", "D", "G"}))
        << "equal times keep the order they were met in";
    EXPECT_EQ(ids(game().newStories), (std::vector<std::string>{"B"}));
    EXPECT_EQ(ids(game().completedPlayingStories), (std::vector<std::string>{"E"}));
    EXPECT_EQ(ids(game().waitForContentStories), (std::vector<std::string>{"F"}));
}

// The backend's order, not the ids', decides: three stories read at 5, 9 and 7 list as 9, 7, 5, and a fourth read at
// 7 goes after the first one with 7.
TEST_F(StoryListsTest, ListsFollowTheOrderTheBackendListedTheStoriesIn) {
    startGame();
    game().currentPlayer.storiesState = StoryStates{
        {"Z", story("Z", 2, 5, true, 5)},  {"Y", story("Y", 1, 5, false, 0)}, {"M", story("M", 2, 5, true, 9)},
        {"K", story("K", 2, 5, true, 7)},  {"X", story("X", 1, 5, false, 0)}, {"B", story("B", 2, 5, true, 7)},
        {"W", story("W", 6, 5, false, 1)}, {"C", story("C", 6, 5, false, 1)}};
    // Sorting by id would put B before K, X before Y and C before W, so these checks fail if the
    // order of the states is lost.
    game().classifyAllStories();
    EXPECT_EQ(ids(game().continuePlayingStories), (std::vector<std::string>{"M", "K", "B", "Z"}));
    EXPECT_EQ(ids(game().newStories), (std::vector<std::string>{"Y", "X"}));
    EXPECT_EQ(ids(game().waitForContentStories), (std::vector<std::string>{"W", "C"}));
}

}  // namespace
}  // namespace kav::test
