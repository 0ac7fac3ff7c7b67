/*
 * Prices missing cash in diamonds at a rate taken from the player's record.
 */
#include "backend/DiamondRate.h"

#include <algorithm>
#include <cmath>

#include "backend/StoryRecord.h"

namespace kav {

std::int64_t cashPerDiamond(const Json& record) {
    const double byLevel = static_cast<double>(integerMember(record, "level", 1)) * 6.5;
    const double byIncome = static_cast<double>(integerMember(record, "dailyIncome")) * 0.0015;
    // At least 1, because diamondsForCash divides by it. Level 10 with income 20000 compares 65
    // and 30 and gives 65, so 200 cash costs 3 diamonds and a rest of 5, rounded up to 4.
    return std::max<std::int64_t>(1, static_cast<std::int64_t>(std::floor(std::max(byLevel, byIncome))));
}

std::int64_t diamondsForCash(const Json& record, std::int64_t cash) {
    if (cash <= 0) return 0;
    const std::int64_t rate = cashPerDiamond(record);
    return cash / rate + (cash % rate > 0 ? 1 : 0);
}

}  // namespace kav
