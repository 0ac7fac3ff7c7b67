/*
 * Computes levels, exchange rates, real estate amounts, bids and sorted card lists from the
 * arguments and constant tables, keeping no state between calls. levelBoundaries and
 * socialPointsToLevel read the same bands in opposite directions and must stay in step. Both gem
 * and cash conversions take their rate from cashPerGem. Results declared as 32 bits are computed
 * wider where they could overflow, then clamped.
 */
#include "core/utility/EconomyFormulas.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <iterator>
#include <limits>
#include <string_view>
#include <utility>

#include "core/utility/Truncate.h"

namespace kav::Utility {

namespace {

// Each level costs a step of social points; within a band the step grows by a fixed amount per level.
struct LevelBand {
    std::int32_t firstLevel;
    // Must equal the total cost of the bands before it: 380 is 4 * 20 + 50 * (0 + 1 + 2 + 3).
    // Changing a step or growth means recomputing this value in every later band.
    std::int64_t startPoints;  // levelBoundaries(firstLevel - 1)
    std::int64_t firstStep;    // the cost of firstLevel
    std::int64_t stepGrowth;
};

// Both firstLevel and startPoints must ascend, since bandFor does a binary search on either.
constexpr std::array<LevelBand, 11> kLevelBands = {{
    {1, 0, 20, 50},
    {5, 380, 270, 100},
    {10, 2730, 870, 200},
    {20, 20430, 2970, 300},
    {30, 63630, 6170, 500},
    {40, 147830, 11370, 700},
    {50, 293030, 18670, 1000},
    {60, 524730, 28970, 1300},
    {70, 872930, 42370, 1700},
    {80, 1373130, 59870, 2200},
    {90, 2070830, 82670, 3000},
}};

// Far past any level a player reaches; keeps every threshold inside 64 bits.
constexpr std::int32_t kLevelLimit = 50'000'000;

// The last band whose `field` is at most `value` (the first band below them all).
template <class T>
const LevelBand& bandFor(T value, T LevelBand::*field) {
    // Finds the first band beyond the value and steps back one: level 7 finds the band of 10 and
    // returns that of 5.
    const auto after = std::ranges::upper_bound(kLevelBands, value, {}, field);
    return after == kLevelBands.begin() ? kLevelBands.front() : *std::prev(after);
}

std::int32_t clampToInt32(std::int64_t v) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(v, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

// Cash for one gem. A player always has level 1 or more; the floor of 1 only keeps the division defined.
std::int64_t cashPerGem(std::int32_t level, std::int64_t dailyIncome) {
    // The better of a rate by level and one by income. At level 3 without income 19.5 is cut to
    // 19. The result fits 32 bits, so a product with a 32-bit gem count fits 64.
    const double rate = std::max(level * 6.5, static_cast<double>(dailyIncome) * 0.0015);
    return clampToInt32(std::max<std::int64_t>(truncateToInt64(rate), 1));
}

struct BidStep {
    std::int32_t highestLevel;
    std::int32_t bid;
};
// Must ascend by highestLevel, because the search takes the first step that reaches the level.
constexpr std::array<BidStep, 7> kBidSteps = {{
    {5, 250},
    {10, 500},
    {20, 1000},
    {30, 2500},
    {40, 5000},
    {50, 10000},
    {60, 15000},
}};
constexpr std::int32_t kTopBid = 25000;

// nullopt keeps cards of other types out of the sorted lists.
std::optional<std::string_view> cardListName(std::string_view type) {
    if (type == "Good") return "goods";
    if (type == "Experience") return "experiences";
    if (type == "Donation") return "donations";
    return std::nullopt;
}

// Widened before multiplying so that the product cannot overflow. The group must have its cardInfo
// set.
std::int64_t socialValue(const CardInfoGroup& group) {
    return std::int64_t{group.cardInfo->socialPoint} * group.myCard.number;
}

}  // namespace

// The points at which `level` is completed and the next one begins. The steps of a band form an
// arithmetic series: for level 6, two levels into the band of 5, this is 380 + 2 * 270 + 100 * 1 =
// 1020.
std::int64_t levelBoundaries(std::int32_t level) {
    level = std::clamp(level, -kLevelLimit, kLevelLimit);
    const LevelBand& band = bandFor(level, &LevelBand::firstLevel);
    const std::int64_t levels = std::int64_t{level} - band.firstLevel + 1;  // of the band up to `level`
    return band.startPoints + levels * band.firstStep + band.stepGrowth * (levels * (levels - 1) / 2);
}

// Pays for one level after another from the points beyond the band's start. With 1020 points, 640
// remain after 380; steps of 270 and 370 use them up, giving level 7. Negative points give level
// 1.
std::int32_t socialPointsToLevel(std::int64_t socialPoints) {
    const LevelBand& band = bandFor(socialPoints, &LevelBand::startPoints);
    std::int32_t level = band.firstLevel;
    std::int64_t remaining = socialPoints - band.startPoints;
    for (std::int64_t step = band.firstStep; remaining >= step; step += band.stepGrowth) {
        remaining -= step;
        ++level;
    }
    return level;
}

// The same walk with the caller's own start and steps instead of the table: 1020, 380, 270, 100
// and 5 also give 7.
std::optional<std::int32_t> searchForTheExactLevelByThreshold(std::int64_t socialPoints,
                                                              std::int64_t initialSocialPoints,
                                                              std::int64_t initialReduction,
                                                              std::int64_t incrementalReduction,
                                                              std::int32_t initialLevel) {
    std::int32_t counter = 0;
    // The first step is taken off in advance, so a negative remainder means that initialLevel was
    // not completed.
    std::int64_t remaining = socialPoints - initialSocialPoints - initialReduction;
    while (remaining >= 0) {
        ++counter;
        const std::int64_t step = initialReduction + incrementalReduction * counter;
        // Steps that do not grow never become positive again, so the remainder would never fall.
        if (step <= 0 && incrementalReduction <= 0) return std::nullopt;
        remaining -= step;
    }
    return initialLevel + counter;
}

std::int32_t convertDiamondsToCash(std::int32_t gems, std::int32_t level, std::int64_t dailyIncome) {
    return clampToInt32(gems * cashPerGem(level, dailyIncome));
}

// At level 3 without income, 100 cash is 5 gems at 19 each with 5 left over, so 6 gems. Testing
// the remainder avoids adding to `cash`, which could overflow near its limit.
std::int32_t convertCashToDiamonds(std::int32_t level, std::int64_t cash, std::int64_t dailyIncome) {
    const std::int64_t rate = cashPerGem(level, dailyIncome);
    const std::int64_t gems = cash / rate + (cash % rate > 0 ? 1 : 0);  // rounded up
    return clampToInt32(gems);
}

// Division drops the rest: 7 gems give 1 ticket, which converts back to 4 gems.
std::int32_t convertDiamondsToTicket(std::int32_t gems) { return gems / 4; }

std::int32_t convertTicketToDiamonds(std::int32_t tickets) { return clampToInt32(std::int64_t{tickets} * 4); }

// Grows by a fifth per level from initialCost at level 1. The level is widened first so that
// subtracting 1 cannot overflow.
std::int64_t realEstateUpgradeCost(std::int32_t level, std::int32_t initialCost) {
    const float growth = std::pow(1.2f, static_cast<float>(std::int64_t{level} - 1));
    return truncateToInt64(growth * static_cast<float>(initialCost));
}

// The closed form of 1 + 1.1 + 1.1^2 and so on, with one term per level: level 0 earns nothing,
// level 2 about 2.1 times initialRevenue.
std::int64_t realEstateDailyRevenue(std::int32_t level, std::int32_t initialRevenue) {
    const float levelsOfIncome = (std::pow(1.1f, static_cast<float>(level)) - 1.0f) / 0.1f;
    return truncateToInt64(levelsOfIncome * static_cast<float>(initialRevenue));
}

// A step's limit belongs to it: level 5 bids 250, level 6 bids 500, and levels above 60 bid
// kTopBid.
std::int32_t instantTradingBidAmountByLevel(std::int32_t level) {
    const auto step = std::ranges::find_if(kBidSteps, [level](const BidStep& s) { return level <= s.highestLevel; });
    return step == kBidSteps.end() ? kTopBid : step->bid;
}

std::int32_t cardRarityByMaxNumber(std::int32_t maxNumber) {
    if (maxNumber < 6) return 0;
    if (maxNumber < 20) return 1;
    if (maxNumber < 50) return 2;
    return 3;
}

// Ranks owned cards by social points times copies, highest first. Cards missing from allCards or
// without a list name are passed over, and a list exists only once it has a card.
std::map<std::string, std::vector<CardInfoGroup>> getsortedCardsBySP(const std::map<std::string, CardInfo>& allCards,
                                                                     const std::map<std::string, MyCardInfo>& myCards) {
    std::map<std::string, std::vector<CardInfoGroup>> lists;
    for (const auto& [id, copies] : myCards) {
        const auto card = allCards.find(id);
        if (card == allCards.end()) continue;
        const auto listName = cardListName(card->second.type);
        if (!listName) continue;
        CardInfoGroup entry(card->second, copies, "");
        // Inserting in place keeps this list in descending order, which the binary search for the
        // next card relies on.
        auto& list = lists[std::string(*listName)];
        // Before the first card worth less, so equal values keep their order of arrival.
        const auto place = std::ranges::upper_bound(list, socialValue(entry), std::greater<>{}, socialValue);
        list.insert(place, std::move(entry));
    }
    return lists;
}

}  // namespace kav::Utility
