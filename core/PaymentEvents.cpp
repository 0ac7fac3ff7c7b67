/*
 * Reports what a purchase cost to the analytics service, with one spent entry for each currency in
 * the price list; an empty list reports nothing.
 */
#include "core/PaymentEvents.h"

#include "platform/services/Analytics.h"

namespace kav::EventManager {
namespace {

// Item "car" of type "garage" gives "garage_car"; item "shop" of type "shop" gives just "shop".
std::string spendingSource(const std::string& itemId, std::string_view itemType) {
    return itemId == itemType ? itemId : std::string(itemType) + "_" + itemId;
}

}  // namespace

// The analytics service counts a payment as one spending per currency.
void virtualCurrencyPaimentEvent(Analytics& analytics, const std::string& itemId, std::string_view itemType,
                                 std::int32_t amount, const VirtualCurrencyTransaction& prices) {
    for (const auto& [currency, price] : prices)
        virtualCurrencyPaimentEvent(analytics, itemId, itemType, amount, currency, price);
}

void virtualCurrencyPaimentEvent(Analytics& analytics, const std::string& itemId, std::string_view itemType,
                                 std::int32_t amount, const std::string& currency, std::int64_t price) {
    // The price is per unit: 50 for an amount of 3 is reported as 150, multiplied in 64 bits.
    analytics.currencyAccrual(currency, price * amount, spendingSource(itemId, itemType), CurrencyFlow::Spent);
}

}  // namespace kav::EventManager
