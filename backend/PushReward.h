#pragma once

#include <cstdint>

#include "backend/ScriptRegistry.h"

namespace kav {

// The gems a push notification brings. The stand-in sends no notifications; it grants the reward the reminder would
// have carried: a player who comes back ("getPlayer") a day or more after the last visit has one push reward pending
// ("server"."pushReward"), which "rewardPlayerViaPushNotification" credits once.
inline constexpr std::int64_t kPushRewardGems = 5;

// Notes the visit at `nowMs` ("server"."lastVisit") and sets the pending reward after an absence of a day or more.
void noteVisit(Json& record, std::int64_t nowMs);

// {"status": "succeeded", "rewardValue": gems} with the gems credited, or {"status": "nothingToReward"}.
ScriptResult rewardPlayerViaPushNotification(ScriptCall& call);

}  // namespace kav
