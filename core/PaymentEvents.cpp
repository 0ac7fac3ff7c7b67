#include "core/PaymentEvents.h"

#include "platform/services/Analytics.h"

namespace kav::EventManager {

void virtualCurrencyPaimentEvent(Analytics& analytics, const std::string& itemId, std::string_view itemType,
                                 std::int32_t amount, const VirtualCurrencyTransaction& prices) {
    Json price = Json::object();
    for (const auto& [currency, value] : prices) price[currency] = value;
    analytics.logEvent("virtual_currency_payment",
                       Json{{"item_id", itemId}, {"item_type", itemType}, {"amount", amount}, {"price", price}});
}

void virtualCurrencyPaimentEvent(Analytics& analytics, const std::string& itemId, std::string_view itemType,
                                 std::int32_t amount, const std::string& currency, std::int32_t price) {
    virtualCurrencyPaimentEvent(analytics, itemId, itemType, amount, VirtualCurrencyTransaction{{currency, price}});
}

}  // namespace kav::EventManager
