/*
 * Checks the game's number rules against worked examples: level thresholds and their inverse,
 * currency rates, property prices, level brackets and the order of owned cards. Most tests walk a
 * table of inputs and results and print the input on failure. The level tests lean on each other:
 * the thresholds are first compared with separate closed formulas, then used to check the search
 * from points back to a level. Results too large for their type are expected to stop at its
 * maximum.
 */
#include "core/utility/EconomyFormulas.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace kav::Utility {
namespace {

constexpr std::int32_t kMaxInt32 = std::numeric_limits<std::int32_t>::max();

// The thresholds as closed formulas, one per band.
std::int64_t closedFormBoundary(std::int64_t L) {
    // The tests run upwards, so a line sees just the levels above the previous limit. Bands join
    // without a gap: level 4 gives 5 * (80 - 4) = 380, and the next line adds that 380, so level 5
    // gives 10 * 1 * 27 + 380 = 650.
    if (L <= 4) return 5 * (5 * L * L - L);
    if (L <= 9) return 10 * (L - 4) * (5 * L + 2) + 380;
    if (L <= 19) return (10 * L - 90) * (10 * L - 13) + 2730;
    if (L <= 29) return 30 * (L - 19) * (5 * L - 1) + 20430;
    if (L <= 39) return 10 * (L - 29) * (25 * L - 133) + 63630;
    if (L <= 49) return 10 * (L - 39) * (35 * L - 263) + 147830;
    if (L <= 59) return 10 * (L - 49) * (50 * L - 633) + 293030;
    if (L <= 69) return 10 * (L - 59) * (65 * L - 1003) + 524730;
    if (L <= 79) return 10 * (L - 69) * (85 * L - 1713) + 872930;
    if (L <= 89) return 10 * (L - 79) * (110 * L - 2813) + 1373130;
    return 10 * (L - 89) * (150 * L - 5233) + 2070830;
}

TEST(EconomyFormulas, LevelBoundariesAtTheBandEnds) {
    // Pairs such as 4 and 5 or 9 and 10 sit on both sides of a band change, where a wrong limit or
    // offset would show.
    const std::pair<std::int32_t, std::int64_t> cases[] = {
        {0, 0},        {1, 20},       {2, 90},       {3, 210},       {4, 380},     {5, 650},     {9, 2730},
        {10, 3600},    {19, 20430},   {20, 23400},   {29, 63630},    {30, 69800},  {39, 147830}, {40, 159200},
        {49, 293030},  {50, 311700},  {59, 524730},  {60, 553700},   {69, 872930}, {70, 915300}, {79, 1373130},
        {80, 1433000}, {89, 2070830}, {90, 2153500}, {100, 3145200},
    };
    for (const auto& [level, points] : cases) EXPECT_EQ(levelBoundaries(level), points) << level;
}

TEST(EconomyFormulas, LevelBoundariesFollowTheBandFormulas) {
    // Levels below zero follow the first band too: -5 gives 5 * (125 + 5) = 650.
    for (std::int32_t level = -5; level <= 300; ++level)
        EXPECT_EQ(levelBoundaries(level), closedFormBoundary(level)) << level;
}

TEST(EconomyFormulas, SocialPointsToLevelExamples) {
    // A threshold belongs to the next level: 19 points are still level 1, 20 are level 2. Negative
    // points stay at level 1.
    const std::pair<std::int64_t, std::int32_t> cases[] = {
        {0, 1},
        {19, 1},
        {20, 2},
        {89, 2},
        {90, 3},
        {209, 3},
        {210, 4},
        {380, 5},
        {2153500, 91},
        {-1, 1},
        {std::numeric_limits<std::int64_t>::min(), 1},
    };
    for (const auto& [points, level] : cases) EXPECT_EQ(socialPointsToLevel(points), level) << points;
}

TEST(EconomyFormulas, SocialPointsToLevelIsTheFirstLevelNotYetCompleted) {
    // The expected level is carried along instead of reset, which works because the points only
    // grow. The sweep passes the threshold of level 100, 3145200, and so ends in level 101.
    std::int32_t expected = 1;
    for (std::int64_t points = 0; points <= 3'200'000; points += 97) {
        while (points >= levelBoundaries(expected)) ++expected;
        ASSERT_EQ(socialPointsToLevel(points), expected) << points;
    }
    // Steps of 97 can jump over a threshold, so both sides of each one are tried here.
    for (std::int32_t level = 1; level <= 120; ++level) {
        ASSERT_EQ(socialPointsToLevel(levelBoundaries(level) - 1), level);
        ASSERT_EQ(socialPointsToLevel(levelBoundaries(level)), level + 1);
    }
}

TEST(EconomyFormulas, SearchForTheExactLevelByThreshold) {
    struct Case {
        std::int64_t points, initialPoints, initialReduction, incrementalReduction;
        std::int32_t initialLevel;
        // Empty when the search has no end: costs that stay at 0, or that shrink from 10 by 5 a
        // step, never use up the points.
        std::optional<std::int32_t> level;
    };
    // In the first row 100 points pay 20, 30 and 40, three steps up from level 1, and the 10 left
    // do not cover 50. In the row starting at -10 the costs -10, 0, 10, 20, 30 and 40 add up to
    // 90, six steps, hence level 7.
    const Case cases[] = {
        {100, 0, 20, 10, 1, 4},   // 80 left: 30, 40, then 50 does not fit
        {10, 0, 20, 10, 1, 1},    // below the first threshold
        {110, 0, 20, 10, 1, 4},   // exactly used up still counts
        {100, 0, -10, 10, 1, 7},  // costs start non-positive but grow
        {100, 0, 0, 0, 1, std::nullopt}, {100, 0, 10, -5, 1, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(searchForTheExactLevelByThreshold(c.points, c.initialPoints, c.initialReduction,
                                                    c.incrementalReduction, c.initialLevel),
                  c.level)
            << c.points << " " << c.initialReduction << " " << c.incrementalReduction;
    }
}

TEST(EconomyFormulas, GemsAndCashAtThePlayersRate) {
    // Mind the argument order: gems come first here and the level second, while the opposite
    // conversion takes the level first.
    EXPECT_EQ(convertDiamondsToCash(3, 10, 0), 195);  // 65 a gem
    // Buying rounds up: 200 / 65 is a little over 3, so 4 gems are needed, while 195 is exactly 3.
    EXPECT_EQ(convertCashToDiamonds(10, 200, 0), 4);
    EXPECT_EQ(convertCashToDiamonds(10, 195, 0), 3);
    EXPECT_EQ(convertCashToDiamonds(10, 0, 0), 0);
    EXPECT_EQ(convertDiamondsToCash(1, 10, 100000), 150);  // the income rate wins
    // The rate is cut before it is multiplied; cutting 2 * 19.5 afterwards would give 39.
    EXPECT_EQ(convertDiamondsToCash(2, 3, 0), 38);         // 19.5 a gem, cut to 19
    EXPECT_EQ(convertCashToDiamonds(0, 5, 0), 5);          // no level and no income: at least 1 a gem
    // Products and quotients past the 32-bit range stop at its maximum instead of wrapping.
    EXPECT_EQ(convertDiamondsToCash(kMaxInt32, 10, 0), kMaxInt32);
    EXPECT_EQ(convertDiamondsToCash(1, 1, std::numeric_limits<std::int64_t>::max()), kMaxInt32);
    EXPECT_EQ(convertCashToDiamonds(1, std::numeric_limits<std::int64_t>::max(), 0), kMaxInt32);
}

TEST(EconomyFormulas, GemsAndTickets) {
    EXPECT_EQ(convertTicketToDiamonds(3), 12);
    EXPECT_EQ(convertTicketToDiamonds(kMaxInt32), kMaxInt32);
    // Four gems make a ticket and the remainder is dropped towards zero, so -7 gives -1 and not
    // -2.
    EXPECT_EQ(convertDiamondsToTicket(8), 2);
    EXPECT_EQ(convertDiamondsToTicket(7), 1);
    EXPECT_EQ(convertDiamondsToTicket(-7), -1);
}

TEST(EconomyFormulas, RealEstate) {
    // Level 1 must return the base amount unchanged, with no rounding loss at 123456.
    for (std::int32_t amount : {1, 250, 1000, 123456}) {
        EXPECT_EQ(realEstateUpgradeCost(1, amount), amount);
        EXPECT_EQ(realEstateDailyRevenue(1, amount), amount);
    }
    // The cost grows by a fifth per level: 1000, 1200, 1440. At level 1000 it no longer fits and
    // stops at the 64-bit maximum.
    EXPECT_EQ(realEstateUpgradeCost(2, 1000), 1200);
    EXPECT_EQ(realEstateUpgradeCost(3, 1000), 1440);
    EXPECT_EQ(realEstateDailyRevenue(2, 1000), 2100);
    EXPECT_EQ(realEstateUpgradeCost(1000, 1000), std::numeric_limits<std::int64_t>::max());  // past float range
}

TEST(EconomyFormulas, InstantTradingBidByLevel) {
    // The rows hold both ends of a bracket, whose upper end is included: level 5 still bids 250,
    // level 6 bids 500. Past 60 the bid stays at 25000.
    const std::pair<std::int32_t, std::int32_t> cases[] = {
        {0, 250},   {5, 250},   {6, 500},    {10, 500},   {11, 1000},  {20, 1000},  {21, 2500},  {30, 2500},
        {31, 5000}, {40, 5000}, {41, 10000}, {50, 10000}, {51, 15000}, {60, 15000}, {61, 25000}, {kMaxInt32, 25000},
    };
    for (const auto& [level, bid] : cases) EXPECT_EQ(instantTradingBidAmountByLevel(level), bid) << level;
}

TEST(EconomyFormulas, CardRarityByMaxNumber) {
    // The bands start at 6, 20 and 50; the rows take the numbers on both sides of those steps.
    const std::pair<std::int32_t, std::int32_t> cases[] = {{0, 0},  {5, 0},  {6, 1},  {19, 1},
                                                           {20, 2}, {49, 2}, {50, 3}, {100000, 3}};
    for (const auto& [maxNumber, band] : cases) EXPECT_EQ(cardRarityByMaxNumber(maxNumber), band) << maxNumber;
}

CardInfo card(std::string name, std::string type, std::int32_t socialPoint) {
    CardInfo info;
    info.itemName = std::move(name);
    info.type = std::move(type);
    info.socialPoint = socialPoint;
    // Filled in so that the empty cardSubType expected in the sorted list proves this value is not
    // copied there.
    info.subType = "ignored";
    return info;
}

// Reduces a list to its item names, so one comparison checks both content and order.
std::vector<std::string> names(const std::vector<CardInfoGroup>& list) {
    std::vector<std::string> result;
    for (const CardInfoGroup& group : list) result.push_back(group.cardInfo->itemName);
    return result;
}

TEST(EconomyFormulas, SortedCardsBySocialValue) {
    const std::map<std::string, CardInfo> allCards = {
        {"a", card("a", "Good", 10)},
        {"b", card("b", "Good", 5)},
        {"c", card("c", "Good", 20)},
        {"d", card("d", "Experience", 1)},
        {"e", card("e", "Good", 1)},
        {"x", card("x", "Vehicle", 99)},
        {"unowned", card("unowned", "Donation", 5)},
    };
    const std::map<std::string, MyCardInfo> myCards = {
        {"a", {2}},                    // 20
        {"b", {4}},                    // 20, after a
        {"c", {3}},                    // 60, goes first
        {"d", {1}},       {"e", {1}},  // 1, last
        {"missing", {9}},              // not in the catalogue
        {"x", {5}},                    // a type without a list
    };
    // The sort key is one card's points times the number owned, largest first: c has 20 * 3 = 60,
    // and a and b tie at 20.
    const auto lists = getsortedCardsBySP(allCards, myCards);

    // Asserted first, because at() below throws when a list is missing.
    ASSERT_EQ(lists.size(), 2u);  // no donations owned, so no list for them
    EXPECT_EQ(names(lists.at("goods")), (std::vector<std::string>{"c", "a", "b", "e"}));
    EXPECT_EQ(names(lists.at("experiences")), std::vector<std::string>{"d"});
    const CardInfoGroup& first = lists.at("goods").front();
    EXPECT_EQ(first.myCard.number, 3);
    EXPECT_EQ(first.cardSubType, "");
    EXPECT_FALSE(first.isEmpty);
    EXPECT_EQ(first.socialPointsReward, 0);
}

}  // namespace
}  // namespace kav::Utility
