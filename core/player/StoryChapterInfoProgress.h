#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace kav {

// The player's choice counts in the chapter being played.
struct StoryChapterInfoProgress {
    std::optional<std::string> storyId;  // the story player never fills it
    std::int32_t choiceGemsNumber = 0;   // choices paid with gems
    std::int32_t choiceSkill = 0;        // skill choices won
    std::int32_t goodAnswers = 0;        // character choices with a value of 0 or more
};

}  // namespace kav
