#pragma once

#include <cstdint>

#include "backend/ScriptRegistry.h"

namespace kav {

// The small stake of an instant-trading run at a level; the large one is twice it.
std::int64_t tradingStake(std::int64_t level);

// "instantTradeBidding" {"max": "1" | "0"}: one of the day's runs, paid with the stake of the player's level (cash,
// the shortfall in gems); the paid stake waits in "server"."tradingBid" for its one settlement.
// "instantTrade" {"bidAmount", "profit"}: settles the waiting bid once, when "bidAmount" is its stake, paying back
// the stake and the profit, clamped to -stake..1.5 x stake.
void addInstantTradeScripts(ScriptRegistry& registry);

}  // namespace kav
