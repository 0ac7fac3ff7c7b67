/*
 * Checks the mapping between StoryLineType values and their names in both directions. One test
 * takes the values 0 to 18 through name and back; a parameterized suite feeds single texts to
 * matchStoryLineType, covering letter case, stray spaces, cut or extended names and non-ASCII
 * letters. The helpers give each case a readable test name and failure text.
 */
#include "story/data/StoryLineType.h"

#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>

namespace kav {
namespace {

TEST(StoryLineTypeTest, EveryValueMatchesItsOwnName) {
    // The bound is the last value, and 19 below is the first without a name; adding a value at the
    // end means moving both.
    for (std::int32_t value = 0; value <= 18; ++value) {
        const auto type = static_cast<StoryLineType>(value);
        EXPECT_EQ(matchStoryLineType(storyLineTypeName(type)), type) << value;
    }
    EXPECT_EQ(storyLineTypeName(StoryLineType::EXIT_SUCCESS_), "EXIT_SUCCESS");
    EXPECT_EQ(storyLineTypeName(StoryLineType::GHOST), "GHOST");
    EXPECT_EQ(storyLineTypeName(static_cast<StoryLineType>(19)), "");
    EXPECT_EQ(storyLineTypeName(static_cast<StoryLineType>(-1)), "");
}

struct Match {
    std::string_view text;
    // Empty when the text must match no type.
    std::optional<StoryLineType> type;
};

// The text with every byte that is not a letter or digit written as _XX, so each case has a name of its own.
std::string caseName(std::string_view text) {
    // GoogleTest does not accept an empty test name.
    if (text.empty()) return "Empty";
    constexpr const char* kHex = "0123456789ABCDEF";
    std::string name;
    for (const char c : text) {
        // A plain char may be negative, which std::isalnum does not allow and which would spoil
        // the shift below.
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte) != 0) {
            name += c;
        } else {
            name += '_';
            // High half first: the byte C5 becomes "_C5", and the underscore itself becomes "_5F",
            // so "exit_success" is named "exit_5Fsuccess".
            name += kHex[byte >> 4];
            name += kHex[byte & 0xF];
        }
    }
    return name;
}

// GoogleTest finds this by argument lookup, so it must stay in the namespace of Match.
void PrintTo(const Match& match, std::ostream* out) {
    *out << caseName(match.text) << " -> "
         << (match.type ? std::string(storyLineTypeName(*match.type)) : std::string("no type"));
}

class StoryLineTypeMatchTest : public ::testing::TestWithParam<Match> {};

TEST_P(StoryLineTypeMatchTest, IgnoresLetterCaseTheSameWayInEveryCulture) {
    EXPECT_EQ(matchStoryLineType(GetParam().text), GetParam().type) << GetParam().text;
}

// A hex escape runs on over following hex digits; the letters after the escapes here are none, so
// the bytes end where intended.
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
                      Match{"6", std::nullopt}),
    [](const auto& info) { return caseName(info.param.text); });

}  // namespace
}  // namespace kav
