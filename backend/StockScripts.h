#pragma once

#include <cstdint>

#include "backend/ScriptRegistry.h"

namespace kav {

// What settling a bet pays back at the last price: the stake and its profit, what is left of the stake after a
// loss, or the stake when the price has not moved (a refund).
struct StockSettlement {
    std::int64_t cashReward = 0;
    bool earn = false;
    bool refund = false;
    friend bool operator==(const StockSettlement&, const StockSettlement&) = default;
};
StockSettlement settleStockBet(bool up, double last, double reference, std::int64_t stake);

// The stake of a stock bet at a level.
std::int64_t stockStake(std::int64_t level);

// "checkStocks": the player's bets ("sp500Info"), the market's histories ("stockValues"), the stake
// ("tradableAmount"), "secondsToNextUpdate" and "closed".
// "openStocksTrade" {"stocks", "bidType": "Up" | "Down"}: takes the stake (cash, the shortfall in gems) and bets at
// the server's last price; the client's "refValue" is not read.
// "closeStocksTrade" {"stocks"}: settles the open bet at the server's last price and credits "cashReward".
void addStockScripts(ScriptRegistry& registry);

}  // namespace kav
