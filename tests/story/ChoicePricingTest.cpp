/*
 * Checks the price a choice ends up with and the key its purchase is kept under, the first feeding
 * the second.
 */
#include <gtest/gtest.h>

#include "story/ChoicePricing.h"

namespace kav {
namespace {

StoryChoiceSerialized choice(std::string id, std::string next, int price, int gift) {
    StoryChoiceSerialized c;
    c.id = std::move(id);
    c.nextNodeId = std::move(next);
    c.price = price;
    c.gemsGift = gift;
    return c;
}

TEST(ChoicePricing, TheDefaultPriceReplacesPricesAndKeysTakeTheChapter) {
    struct Case {
        StoryChoiceSerialized choice;
        int defaultPrice;
        int price;
        const char* key;
    };
    // With default 10, a price of 3 becomes 10 but a free choice stays at 0; defaults of -1 and 0
    // change nothing. A choice without an id takes the next node's name only if it has a price or
    // a gift.
    for (const Case& c :
         {Case{choice("tea", "kitchen", 3, 0), 10, 10, "ch_2_tea"}, Case{choice("", "kitchen", 0, 0), 10, 0, ""},
          Case{choice("", "flare", 4, 0), -1, 4, "ch_2_flare"},
          Case{choice("", "gift_node", 0, 5), -1, 0, "ch_2_gift_node"},
          Case{choice("ch_1_key", "x", 2, 0), 0, 2, "ch_1_key"}}) {
        const int price = effectivePrice(c.choice, c.defaultPrice);
        EXPECT_EQ(price, c.price) << c.key;
        EXPECT_EQ(purchaseKey(c.choice, 2, price), c.key);
    }
}

}  // namespace
}  // namespace kav
