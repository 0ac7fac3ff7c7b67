#pragma once

#include <cstdint>
#include <string>

namespace kav {

// The shop's texts that are made from numbers.

// "Ends in 2h 5min (Purchase Limit: 1)"
std::string starterPackExpiryText(std::int64_t remainingMilliseconds);
// "Next in ..." once the featured pack is bought (the time until the next one), else "Ends in ...".
std::string featuredPackExpiryText(std::int64_t remainingMilliseconds, bool purchased);
// "Watch ad to get 1 Free Diamond!", "... 5 Free Diamonds!"
std::string dailyAdDescription(std::int32_t diamonds);
// The daily timer's hours and minutes components: "3h 07min".
std::string dailyAdTimerText(std::int64_t remainingMilliseconds);
// A starter pack's discount fraction as "25% DISCOUNT".
std::string discountText(float discount);

}  // namespace kav
