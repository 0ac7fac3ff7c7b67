#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/data/Sprite.h"
#include "platform/media/Audio.h"
#include "platform/ui/Image.h"
#include "story/data/StoryLineType.h"

namespace kav {

// Loaded by the audio and skeletal animation runtimes (platform/media); a built-in story only points at them.
struct SkeletonData;
class TextureAtlas;

// The records of a story built into the app. Lines name music, backgrounds, characters and nodes by
// their index in the story's arrays.

struct StoryChoice {
    std::string id;
    std::string title;
    std::string description;
    std::string button;
    std::string input;
    std::string text;
    std::int32_t nextNodeId = 0;  // node index; negative: the following node
    std::string value;            // a whole number in decimal
    std::int32_t jumpIndex = 0;
    std::int32_t price = 0;
    std::string condition;
    std::int32_t conditionFailNodeId = 0;
    std::int32_t conditionFailValue = 0;
};

struct StoryLine {
    std::string text;
    std::string characterName;
    std::int32_t characterId = -1;  // negative: nobody
    std::string skin;
    std::string expression;
    std::optional<std::vector<StoryChoice>> choices;  // absent and empty read differently in the log
    StoryLineType type = StoryLineType::REGULAR;
    std::int32_t musicId = -1;  // negative: none
    std::int32_t bgId = -1;     // negative: none

    // An absent list counts as empty.
    void addChoice(StoryChoice newChoice);
};

struct StoryNode {
    std::string name;
    std::vector<StoryLine> lines;

    // Nodes are the same node when their names are.
    bool operator==(const StoryNode& other) const { return name == other.name; }
};

struct StoryCharacter {
    StoryCharacter() = default;
    explicit StoryCharacter(std::string characterName) : name(std::move(characterName)) {}

    std::string name;
    std::shared_ptr<const SkeletonData> data;
    std::vector<ImageMaterial> materials;
    std::shared_ptr<const TextureAtlas> atlas;  // the pages the skeleton draws from

    // Characters are the same character when their names are.
    bool operator==(const StoryCharacter& other) const { return name == other.name; }
};

struct StoryDataStorage {
    std::string title;
    std::string description;
    std::vector<AudioClip> bgMusicList;
    std::vector<Sprite> bgSprites;
    std::vector<StoryCharacter> characterList;
    std::vector<StoryNode> StoryNodes;
};

// Debug-log forms: the line's fields on one line separated by tabs; the node's name and then its lines.
std::string toString(const StoryLine& line);
std::string toString(const StoryNode& node);

}  // namespace kav
