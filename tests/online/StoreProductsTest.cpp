/*
 * Checks the product list, the conversion of price texts to cents and the reading of a nested
 * purchase receipt, all by calling the functions directly without a running game. The tables pair
 * each input with its result, and a failure prints the input it belongs to.
 */
#include <gtest/gtest.h>

#include <set>

#include "online/GooglePurchase.h"
#include "online/StoreProducts.h"

namespace kav::test {
namespace {

TEST(StoreProducts, NineteenProductsEachWithItsBackendCatalogue) {
    const auto& ids = storeProductIds();
    EXPECT_EQ(ids.size(), 19u);
    // A set drops duplicates, so the same count again proves that the ids all differ.
    EXPECT_EQ(std::set(ids.begin(), ids.end()).size(), 19u);
    const struct {
        const char* id;
        const char* catalogue;
    } cases[] = {{"com.velmora.kav.featured.3", "featuredPackCatalog"},
                 {"com.velmora.kav.starterpack.2", "starterPackCatalog"},
                 {"com.velmora.kav.diamonds.550", "diamondsCatalog"},
                 {"com.velmora.kav.tickets.30", "ticketsCatalog"},
                 {"com.velmora.kav.gold.5", ""}};
    for (const auto& product : cases) EXPECT_EQ(backendCatalogue(product.id), product.catalogue) << product.id;
}

TEST(StoreProducts, ThePriceInCentsIsExact) {
    // Binary floating point would spoil this: 0.29 * 100 is slightly below 29 and would be cut to
    // 28. One decimal digit counts as tenths, so 0.5 gives 50, and digits after the second are
    // cut, not rounded, so 1.999 gives 199. 42949672.95 is the largest price that fits 32 bits;
    // one cent more gives nothing.
    const struct {
        const char* price;
        std::optional<std::uint32_t> cents;
    } cases[] = {{"19.99", 1999}, {"4.99", 499},  {"0.29", 29},           {"2", 200},
                 {"0.5", 50},     {"1.999", 199}, {"42949672.95", 4294967295u},
                 {"42949672.96", std::nullopt},   {"", std::nullopt},     {"-1", std::nullopt},
                 {"1.", std::nullopt},            {"$1.99", std::nullopt}, {"1,99", std::nullopt},
                 {"1e3", std::nullopt}};
    for (const auto& price : cases) EXPECT_EQ(priceInCents(price.price), price.cents) << price.price;
}

TEST(GooglePurchase, TheReceiptIsReadThroughItsNestedTexts) {
    // The receipt is JSON in three layers: Payload is a text holding an object, whose json member
    // is again a text holding an object. Each layer adds a level of escaping.
    const auto purchase = GooglePurchase::FromJson(
        R"({"Store": "GooglePlay", "TransactionID": "GPA.1", "Payload": "{\"json\": \"{\\\"orderId\\\": \\\"GPA.1\\\", )"
        R"(\\\"productId\\\": \\\"p\\\", \\\"purchaseTime\\\": 5, \\\"purchaseState\\\": 0}\", \"signature\": \"s\"}"})");
    EXPECT_EQ(purchase.Store, "GooglePlay");
    EXPECT_EQ(purchase.TransactionID, "GPA.1");
    EXPECT_EQ(purchase.PayloadData.signature, "s");
    EXPECT_EQ(purchase.PayloadData.JsonData.orderId, "GPA.1");
    EXPECT_EQ(purchase.PayloadData.JsonData.productId, "p");
    EXPECT_EQ(purchase.PayloadData.JsonData.purchaseTime, 5);
    EXPECT_TRUE(purchase.PayloadData.JsonData.packageName.empty());
    // Damage at any level leaves what is below it empty, never a failure.
    for (const char* damaged : {"", "[1]", R"({"Payload": 3})", R"({"Payload": "{\"json\": \"nope\"}"})"}) {
        // The four texts break at different depths: no JSON, an array instead of an object, a
        // number as Payload, and an innermost text that does not parse.
        const auto read = GooglePurchase::FromJson(damaged);
        EXPECT_TRUE(read.PayloadData.JsonData.orderId.empty()) << damaged;
        EXPECT_EQ(read.PayloadData.JsonData.purchaseTime, 0) << damaged;
    }
}

}  // namespace
}  // namespace kav::test
