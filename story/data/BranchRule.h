#pragma once

#include <string>

#include "platform/data/TextMap.h"
#include "story/data/StoryDataStorageSerialized.h"

namespace kav {

// Where a line with a next node, or a choice, leads: the node ("" is "start"), the line to enter it at, and for a
// choice the score its branch adds.
struct Branch {
    std::string node;
    int jumpIndex = 0;
    std::string value;
    friend bool operator==(const Branch&, const Branch&) = default;
};

// A condition holds when it is empty or the chapter's choice record has it, as written or as
// "ch_" + chapter + "_" + condition.
bool conditionHolds(const std::string& condition, const TextMap& choicesRecord, int chapterNumber);

// The first branch whose condition holds: `condition`, then `secondCondition`, else the third.
Branch chooseBranch(const StoryLineSerialized& line, const TextMap& choicesRecord, int chapterNumber);
Branch chooseBranch(const StoryChoiceSerialized& choice, const TextMap& choicesRecord, int chapterNumber);

}  // namespace kav
