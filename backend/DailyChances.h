#pragma once

#include <cstdint>

#include "backend/ScriptRegistry.h"

namespace kav {

// The daily games of the word game ("upliftInfo") and of instant trading ("instantTradingInfo"): kDailyGames a
// UTC day each, and one more a day for a watched video while "adChance" holds. A new day ("server"."chancesDay")
// starts both counts again.
inline constexpr std::int64_t kDailyGames = 3;

// Starts the day's counts again when the record was last settled on an earlier UTC day.
void settleDailyChances(Json& record, std::int64_t nowMs);

// "upliftBidding" (one of the day's word games) and "addOneDailyChanceViaRV" ({"type": "uplift" or "trading"}).
void addDailyChanceScripts(ScriptRegistry& registry);

}  // namespace kav
