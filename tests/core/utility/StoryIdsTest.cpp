/*
 * Takes story ids and file names apart and checks the pieces, including ids that lack a part.
 */
#include <gtest/gtest.h>

#include "core/player/StoryState.h"
#include "core/utility/StoryIds.h"

namespace kav {
namespace {

TEST(StoryIds, KindNumberAndTheStoryAContinuationNames) {
    // The kind is the part after the first underscore, in lower case; a missing part gives an
    // empty text.
    EXPECT_EQ(Utility::storyKind("STORY_B_LIGHTHOUSE"), "b");
    EXPECT_EQ(Utility::storyKind("STORY_M_12"), "m");
    EXPECT_EQ(Utility::storyKind("STORY"), "");
    EXPECT_EQ(Utility::storyNumber("STORY_M_12"), 12);
    // A part that is not a number, or is absent, counts as 0.
    EXPECT_EQ(Utility::storyNumber("STORY_B_LIGHTHOUSE"), 0);
    EXPECT_EQ(Utility::storyNumber("STORY_A"), 0);
    StoryState state;
    state.storyId = "STORY_A_3";
    EXPECT_EQ(Utility::storyType(state), "a");
    state.storyIdToContinue = "STORY_M_4";
    EXPECT_EQ(Utility::storyType(state), "m");
    state.storyIdToContinue = "NOKIND";
    EXPECT_EQ(Utility::storyType(state), "a") << "a continuation without a kind keeps the story's own";
    // Keeps what stands between the last slash and the first dot after it, so "abc.tar.gz" gives
    // "abc".
    EXPECT_EQ(Utility::onboardingFileName("http://host/content/chapters/STORY_X_0_1.zip"), "STORY_X_0_1");
    EXPECT_EQ(Utility::onboardingFileName("abc.tar.gz"), "abc");
}

}  // namespace
}  // namespace kav
