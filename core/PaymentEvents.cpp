#include "core/PaymentEvents.h"

#include "platform/services/Analytics.h"

namespace kav::EventManager {

// The analytics service counts a payment as one spending per currency, named after the item's kind and the item.
void virtualCurrencyPaimentEvent(Analytics& analytics, const std::string& itemId, std::string_view itemType,
                                 std::int32_t amount, const VirtualCurrencyTransaction& prices) {
    const std::string source = std::string(itemType) + "_" + itemId;
    for (const auto& [currency, price] : prices)
        analytics.currencyAccrual(currency, std::int64_t{price} * amount, source, CurrencyFlow::Spent);
}

void virtualCurrencyPaimentEvent(Analytics& analytics, const std::string& itemId, std::string_view itemType,
                                 std::int32_t amount, const std::string& currency, std::int32_t price) {
    virtualCurrencyPaimentEvent(analytics, itemId, itemType, amount, VirtualCurrencyTransaction{{currency, price}});
}

}  // namespace kav::EventManager
