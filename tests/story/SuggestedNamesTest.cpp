/*
 * Checks which list of suggested names a story gets, and that the names in both lists pass the
 * game's own username check. The choice rests on the story id and, for some ids, on a stored
 * record of six fields joined by plus signs.
 */
#include "story/SuggestedNames.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>

#include "core/utility/Username.h"
#include "support/LogCapture.h"

namespace kav {
namespace {

TEST(SuggestedNames, TheStoryKindAndTheStoredCharacterChooseTheList) {
    const std::string female =
        "PLAYERCHARACTER+{\"PLAYER_CHARACTER\":\"player_f_01\"}+ch_1_player_f_01+none+none+female";
    const std::string male = "PLAYERCHARACTER+{\"PLAYER_CHARACTER\":\"player_m_02\"}+ch_1_player_m_02+none+none+male";
    // The third field speaks of player_f_03, yet the male list is expected: the sixth field
    // decides, and here it is "none".
    const std::string named = "PLAYERCHARACTER+{}+ch_1_player_f_03+CHARACTERNAME+Wren+none";
    struct Case {
        std::string storyId;
        std::optional<std::string> record;
        bool femaleList;
    };
    const Case cases[] = {
        {"STORY_F_GALA", std::nullopt, true},
        {"STORY_F_GALA", male, true},  // a female story whoever was chosen
        {"STORY_A_CITY", std::nullopt, false},
        {"STORY_A_CITY", female, true},
        {"STORY_A_CITY", male, false},
        {"STORY_A_CITY", named, false},
        {"STORY_A_CITY", "none+none+none+none+none+female", false},  // no record, whatever its sixth field
        {"STORY_C_BAKERY", female, false},                           // only kind "A" looks at the record
        {"", std::nullopt, false},
    };
    for (const Case& c : cases) {
        const auto names = suggestedNamesFor(c.storyId, c.record);
        // Comparing data() compares addresses, so the test passes only if the shared list itself
        // is handed back and not an equal copy.
        EXPECT_EQ(names.data(), (c.femaleList ? suggestedFemaleNames() : suggestedMaleNames()).data())
            << c.storyId << " " << c.record.value_or("no record");
    }
}

TEST(SuggestedNames, EverySuggestionIsAValidName) {
    EXPECT_EQ(suggestedMaleNames().size(), 43u);
    EXPECT_EQ(suggestedFemaleNames().size(), 464u);
    EXPECT_EQ(suggestedMaleNames().front(), "Nick");
    EXPECT_EQ(suggestedFemaleNames().back(), "Alison");
    const test::LogCapture quiet;
    for (const auto list : {suggestedMaleNames(), suggestedFemaleNames()}) {
        for (const std::string_view name : list) {
            EXPECT_TRUE(name.size() >= 3 && name.size() <= 10) << name;
            // The cast is needed because isalpha is undefined for negative values, which a plain
            // char can hold for bytes above 127.
            EXPECT_TRUE(std::ranges::all_of(name, [](char c) { return std::isalpha(static_cast<unsigned char>(c)); }))
                << name;
            EXPECT_EQ(Utility::checkUsername(name), std::nullopt) << name;
        }
    }
}

}  // namespace
}  // namespace kav
