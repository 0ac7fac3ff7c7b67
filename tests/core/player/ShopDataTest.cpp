/*
 * Parses the shop's JSON into item lists, first from short samples and then from the catalogue
 * built into the game, which is also compared with the backend's own packs. readShopData() returns
 * its lists even for text that is not JSON. What it leaves out is told through the log, so the
 * tests on bad data and on the whole catalogue start capturing before they read.
 */
#include "core/player/ShopData.h"

#include <gtest/gtest.h>

#include "backend/EmbeddedData.h"
#include "backend/StoreCatalogue.h"
#include "support/LogCapture.h"

namespace kav {
namespace {

TEST(ShopDataTest, ReadsAnItemWithItsPriceAndWhatItGives) {
    // CustomData is JSON text inside a JSON string, hence the escaped quotes, and has to be parsed
    // a second time to fill oCustomData.
    const ShopData data = readShopData(R"({"startePackItems": [{"ItemId": "com.velmora.kav.starterpack.2",
        "ItemClass": "starterPack", "VirtualCurrencyPrices": {"RM": 999},
        "CustomData": "{\"deal\": 1, \"diamonds\": 250, \"tickets\": 10, \"cash\": 15000, \"discount\": 0.25}"}]})");
    ASSERT_EQ(data.startePackItems.size(), 1u);
    const ShopItem& item = data.startePackItems[0];
    EXPECT_EQ(item.ItemId, "com.velmora.kav.starterpack.2");
    EXPECT_EQ(item.ItemClass, "starterPack");
    EXPECT_EQ(item.VirtualCurrencyPrices.RM, 999);
    EXPECT_EQ(item.oCustomData.deal, 1);
    EXPECT_EQ(item.oCustomData.diamonds, 250);
    EXPECT_EQ(item.oCustomData.tickets, 10);
    EXPECT_EQ(item.oCustomData.cash, 15000);
    EXPECT_FLOAT_EQ(item.oCustomData.discount, 0.25f);
    EXPECT_TRUE(item.catalog.empty());
    EXPECT_TRUE(data.diamondsItems.empty());
}

TEST(ShopDataTest, WhatDoesNotReadIsLoggedAndLeftOut) {
    test::LogCapture log;
    EXPECT_TRUE(readShopData("{broken").diamondsItems.empty());
    EXPECT_TRUE(readShopData("[1]").ticketsItems.empty());
    // Of the three entries, the number and the one without ItemId are dropped. The third stays:
    // only its unreadable diamonds fall back to 0. Its CustomData is a plain object here, which is
    // read as well as text is.
    const ShopData data = readShopData(R"({"diamondsItems": [12, {"ItemClass": "simpleItemDiamonds"},
        {"ItemId": "com.velmora.kav.diamonds.20", "CustomData": {"diamonds": "many"}}]})");
    ASSERT_EQ(data.diamondsItems.size(), 1u);
    EXPECT_EQ(data.diamondsItems[0].oCustomData.diamonds, 0);
    EXPECT_TRUE(log.contains("without \"ItemId\""));
    EXPECT_TRUE(log.contains("ShopItemCustomData.diamonds"));
}

// The catalogue compiled into the game reads whole: every pack on sale, each with what it gives.
TEST(ShopDataTest, TheGamesCatalogueReadsWhole) {
    test::LogCapture log;
    const ShopData data = readShopData(shopCatalogue());
    EXPECT_EQ(data.diamondsItems.size(), 5u);
    EXPECT_EQ(data.ticketsItems.size(), 3u);
    EXPECT_EQ(data.startePackItems.size(), 3u);
    for (const ShopItem& item : data.diamondsItems) EXPECT_GT(item.oCustomData.diamonds, 0) << item.ItemId;
    for (const ShopItem& item : data.ticketsItems) EXPECT_GT(item.oCustomData.tickets, 0) << item.ItemId;
    // front() is evaluated only when the check fails, and then there is a line to show.
    EXPECT_TRUE(log.lines.empty()) << log.lines.front();
}

// The shop shows what each pack gives; the backend grants it. Both read their own file, which must agree.
TEST(ShopDataTest, EveryPackGivesWhatTheBackendGrants) {
    const ShopData data = readShopData(shopCatalogue());
    const auto store = StoreCatalogue::parse(storePacks());
    ASSERT_TRUE(store) << store.error();
    // Each shop list is paired with the backend's name for it; items refers to the vectors in
    // data, which must outlive this table.
    const struct {
        const std::vector<ShopItem>& items;
        std::string_view catalog;
    } lists[] = {{data.diamondsItems, StoreCatalogue::kDiamonds},
                 {data.ticketsItems, StoreCatalogue::kTickets},
                 {data.startePackItems, StoreCatalogue::kStarterPacks}};
    for (const auto& list : lists) {
        // Equal sizes, together with finding each item below, catch a pack that only one side has.
        EXPECT_EQ(list.items.size(), store->packs(list.catalog).size()) << list.catalog;
        for (const ShopItem& item : list.items) {
            const StorePack* pack = store->find(list.catalog, item.ItemId);
            // Ends the test before a null pack is read.
            ASSERT_NE(pack, nullptr) << item.ItemId;
            EXPECT_EQ(item.oCustomData.diamonds, pack->diamonds) << item.ItemId;
            EXPECT_EQ(item.oCustomData.tickets, pack->tickets) << item.ItemId;
            EXPECT_EQ(item.oCustomData.cash, pack->cash) << item.ItemId;
        }
    }
}

}  // namespace
}  // namespace kav
