#pragma once

#include <cstdint>

#include "backend/ScriptRegistry.h"

namespace kav {

// The shop's daily bonus for watching a rewarded ad: once a UTC day ("server"."adRewardDay" holds the day it was
// last taken), these diamonds whatever the client asks for. The title data's "diamondAdReward" tells the game.
inline constexpr std::int64_t kAdRewardDiamonds = 5;

// Whether today's bonus is still to take at `nowMs`: the player result's "dailyAdReward" (1 or 0).
bool adRewardAvailable(const Json& record, std::int64_t nowMs);

// {"status": "succeeded", "rewardValue": diamonds} with the diamonds credited and "dailyAdReward" 0, or
// {"status": "alreadyRewarded"} when today's bonus was taken.
ScriptResult rewardPlayerViaRV(ScriptCall& call);

}  // namespace kav
