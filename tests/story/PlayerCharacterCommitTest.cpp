/*
 * Checks how a picked character option becomes a commit: its number, the updated choices and the
 * pending record that carries them to the name line. playerCharacterCommit combines the option
 * with the choices made before, the chapter and the gender. The record's text must then parse back
 * to the same text, and unreadableField names a field that would prevent this.
 */
#include "story/PlayerCharacterCommit.h"
#include "support/KeptText.h"

#include <gtest/gtest.h>

namespace kav {
namespace {

TEST(PlayerCharacterCommit, TheCharacterNumberEndsTheOptionId) {
    struct Case {
        std::string id;
        std::optional<int> number;
    };
    // In "player_f_02" the last two characters read as 2; in "hero7" they are "o7", so the last
    // one alone gives 7.
    const Case cases[] = {
        {"player_f_02", 2}, {"player_m_12", 12},        {"hero7", 7},  // two characters that are no number, then one
        {"7", 7},           {"player_f", std::nullopt}, {"", std::nullopt}, {"a", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(characterNumberOf(c.id), c.number) << c.id;
}

StoryChoiceSerialized option(std::string id, std::string playername = {}) {
    StoryChoiceSerialized choice;
    choice.id = test::kept(id);
    choice.playername = test::kept(playername);
    return choice;
}

TEST(PlayerCharacterCommit, ThePendingRecordCarriesThePickToTheNameLine) {
    // An earlier pick's number is already in the map, so the cases can tell whether it is replaced
    // or dropped.
    const TextMap before = {{"FACE", "face_calm"}, {"characterIdChosen", "1"}};
    struct Case {
        StoryChoiceSerialized choice;
        std::string gender;
        std::string record;
        std::optional<int> number;
    };
    // Records are compared as exact text, so the order of the JSON keys counts: earlier entries
    // keep their place and PLAYER_CHARACTER comes last. The second case is passed "female" but
    // stores none, since the option brings its own name.
    const Case cases[] = {
        {option("player_f_02"), "female",
         R"(PLAYERCHARACTER+{"FACE":"face_calm","characterIdChosen":"2","PLAYER_CHARACTER":"player_f_02"})"
         "+ch_3_player_f_02+none+none+female",
         2},
        {option("player_f_03", "Wren"), "female",
         R"(PLAYERCHARACTER+{"FACE":"face_calm","characterIdChosen":"3","PLAYER_CHARACTER":"player_f_03"})"
         "+ch_3_player_f_03+CHARACTERNAME+Wren+none",
         3},
        // No number: the earlier pick's number goes, the chapter still has a record to go on with.
        {option("hero"), "",
         R"(PLAYERCHARACTER+{"FACE":"face_calm","PLAYER_CHARACTER":"hero"})"
         "+ch_3_hero+none+none+none",
         std::nullopt},
    };
    for (const Case& c : cases) {
        const PlayerCharacterCommit commit = playerCharacterCommit(c.choice, before, 3, c.gender);
        EXPECT_EQ(commit.record.text(), c.record) << c.choice.id;
        EXPECT_EQ(commit.characterNumber, c.number) << c.choice.id;
        EXPECT_EQ(commit.choices.at("PLAYER_CHARACTER"), c.choice.id);
        EXPECT_EQ(commit.record.unreadableField(), std::nullopt) << c.choice.id;
        const auto read = PendingCharacterRecord::parse(commit.record.text());
        ASSERT_TRUE(read) << c.choice.id;
        EXPECT_EQ(read->text(), commit.record.text()) << "read back by the same positions";
    }
}

TEST(PlayerCharacterCommit, APlusOutsideTheChoicesCannotBeStored) {
    struct Case {
        StoryChoiceSerialized choice;
        std::string gender;
        std::optional<std::string_view> field;
    };
    const Case cases[] = {
        {option("player+f_01"), "female", "record key"},
        {option("player_f_01", "Ann+Bo"), "female", "name"},
        {option("player_f_01"), "fe+male", "gender"},
        {option("player_f_01", "Ann"), "fe+male", std::nullopt},  // a named character keeps no gender
    };
    // The choices hold "a+b" in each case and are not reported, because a plus inside the JSON
    // survives reading. In the other fields it would shift the positions after it.
    for (const Case& c : cases)
        EXPECT_EQ(playerCharacterCommit(c.choice, {{"FACE", "a+b"}}, 1, c.gender).record.unreadableField(), c.field)
            << c.choice.id << " " << c.choice.playername << " " << c.gender;
}

}  // namespace
}  // namespace kav
