#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/data/Json.h"

namespace kav {

// The player's own state in the stories, as the record keeps it.

// The story's entry of "storiesState"; nullptr when the player has none.
Json* storyState(Json& record, const std::string& storyId);
// The chapter the player is at in a story state.
int chapterOf(const Json& state);
// Whether the state has a chapter left to play: its chapter is not above its "chapterCount".
bool hasChapterLeft(const Json& state);
// The story's map in one of the record's maps story id -> map text -> text ("storyChoices",
// "storyCharacterVariations", "storyCharacterChoices"), made empty when missing.
Json& storyMap(Json& record, std::string_view maps, const std::string& storyId);
// A record map as an answer carries it: an object, empty when missing.
Json recordMap(const Json& record, std::string_view maps);
// A member's whole number; `otherwise` when it is missing or none.
std::int64_t integerMember(const Json& object, std::string_view name, std::int64_t otherwise = 0);
// A member's text; empty when it is missing or no text.
std::string textMember(const Json& object, std::string_view name);
// The text members of a client-sent map; nullopt when it is no object.
std::optional<Json> textMap(const Json* sent);

}  // namespace kav
