#pragma once

#include <optional>
#include <string>

#include "core/player/ChoiceRewardCounter.h"
#include "platform/data/TextMap.h"
#include "story/data/StoryDataStorageSerialized.h"

namespace kav {

// What a decision line is for the chance rewards: 0 neutral, 1 premium (a priced choice), 2 skill (a choice with a
// positive value). The first choice that decides gives the type.
int lineBlockType(const StoryLineSerialized& line, const TextMap& choicesRecord, int chapterIndex);

// The chance-reward decision. `counter` is the story's counter when it is this chapter's, nullopt when it was just
// made; `draw` is a whole number from 0 to 100; `value` the choice's value read leniently.
// A choice that is not recorded: whether to ask the backend for a reward.
bool rewardForUnrecordedChoice(int blockType, const std::optional<ChoiceRewardCounter>& counter, int draw, int value);
// A recorded choice: the block type to send with it, -1 for no reward.
int blockTypeForRecordedChoice(int blockType, const std::optional<ChoiceRewardCounter>& counter, int draw, int value);

// A choice beats the line when its value is 1 or more and another choice of the line has a smaller one. Values
// that are no whole number count as 0.
bool isSkillSuccess(const StoryLineSerialized& line, const StoryChoiceSerialized& choice);

}  // namespace kav
