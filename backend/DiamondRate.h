#pragma once

#include <cstdint>

#include "platform/data/Json.h"

namespace kav {

// The game's payment check sells missing cash for diamonds: one diamond buys r cash, r the whole part of
// max(level x 6.5, daily income x 0.0015), and the diamonds for an amount are rounded up. The server prices a
// shortfall the same way, from the record's level and "dailyIncome".
std::int64_t cashPerDiamond(const Json& record);
std::int64_t diamondsForCash(const Json& record, std::int64_t cash);

}  // namespace kav
