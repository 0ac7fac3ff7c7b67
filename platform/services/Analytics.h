#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/data/Json.h"

namespace kav {

enum class CurrencyFlow { Earned, Spent };

// The app analytics service: named events with their parameters, currency flows and the user they belong to.
class Analytics {
public:
    virtual ~Analytics() = default;
    virtual void setUserId(const std::string& id) = 0;
    virtual void logEvent(std::string_view name, const Json& parameters) = 0;
    virtual void currencyAccrual(std::string_view currency, std::int64_t amount, std::string_view source,
                                 CurrencyFlow flow) = 0;
};

// Stands in for the hosted service on this machine: events go to the debug log; the user id is kept, not logged.
class LogAnalytics final : public Analytics {
public:
    void setUserId(const std::string& id) override { userId_ = id; }
    void logEvent(std::string_view name, const Json& parameters) override;
    void currencyAccrual(std::string_view currency, std::int64_t amount, std::string_view source,
                         CurrencyFlow flow) override;

private:
    std::string userId_;
};

}  // namespace kav
