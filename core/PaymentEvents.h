#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/Wallet.h"

namespace kav {

class Analytics;

namespace EventManager {

// A purchase paid in virtual currencies, as the analytics service counts spending: the item, its kind, how many,
// and the price in each currency ("cash", "diamonds"). The spending is named "kind_item", or the item alone when
// the two are the same.
void virtualCurrencyPaimentEvent(Analytics& analytics, const std::string& itemId, std::string_view itemType,
                                 std::int32_t amount, const VirtualCurrencyTransaction& prices);
void virtualCurrencyPaimentEvent(Analytics& analytics, const std::string& itemId, std::string_view itemType,
                                 std::int32_t amount, const std::string& currency, std::int64_t price);

}  // namespace EventManager
}  // namespace kav
