/*
 * Turns times, amounts and discounts into the shop's display strings, with no state of its own.
 */
#include "progression/ShopTexts.h"

#include <array>
#include <cstdio>

#include "core/utility/TimeFormat.h"

namespace kav {

std::string starterPackExpiryText(std::int64_t remainingMilliseconds) {
    return "Ends in " + Utility::getTimeForLongEvents(remainingMilliseconds) + " (Purchase Limit: 1)";
}

std::string featuredPackExpiryText(std::int64_t remainingMilliseconds, bool purchased) {
    return (purchased ? "Next in " : "Ends in ") + Utility::getTimeForLongEvents(remainingMilliseconds);
}

// The plural starts at 2, so 0 would read "0 Free Diamond".
std::string dailyAdDescription(std::int32_t diamonds) {
    return "Watch ad to get " + std::to_string(diamonds) + " Free Diamond" + (diamonds >= 2 ? "s" : "") + "!";
}

std::string dailyAdTimerText(std::int64_t remainingMilliseconds) {
    // 11,220,000 ms is 11,220 s: 3 hours, and 187 minutes % 60 = 7, shown as "3h 07min". Seconds
    // are dropped, and hours wrap at 24, so 25 hours left reads "1h 00min".
    const std::int64_t seconds = remainingMilliseconds / 1000;
    const std::int64_t hours = seconds / 3600 % 24;
    const std::int64_t minutes = seconds / 60 % 60;
    return std::to_string(hours) + "h " + (minutes < 10 ? "0" : "") + std::to_string(minutes) + "min";
}

// `discount` is a fraction, not a percentage: 0.25 gives "25% DISCOUNT".
std::string discountText(float discount) {
    // Seven significant digits, as a float holds them: 0.6 shows 60, not 60.000004.
    std::array<char, 32> text{};
    std::snprintf(text.data(), text.size(), "%.7g", static_cast<double>(discount) * 100);
    return std::string(text.data()) + "% DISCOUNT";
}

}  // namespace kav
