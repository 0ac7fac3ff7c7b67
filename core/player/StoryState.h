#pragma once

#include <cstdint>
#include <string>

#include "platform/data/OrderedMap.h"

namespace kav {

// The chapter of a story that is to be downloaded and played.
struct ChapterData {
    std::string title;
    std::string description;
    std::string fileName;      // archive name
    std::string downloadLink;  // archive address
};

// The player's state in one story.
struct StoryState {
    std::string storyId;
    std::int32_t chapterId = 0;  // the chapter the player is at
    std::int32_t chapterCount = 0;
    ChapterData chapterData;
    std::string storyTitle;
    std::string storyDescription;
    bool chapterUnlocked = false;  // the current chapter has been paid for
    std::string coverUrl;
    std::string coverName;
    bool storyCompleted = false;
    std::int64_t lastTimeRead = 0;  // backend time stamp; larger is later
    std::string storyIdToContinue;
    bool allChaptersPayant = false;  // the first chapter costs a ticket too
};

// The player's stories by id, in the order the backend listed them: the order the library shows.
using StoryStates = OrderedMap<std::string, StoryState>;

}  // namespace kav
