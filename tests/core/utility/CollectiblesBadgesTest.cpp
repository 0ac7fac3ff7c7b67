/*
 * Plays add and remove actions against a preferences file and compares the JSON text they leave
 * under one key. The text maps a group to its items and each item to a count. The small factories
 * give the three calls one signature, so a table row can list them in any mix and the loop can run
 * them in order. Damaged text is covered both through these actions and through a direct read.
 */
#include "core/utility/CollectiblesBadges.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace kav::Utility {
namespace {

CardInfo card(std::string itemName, std::string type) {
    CardInfo info;
    info.itemName = std::move(itemName);
    info.type = std::move(type);
    return info;
}

using Action = std::function<void(Preferences&, const std::function<void()>&)>;

// The lambda copies the pointers, not the text, so the arguments must outlive the action; string
// literals do.
Action addCard(const char* itemName, const char* type) {
    return [=](Preferences& p, const std::function<void()>& refresh) {
        addCardToCollectiblesBadge(p, card(itemName, type), refresh);
    };
}

Action addCards(const char* cards) {
    return [=](Preferences& p, const std::function<void()>& refresh) {
        // The parse result is dereferenced unchecked, so a row must pass valid JSON.
        addCardsToCollectiblesBadge(p, *parseJson(cards), refresh);
    };
}

Action removeGroup(const char* type) {
    return [=](Preferences& p, const std::function<void()>& refresh) { removeCollectiblesBadge(p, type, refresh); };
}

TEST(CollectiblesBadges, CountsNewCardsByGroupAndClearsViewedGroups) {
    struct Case {
        const char* name;
        std::optional<std::string> stored;  // what the key holds before
        std::vector<Action> actions;
        std::optional<std::string> expected;  // what it holds after; nullopt: the key is absent
    };
    // The stored text is compared character by character, so expected rows need sorted keys and no
    // spaces: "Estates" stands before "Goods" although it was added later.
    const Case cases[] = {
        {"first card", std::nullopt, {addCard("Car", "Good")}, R"({"Goods":{"Car":1}})"},
        {"same card twice", std::nullopt, {addCard("Car", "Good"), addCard("Car", "Good")}, R"({"Goods":{"Car":2}})"},
        {"two kinds give two groups",
         std::nullopt,
         {addCard("Car", "Good"), addCard("Yacht", "Vehicle")},
         R"({"Goods":{"Car":1},"Vehicles":{"Yacht":1}})"},
        {"a list counts each entry once",
         R"({"Goods":{"Car":1}})",
         {addCards(R"({"Car":{"type":"Good"},"Villa":{"type":"Estate","price":5}})")},
         R"({"Estates":{"Villa":1},"Goods":{"Car":2}})"},
        {"entries without a type are left out",
         std::nullopt,
         {addCards(R"({"Car":{"type":"Good"},"Ghost":{},"Odd":{"type":7},"Bare":"Good"})")},
         R"({"Goods":{"Car":1}})"},
        {"removing a group in any letter case",
         R"({"Goods":{"Car":1},"Vehicles":{"Yacht":1}})",
         {removeGroup("goods")},
         R"({"Vehicles":{"Yacht":1}})"},
        {"removing the last group deletes the key", R"({"Goods":{"Car":1}})", {removeGroup("Goods")}, std::nullopt},
        {"removing an absent group", R"({"Goods":{"Car":1}})", {removeGroup("Vehicles")}, R"({"Goods":{"Car":1}})"},
        {"damaged text starts again", "{\"Goods\":{\"Car\"", {addCard("Car", "Good")}, R"({"Goods":{"Car":1}})"},
        {"text of the wrong shape starts again",
         R"({"Goods":{"Car":"many"}})",
         {addCard("Car", "Good")},
         R"({"Goods":{"Car":1}})"},
        {"damaged text with nothing left deletes the key", R"([1,2])", {removeGroup("Goods")}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new folder per row keeps counts from leaking into the next row.
        test::TempFolder folder;
        test::LogCapture log;
        Preferences preferences(folder / "prefs.json");
        if (c.stored) preferences.setString(COLLECTIBLES_BADGES, *c.stored);
        int refreshes = 0;
        // The actions of a row share one preferences object, so the second "Car" finds the count 1
        // and makes it 2.
        for (const Action& act : c.actions) act(preferences, [&] { ++refreshes; });
        // Refresh runs once per action, even when the action changes nothing, as in removing an
        // absent group.
        EXPECT_EQ(refreshes, static_cast<int>(c.actions.size()));
        // An emptied map must take its key along; has() tells that apart from a key that still
        // holds "{}".
        if (c.expected)
            EXPECT_EQ(preferences.getString(COLLECTIBLES_BADGES), *c.expected);
        else
            EXPECT_FALSE(preferences.has(COLLECTIBLES_BADGES));
    }
}

TEST(CollectiblesBadges, DamagedTextReadsAsEmptyWithAWarning) {
    test::TempFolder folder;
    test::LogCapture log;
    Preferences preferences(folder / "prefs.json");
    preferences.setString(COLLECTIBLES_BADGES, "not json");
    EXPECT_TRUE(readCollectiblesBadges(preferences).empty());
    EXPECT_TRUE(log.contains("\"collectiblesBadges\" is damaged"));
}

}  // namespace
}  // namespace kav::Utility
