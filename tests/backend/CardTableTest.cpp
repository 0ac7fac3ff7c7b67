/*
 * Checks that the shipped card table can be read and is varied enough, and that the parser refuses
 * a table whose positions, names or amounts are wrong. Each refused table breaks one rule, and a
 * correct one at the end proves that the shared text is not the cause.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "backend/CardTable.h"
#include "backend/EmbeddedData.h"

namespace kav::test {
namespace {

TEST(CardTable, TheShippedTableReadsWithEveryKindAndRarity) {
    const auto table = CardTable::parse(cardTable());
    ASSERT_TRUE(table) << table.error();
    std::set<std::string> kinds;
    std::set<int> bands;
    for (const Json& card : table->cards()) {
        kinds.insert(card["type"].get<std::string>());
        const int most = card["maxNumber"].get<int>();
        // Sorts the largest number of copies into four bands: below 6, 6 to 19, 20 to 49, and 50
        // or more. Four different values in the set mean that no band is empty.
        bands.insert(most < 6 ? 0 : most < 20 ? 1 : most < 50 ? 2 : 3);
    }
    EXPECT_EQ(kinds, (std::set<std::string>{"Good", "Experience", "Donation"}));
    EXPECT_EQ(bands.size(), 4u);
}

TEST(CardTable, ATableThatWouldMisplacePicturesOrNamesIsRefused) {
    // The fields the cases share, without braces, so that each case sets its own name and index in
    // front of them.
    constexpr const char* kCard = R"("type": "Good", "maxNumber": 5, "socialPoint": 10, "lvlToUnlock": 1, "price": 10)";
    const std::string good = std::string(R"({"itemName": "A", "cardIndex": 0, )") + kCard + "}";
    const struct {
        const char* what;
        std::string text;
    } cases[] = {
        {"not JSON", "{"},
        {"no cards", R"({"cards": []})"},
        {"an index out of place", std::string(R"({"cards": [{"itemName": "A", "cardIndex": 1, )") + kCard + "}]}"},
        {"a card without a name", std::string(R"({"cards": [{"cardIndex": 0, )") + kCard + "}]}"},
        {"two cards of one name",
         R"({"cards": [)" + good + R"(, {"itemName": "A", "cardIndex": 1, )" + kCard + "}]}"},
        {"negative points", R"({"cards": [{"itemName": "A", "cardIndex": 0, "type": "Good", "maxNumber": 5, )"
                            R"("socialPoint": -1, "lvlToUnlock": 1, "price": 10}]})"},
    };
    for (const auto& c : cases) EXPECT_FALSE(CardTable::parse(c.text)) << c.what;
    EXPECT_TRUE(CardTable::parse(R"({"cards": [)" + good + "]}"));
}

}  // namespace
}  // namespace kav::test
