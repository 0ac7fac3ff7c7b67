/*
 * Checks the story records themselves: the defaults of a new line, adding choices, the text forms
 * of lines and nodes, and equality. A line's choices are optional, so the tests keep "no list" and
 * "empty list" apart.
 */
#include "story/data/StoryDataStorage.h"

#include <gtest/gtest.h>

namespace kav {
namespace {

TEST(StoryDataStorageTest, ANewLineHasNoCharacterMusicOrBackgroundAndIsRegular) {
    const StoryLine line;
    EXPECT_EQ(line.characterId, -1);
    EXPECT_EQ(line.musicId, -1);
    EXPECT_EQ(line.bgId, -1);
    EXPECT_EQ(line.type, StoryLineType::REGULAR);
    EXPECT_FALSE(line.choices);
}

StoryChoice choiceWithId(std::string id) {
    StoryChoice choice;
    choice.id = std::move(id);
    return choice;
}

TEST(StoryDataStorageTest, AddChoiceAppendsAlsoToALineWithoutChoices) {
    StoryLine line;
    line.addChoice(choiceWithId("a"));
    // Stops the test here, since the next check would read through an absent list.
    ASSERT_TRUE(line.choices);
    ASSERT_EQ(line.choices->size(), 1u);
    line.addChoice(choiceWithId("b"));
    ASSERT_EQ(line.choices->size(), 2u);
    EXPECT_EQ(line.choices->back().id, "b");
}

TEST(StoryDataStorageTest, TextFormsTellNoChoicesFromAnEmptyList) {
    StoryLine line;
    line.text = "Hi";
    line.characterName = "Ann";
    line.characterId = 2;
    // The enumerator's trailing underscore must not appear in the text form.
    line.type = StoryLineType::EXIT_SUCCESS_;
    EXPECT_EQ(toString(line),
              "text: Hi\tmusic: -1\tbackground: -1\tcharacterName: Ann\tcharacterId: 2\texpression: \tchoices: null"
              "\ttype: EXIT_SUCCESS");
    // Creates a list with nothing in it, so the form changes from "null" to the count 0.
    line.choices.emplace();
    EXPECT_TRUE(toString(line).ends_with("\tchoices: 0\ttype: EXIT_SUCCESS"));

    StoryNode node{.name = "start", .lines = {line, StoryLine{}}};
    // A node prints its name after "ref: " and then its lines in order, each ended by a line
    // break.
    EXPECT_EQ(toString(node), "ref: start\n" + toString(line) + "\n" + toString(StoryLine{}) + "\n");
}

TEST(StoryDataStorageTest, NodesAndCharactersAreEqualByNameOnly) {
    StoryNode start{.name = "start", .lines = {StoryLine{}}};
    // The inner parentheses keep the commas in the braces from splitting the macro's arguments.
    EXPECT_EQ(start, (StoryNode{.name = "start", .lines = {}}));
    EXPECT_NE(start, (StoryNode{.name = "Start", .lines = {StoryLine{}}}));
    EXPECT_EQ(StoryNode{}, StoryNode{});

    StoryCharacter ann("Ann");
    // Gives ann a material the other character lacks, so the equality below shows that only the
    // name counts.
    ann.materials = {ImageMaterial::Grey};
    EXPECT_EQ(ann, StoryCharacter("Ann"));
    EXPECT_NE(ann, StoryCharacter("ann"));
    EXPECT_FALSE(StoryCharacter("Ann").data);
    EXPECT_TRUE(StoryCharacter("Ann").materials.empty());
}

}  // namespace
}  // namespace kav
