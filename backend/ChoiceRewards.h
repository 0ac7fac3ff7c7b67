#pragma once

#include <optional>
#include <string>

#include "platform/data/Json.h"

namespace kav {

// Chance rewards of story choices by block type: 0 neutral, 1 premium (a paid choice), 2 skill. The server
// counts them per story and chapter in "server"."choiceRewardCounters" and grants at most two of each kind in
// a chapter; the client's draw decides only when one is asked for.
inline constexpr int kRewardsPerKind = 2;

// {"status", "choiceRewardCounter", "cashReward", "gemsReward"} of a reward granted and credited for chapter
// `chapter` of the story; nullopt when the kind is unknown or used up for the chapter.
std::optional<Json> grantChoiceReward(Json& record, const std::string& storyId, int chapter, int blocType);
// The same keys for no reward: a counter of chapter 0, which the client does not keep.
Json noChoiceReward();

}  // namespace kav
