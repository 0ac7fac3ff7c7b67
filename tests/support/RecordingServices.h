#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/services/Analytics.h"
#include "platform/services/CrashReporter.h"
#include "platform/shell/Runtime.h"

namespace kav::test {

// Keeps what the game reports, for tests to read.
class RecordingAnalytics final : public Analytics {
public:
    struct Event {
        std::string name;
        Json parameters;
    };

    void setUserId(const std::string& id) override { userId = id; }
    void logEvent(std::string_view name, const Json& parameters) override {
        events.push_back({std::string(name), parameters});
    }
    void currencyAccrual(std::string_view currency, std::int64_t amount, std::string_view source,
                         CurrencyFlow flow) override {
        accruals.push_back(std::string(flow == CurrencyFlow::Earned ? "+" : "-") + std::to_string(amount) + " " +
                           std::string(currency) + " " + std::string(source));
    }

    std::string userId;
    std::vector<Event> events;
    std::vector<std::string> accruals;
};

// Puts a recording analytics service in the runtime's place and returns it.
inline RecordingAnalytics& recordAnalytics(Runtime& runtime) {
    auto recording = std::make_unique<RecordingAnalytics>();
    RecordingAnalytics& kept = *recording;
    runtime.setAnalytics(std::move(recording));
    return kept;
}

// A crash reporter whose dependency check answers when the test says so.
class HeldCrashReporter final : public CrashReporter {
public:
    void checkDependencies(MainThreadQueue&, std::function<void(DependencyStatus)> done) override {
        answer = std::move(done);
    }
    void setUserId(const std::string& id) override { userId = id; }

    std::function<void(DependencyStatus)> answer;
    std::string userId;
};

}  // namespace kav::test
