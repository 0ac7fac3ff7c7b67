#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace kav {

// The kind of a story line. Built-in lines hold the value; downloaded lines hold its name as text.
// Enumerators are the names, except where noted.
enum class StoryLineType : std::int32_t {
    REGULAR = 0,
    FACE = 1,
    OUTFIT = 2,
    INPUT = 3,
    SYSTEM = 4,
    THOUGHT = 5,
    DECISIVE = 6,
    DECISIVETHOUGHT = 7,
    OUTFITTHOUGHT = 8,
    CHAT = 9,
    EXIT_FAIL = 10,
    EXIT_SUCCESS_ = 11,  // named "EXIT_SUCCESS"; the underscore keeps it clear of the <cstdlib> macro
    PLAYER_CHARACTER = 12,
    PLAYER_CHARACTERTHOUGHT = 13,
    WHISPER = 14,
    EXIT = 15,
    DOOR = 16,
    VIDEO = 17,
    GHOST = 18,
};

// The value's name, such as "EXIT_SUCCESS"; empty for a value outside the enumeration.
std::string_view storyLineTypeName(StoryLineType type);

// The kind a downloaded line's text names, compared by Unicode simple case folding (the same in every
// culture: "decisive" is DECISIVE, "DECISİVE" and "DECISIVE " are no kind). UTF-8 text.
std::optional<StoryLineType> matchStoryLineType(std::string_view text);

}  // namespace kav
