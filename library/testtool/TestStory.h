#pragma once

#include <string>
#include <vector>

#include "core/player/StoryState.h"

namespace kav {

// One story prepared for testing on the backend, as the story test tool receives it.
struct TestStory {
    std::string storyId;
    bool storyCompleted = false;
    std::vector<ChapterData> chapters;
    std::string title;
    std::string description;
    std::string coverUrl;
    std::string coverName;
};

}  // namespace kav
