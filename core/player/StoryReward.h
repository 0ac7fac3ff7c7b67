#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "core/player/CardInfoGroup.h"
#include "core/player/PlayerBean.h"
#include "core/player/StoryState.h"
#include "platform/data/Json.h"

namespace kav {

// The backend's reply at the end of a chapter ("getStoryResult"). Field names are the reply's keys.
struct StoryReward {
    std::int32_t gems = 0;
    std::int32_t tickets = 0;
    std::int32_t cash = 0;  // added to the player's 64-bit cash
    std::int32_t level = 0;
    std::optional<CardInfoGroup> card;        // the collectible card won, if any
    std::optional<StoryStates> storiesState;  // an empty reward has none
    std::int32_t chaptersCompleted = 0;
    std::string goalAchievedInfo;  // not empty when a goal was reached with this chapter
    std::string currentStoryId;    // the story to go on with
    bool deleteSharedStoryId = false;
    std::map<std::string, TextMap> storyChoices;
    std::map<std::string, TextMap> storyCharacterVariations;
    std::map<std::string, TextMap> storyCharacterChoices;
    // Never sent: the client sets it to the story that was current before the reply moved the player on.
    std::string oldStoryId;
};

// Members of the wrong type are logged and skipped; the other fields are still read.
void readRecord(const Json& object, StoryReward& record);

}  // namespace kav
