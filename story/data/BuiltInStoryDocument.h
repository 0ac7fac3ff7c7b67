#pragma once

#include <expected>
#include <string>
#include <string_view>
#include <vector>

#include "story/data/StoryDataStorage.h"

namespace kav {

// A built-in story as its document has it: the nodes, lines and characters of the story, and the names of the
// files its pictures, tunes and skeletons come from. Lines refer to music, backgrounds, characters and nodes by
// index, as in the story records.
//
//   {"title": "...", "description": "...",
//    "bgMusicList": ["tune", ...], "bgSprites": ["picture", ...],
//    "characterList": [{"name": "You", "kind": "female"}, ...],
//    "StoryNodes": [{"name": "quay", "lines": [{"type": "REGULAR", "text": "...", "characterId": 1, ...}]}]}
//
// A line's "type" is a StoryLineType name in any letter case; its other members and those of its choices are the
// records' fields under their own names.
struct BuiltInStoryDocument {
    StoryDataStorage story;  // without pictures, clips or skeletons
    std::vector<std::string> musicNames;
    std::vector<std::string> backgroundNames;
    std::vector<std::string> characterKinds;  // the skeleton kind of each character: "male", "female", "kid"
};

// Every name must be a plain file name and every line type a known one; the error says where it is not.
std::expected<BuiltInStoryDocument, std::string> readBuiltInStoryDocument(std::string_view json);

}  // namespace kav
