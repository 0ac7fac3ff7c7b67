#pragma once

#include <cstdint>

#include "backend/CardTable.h"
#include "backend/ScriptRegistry.h"

namespace kav {

// The free chest: ready from a new player's start ("server"."chestReadyAt"), then again kFreeChestHours after each
// opening. Each opening pays the same amounts and the next card of the table (the n-th chest, card n).
inline constexpr std::int64_t kFreeChestHours = 4;

// "getChestReward": {"card" (a card reward object as JSON text), "cash", "gems", "tickets",
// "nextChestRewardTime" (ms)}, credited; a script error while the chest is not ready, which credits nothing.
ScriptResult getChestReward(ScriptCall& call);

}  // namespace kav
