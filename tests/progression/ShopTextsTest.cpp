/*
 * Checks the shop's time, count and discount wordings against a table of literal strings, where
 * each row calls one formatting function with milliseconds, a count or a fraction.
 */
#include "progression/ShopTexts.h"

#include <gtest/gtest.h>

namespace kav {
namespace {

TEST(ShopTextsTest, TimesCountsAndDiscountsReadAsTheShopShowsThem) {
    // The rows sit on the edges: 59999 ms is still less than a minute while 60000 ms reads 1min,
    // and 0.6f, which is not exactly 0.6, must still print as a whole 60%.
    const struct {
        std::string shown, expected;
    } cases[] = {
        {starterPackExpiryText(59999), "Ends in less than 1min (Purchase Limit: 1)"},
        {starterPackExpiryText(60000), "Ends in 1min (Purchase Limit: 1)"},
        {starterPackExpiryText(0), "Ends in less than 1min (Purchase Limit: 1)"},
        {featuredPackExpiryText(3 * 3600000 + 5 * 60000, false), "Ends in 3h 5min"},
        {featuredPackExpiryText(3 * 3600000 + 5 * 60000, true), "Next in 3h 5min"},
        {dailyAdDescription(1), "Watch ad to get 1 Free Diamond!"},
        {dailyAdDescription(5), "Watch ad to get 5 Free Diamonds!"},
        {dailyAdTimerText(3 * 3600000 + 7 * 60000 + 59999), "3h 07min"},
        {dailyAdTimerText(23 * 3600000 + 45 * 60000), "23h 45min"},
        {dailyAdTimerText(0), "0h 00min"},
        {discountText(0.25f), "25% DISCOUNT"},
        {discountText(0.6f), "60% DISCOUNT"},
        {discountText(0.125f), "12.5% DISCOUNT"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.shown, c.expected);
}

}  // namespace
}  // namespace kav
