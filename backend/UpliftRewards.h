#pragma once

#include "backend/ScriptRegistry.h"

namespace kav {

// The word game's reward. "upliftBidding" opens one game to reward ("server"."upliftUnrewarded"); "upliftRewards"
// ({"usedGems", "missNumber"}) settles it once: it takes the helps' gems (a whole number of 3s, at most the
// balance) and pays kUpliftCashPerLevel x level x (3 - missNumber) cash, missNumber held to 0..2:
// {"status": "succeeded", "cashReward" (text)}. Without an open game, or with gems it cannot take, it answers
// "failed" and changes nothing.
inline constexpr std::int64_t kUpliftCashPerLevel = 250;

void openUpliftGame(Json& record);
void addUpliftScripts(ScriptRegistry& registry);

}  // namespace kav
