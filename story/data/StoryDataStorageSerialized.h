#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "story/data/ChapterText.h"
#include "story/data/StoryText.h"

namespace kav {

// The records of a downloaded chapter document ("source.json"). Field names are the document's keys.
// Texts that the story player tells apart when absent or empty are optional; every other absent text
// is an empty one. A line's and a choice's texts view the chapter's text, which each of them keeps.

// One choice of a line, or one item of a picker line.
struct StoryChoiceSerialized {
    StoryText id;
    StoryText idIndex;
    StoryText title;
    StoryText description;
    StoryText button;
    StoryText input;
    StoryText text;
    StoryText nextNodeId;  // empty: "start"
    StoryText value;       // a whole number in decimal, read strictly when the choice is resolved
    std::int32_t jumpIndex = 0;
    std::int32_t price = 0;
    StoryText condition;
    StoryText conditionFailNodeId;
    std::int32_t conditionFailJumpIndex = 0;
    StoryText conditionFailValue;
    StoryText secondCondition;
    StoryText secondConditionFailNodeId;
    StoryText secondConditionFailValue;
    std::int32_t secondConditionFailJumpIndex = 0;
    StoryText action;
    std::int32_t gemsGift = 0;
    StoryText playername;
    std::shared_ptr<const ChapterText> chapterText;  // what the texts view
};

// One line of a node.
struct StoryLineSerialized {
    StoryText text;
    StoryText characterName;
    StoryText characterId;
    StoryText skin;
    StoryText expression;
    StoryText type;     // a StoryLineType name in any letter case
    StoryText subType;  // likewise
    StoryText musicId;
    StoryText bgId;
    std::vector<StoryChoiceSerialized> choices;
    std::optional<StoryText> nextNodeId;  // absent: go on to the next line; empty: leave the node for "start"
    std::int32_t jumpIndex = 0;
    StoryText condition;
    StoryText conditionFailNodeId;
    StoryText conditionFailValue;
    std::int32_t conditionFailJumpIndex = 0;
    StoryText secondCondition;
    StoryText secondConditionFailNodeId;
    StoryText secondConditionFailValue;
    std::int32_t secondConditionFailJumpIndex = 0;
    StoryText staticCharacter;
    std::shared_ptr<const ChapterText> chapterText;  // what the texts view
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
