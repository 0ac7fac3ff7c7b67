#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace kav {

// The records of a downloaded chapter document ("source.json"). Field names are the document's keys.
// Texts that the story player tells apart when absent or empty are optional; every other absent text
// is an empty one.

// One choice of a line, or one item of a picker line.
struct StoryChoiceSerialized {
    std::string id;
    std::string idIndex;
    std::string title;
    std::string description;
    std::string button;
    std::string input;
    std::string text;
    std::string nextNodeId;  // empty: "start"
    std::string value;       // a whole number in decimal, read strictly when the choice is resolved
    std::int32_t jumpIndex = 0;
    std::int32_t price = 0;
    std::string condition;
    std::string conditionFailNodeId;
    std::int32_t conditionFailJumpIndex = 0;
    std::string conditionFailValue;
    std::string secondCondition;
    std::string secondConditionFailNodeId;
    std::string secondConditionFailValue;
    std::int32_t secondConditionFailJumpIndex = 0;
    std::string action;
    std::int32_t gemsGift = 0;
    std::string playername;
};

// One line of a node.
struct StoryLineSerialized {
    std::string text;
    std::string characterName;
    std::string characterId;
    std::string skin;
    std::string expression;
    std::string type;     // a StoryLineType name in any letter case
    std::string subType;  // likewise
    std::string musicId;
    std::string bgId;
    std::vector<StoryChoiceSerialized> choices;
    std::optional<std::string> nextNodeId;  // absent: go on to the next line; empty: leave the node for "start"
    std::int32_t jumpIndex = 0;
    std::string condition;
    std::string conditionFailNodeId;
    std::string conditionFailValue;
    std::int32_t conditionFailJumpIndex = 0;
    std::string secondCondition;
    std::string secondConditionFailNodeId;
    std::string secondConditionFailValue;
    std::int32_t secondConditionFailJumpIndex = 0;
    std::string staticCharacter;
};

// A rule that picks a character's skin from the player's earlier choices.
struct StoryCharacterCondition {
    std::optional<std::string> condition;  // absent: the rule never holds
    std::string skin;
    std::string succeededConditionSkin;
    std::string succeededConditionCharacterId;
    std::string failedConditionSkin;
    std::string failedConditionCharacterId;
    std::optional<std::string> characterId;  // absent, or containing "player": the player's character
};

// One downloaded chapter.
struct StoryDataStorageSerialized {
    std::vector<std::string> characterList;
    std::optional<std::vector<std::string>> bgSprites;  // absent makes the chapter unplayable, empty does not
    std::optional<std::vector<std::string>> bgMusic;    // likewise
    std::int32_t characterTexturesNumber = 0;
    std::map<std::string, std::vector<StoryLineSerialized>> storyNodes;  // a chapter begins at "start"
    // Character id to skeleton kind, in the document's order: the first "player" id of each kind wins.
    std::optional<std::vector<std::pair<std::string, std::string>>> genders;
    std::vector<StoryCharacterCondition> storyCharacterConditions;
    std::int32_t longestPath = 0;
};

}  // namespace kav
