/*
 * Checks how a reward card changes a player record and which card a chapter gives, using a small
 * table and plain JSON records instead of a running backend. rewardCard adds the card's points and
 * one copy to the record, raises the level the points allow, and returns what the game is to show.
 * The table is small enough that each expected level and unlocked card can be worked out by hand.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "backend/CardRewards.h"

namespace kav::test {
namespace {

// Four cards: worth 20, 70, 300 and 5 points, opening at levels 1, 2, 4 and 6.
CardTable smallTable() {
    // Each cardIndex equals the card's position in the list, as the parser demands.
    auto table = CardTable::parse(R"({"cards": [
      {"itemName": "Watch", "type": "Good", "subType": "Accessory", "cardIndex": 0, "maxNumber": 80,
       "socialPoint": 20, "lvlToUnlock": 1, "price": 10, "acquiredMethod": "0"},
      {"itemName": "Class", "type": "Experience", "subType": "Lesson", "cardIndex": 1, "maxNumber": 40,
       "socialPoint": 70, "lvlToUnlock": 2, "price": 10, "acquiredMethod": "0"},
      {"itemName": "Gift", "type": "Donation", "subType": "Health", "cardIndex": 2, "maxNumber": 10,
       "socialPoint": 300, "lvlToUnlock": 4, "price": 10, "acquiredMethod": "1"},
      {"itemName": "Car", "type": "Good", "subType": "Vehicle", "cardIndex": 3, "maxNumber": 3,
       "socialPoint": 5, "lvlToUnlock": 6, "price": 10, "acquiredMethod": "1"}]})");
    // EXPECT rather than ASSERT, since a fatal assertion cannot be used in a function that returns
    // a value.
    EXPECT_TRUE(table) << table.error();
    return *table;
}

// Keeps the order of the map, so comparing with a list also checks the order in which the cards
// are unlocked.
std::vector<std::string> namesOf(const Json& map) {
    std::vector<std::string> names;
    for (const auto& [name, value] : map.items()) names.push_back(name);
    return names;
}

TEST(CardRewards, TheCardAddsItsPointsAndTheLevelTheyGive) {
    const CardTable table = smallTable();
    const struct {
        const char* what;
        int level;
        int points;
        // Position in smallTable, not a number of points: 2 is the "Gift" worth 300.
        std::size_t card;
        int levelAfter;
        std::vector<std::string> unlocked;  // empty: no level-up
    } cases[] = {
        {"stays in the level", 1, 0, 3, 1, {}},
        {"reaches the next threshold exactly", 1, 0, 0, 2, {"Class"}},
        {"one point short", 1, 15, 3, 2, {"Class"}},
        {"crosses several thresholds at once", 1, 90, 2, 5, {"Class", "Gift"}},
        {"from level 2 past 3 to 4", 2, 20, 2, 4, {"Gift"}},
        {"a level the record had beyond its points is kept", 6, 0, 0, 6, {}},
    };
    // Crossing several levels, for example: 90 + 300 = 390 points pass the thresholds 20, 90 and
    // 380, so the level goes from 1 to 5. That opens "Class" (2) and "Gift" (4) but not "Car" (6).
    // In the last case 20 points alone would mean level 2, but a level is never lowered, so 6
    // stays and no level-up is reported.
    for (const auto& c : cases) {
        Json record = {{"level", c.level}, {"socialPoints", c.points}};
        const Json& card = table.cards()[c.card];
        const Json reward = rewardCard(record, card, table);
        EXPECT_EQ(reward["cardInfo"], card) << c.what;
        EXPECT_EQ(reward["socialPointsReward"], card["socialPoint"]) << c.what;
        EXPECT_EQ(record["socialPoints"], c.points + card["socialPoint"].get<int>()) << c.what;
        EXPECT_EQ(record["level"], c.levelAfter) << c.what;
        EXPECT_EQ(reward.contains("levelup"), !c.unlocked.empty() || c.levelAfter > c.level) << c.what;
        if (reward.contains("levelup")) {
            EXPECT_EQ(namesOf(reward["unlockedCardList"]), c.unlocked) << c.what;
            EXPECT_TRUE(reward["levelupData"].is_object()) << c.what;
        }
    }
}

TEST(CardRewards, EveryRewardIsACopyOfTheCard) {
    const CardTable table = smallTable();
    // The record starts without a "server" part; the first reward has to create it together with
    // the card's entry.
    Json record = {{"level", 1}, {"socialPoints", 0}};
    rewardCard(record, table.cards()[1], table);
    rewardCard(record, table.cards()[1], table);
    EXPECT_EQ(record["server"]["myCards"]["Class"]["number"], 2);
}

TEST(CardRewards, ChaptersWalkTheTableAfterTheOnboardingCard) {
    const CardTable table = smallTable();
    EXPECT_EQ(onboardingCard(table)["itemName"], "Watch");
    const struct {
        std::int64_t chapters;
        const char* card;
    } cases[] = {{1, "Class"}, {2, "Gift"}, {3, "Car"}, {4, "Watch"}, {5, "Class"}};
    // The onboarding card is the first of the table, so chapter 1 takes the second. After the last
    // card the walk wraps round: with four cards, chapter 4 gives position 0 and chapter 5
    // position 1.
    for (const auto& c : cases) EXPECT_EQ(tableCard(table, c.chapters)["itemName"], c.card) << c.chapters;
}

}  // namespace
}  // namespace kav::test
