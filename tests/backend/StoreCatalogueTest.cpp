/*
 * Checks that the shipped store catalogue has the expected products in each of its four lists, and
 * that the parser refuses entries with a missing or repeated id or a wrong amount. Packs are
 * looked up by catalogue and product id together, so an id from another list is not found.
 */
#include <gtest/gtest.h>

#include <string>

#include "backend/EmbeddedData.h"
#include "backend/StoreCatalogue.h"

namespace kav::test {
namespace {

TEST(StoreCatalogue, TheShippedCatalogueSellsTheNineteenProductsEachUnderItsOwnCatalogue) {
    const auto catalogue = StoreCatalogue::parse(storePacks());
    ASSERT_TRUE(catalogue) << catalogue.error();
    const struct {
        std::string_view catalog;
        // A part that each product id of this list must contain, which reveals a product filed
        // under the wrong catalogue.
        std::string_view word;
        std::size_t count;
    } lists[] = {{StoreCatalogue::kDiamonds, "diamonds", 5},
                 {StoreCatalogue::kTickets, "tickets", 3},
                 {StoreCatalogue::kStarterPacks, "starterpack", 3},
                 {StoreCatalogue::kFeaturedPacks, "featured", 8}};
    // The counts add up to the nineteen products: 5 + 3 + 3 + 8.
    for (const auto& list : lists) {
        const auto packs = catalogue->packs(list.catalog);
        EXPECT_EQ(packs.size(), list.count) << list.catalog;
        for (const StorePack& pack : packs) {
            EXPECT_NE(pack.itemId.find(list.word), std::string::npos) << pack.itemId;
            // Amounts cannot be negative, so a sum above 0 means that the pack gives diamonds,
            // tickets or both; cash or a card alone would not pass.
            EXPECT_GT(pack.diamonds + pack.tickets, 0) << pack.itemId;
        }
    }
    const StorePack* pack = catalogue->find(StoreCatalogue::kDiamonds, "com.velmora.kav.diamonds.250");
    ASSERT_NE(pack, nullptr);
    EXPECT_EQ(pack->diamonds, 250);
    // A product is found only under its own catalogue, as a grant names both.
    EXPECT_EQ(catalogue->find(StoreCatalogue::kTickets, "com.velmora.kav.diamonds.250"), nullptr);
}

TEST(StoreCatalogue, ACatalogueThatWouldGrantWrongGoodsIsRefused) {
    // Leaves the other three lists present but empty, so that only the featured entry can be the
    // reason for a refusal.
    const auto with = [](const std::string& featured) {
        return R"({"diamondsCatalog": [], "ticketsCatalog": [], "starterPackCatalog": [], "featuredPackCatalog": [)" +
               featured + "]}";
    };
    const struct {
        const char* what;
        std::string text;
    } cases[] = {
        {"not JSON", "{"},
        {"a missing list", R"({"diamondsCatalog": [], "ticketsCatalog": [], "starterPackCatalog": []})"},
        {"a product without id", with(R"({"diamonds": 5})")},
        {"a negative amount", with(R"({"itemId": "a", "cash": -1})")},
        {"a fractional amount", with(R"({"itemId": "a", "tickets": 1.5})")},
        {"two cards", with(R"({"itemId": "a", "card": 2})")},
        {"one id twice", with(R"({"itemId": "a"}, {"itemId": "a"})")},
    };
    for (const auto& bad : cases) EXPECT_FALSE(StoreCatalogue::parse(bad.text)) << bad.what;
    // Amounts left out are accepted, so the short entries above fail for their one wrong value.
    // One card is the most a pack may hold.
    EXPECT_TRUE(StoreCatalogue::parse(with(R"({"itemId": "a", "card": 1})")));
}

}  // namespace
}  // namespace kav::test
