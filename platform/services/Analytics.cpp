#include "platform/services/Analytics.h"

#include "platform/log/Log.h"

namespace kav {

void LogAnalytics::logEvent(std::string_view name, const Json& parameters) {
    Log::debug("analytics event " + std::string(name) + " " + dumpJson(parameters));
}

void LogAnalytics::currencyAccrual(std::string_view currency, std::int64_t amount, std::string_view source,
                                   CurrencyFlow flow) {
    Log::debug("analytics currency " + std::string(flow == CurrencyFlow::Earned ? "earned " : "spent ") +
               std::to_string(amount) + " " + std::string(currency) + " from " + std::string(source));
}

}  // namespace kav
