/*
 * Checks the conversion between story line types and their names in both directions, including
 * values outside the enumeration and text that only resembles a name.
 */
#include "story/StoryLineType.h"

#include <gtest/gtest.h>

namespace kav {
namespace {

TEST(StoryLineTypeTest, EveryValueMatchesItsOwnName) {
    // Covers the whole range of defined values, 0 to 18. Two types sharing a name would fail here,
    // since that name could match only one of them.
    for (std::int32_t value = 0; value <= 18; ++value) {
        const auto type = static_cast<StoryLineType>(value);
        EXPECT_EQ(matchStoryLineType(storyLineTypeName(type)), type) << value;
    }
    // The enumerator's trailing underscore, which keeps it apart from the standard library's
    // EXIT_SUCCESS macro, is not part of the name.
    EXPECT_EQ(storyLineTypeName(StoryLineType::EXIT_SUCCESS_), "EXIT_SUCCESS");
    EXPECT_EQ(storyLineTypeName(StoryLineType::GHOST), "GHOST");
    // Values just past either end give an empty name.
    EXPECT_EQ(storyLineTypeName(static_cast<StoryLineType>(19)), "");
    EXPECT_EQ(storyLineTypeName(static_cast<StoryLineType>(-1)), "");
}

// An empty `type` means the text must match nothing.
struct Match {
    std::string_view text;
    std::optional<StoryLineType> type;
};

class StoryLineTypeMatchTest : public ::testing::TestWithParam<Match> {};

TEST_P(StoryLineTypeMatchTest, IgnoresLetterCaseTheSameWayInEveryCulture) {
    EXPECT_EQ(matchStoryLineType(GetParam().text), GetParam().type) << GetParam().text;
}

// Matching takes the whole text: no trimming, prefixes or numbers.
INSTANTIATE_TEST_SUITE_P(
    Table, StoryLineTypeMatchTest,
    ::testing::Values(Match{"DECISIVE", StoryLineType::DECISIVE}, Match{"decisive", StoryLineType::DECISIVE},
                      Match{"DeCiSiVe", StoryLineType::DECISIVE}, Match{"exit_success", StoryLineType::EXIT_SUCCESS_},
                      Match{"Player_CharacterThought", StoryLineType::PLAYER_CHARACTERTHOUGHT},
                      Match{"\xC5\xBFystem", StoryLineType::SYSTEM},  // long s folds to s
                      Match{"DECISIVE ", std::nullopt}, Match{" DECISIVE", std::nullopt},
                      Match{"DECISIV", std::nullopt}, Match{"DECISIVEX", std::nullopt}, Match{"", std::nullopt},
                      Match{"EXIT-FAIL", std::nullopt}, Match{"DEC\xC4\xB0SIVE", std::nullopt},  // dotted capital I
                      Match{"dec\xC4\xB1s\xC4\xB1ve", std::nullopt},                             // dotless small i
                      Match{"DECISIVE\xE2\x80\x8B", std::nullopt},                               // zero-width space
                      Match{"6", std::nullopt}));

}  // namespace
}  // namespace kav
