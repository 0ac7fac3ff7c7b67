#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/services/Analytics.h"
#include "platform/services/Attribution.h"
#include "platform/services/CrashReporter.h"
#include "platform/shell/Runtime.h"

namespace kav::test {

// Keeps what the game reports, for tests to read: every record whole, and the custom events, currency flows and
// payments in short forms.
class RecordingAnalytics final : public Analytics {
public:
    struct Event {
        std::string name;
        Json parameters;
    };

    std::string userId;
    std::vector<Json> records;
    std::vector<Event> events;
    // "+amount currency source", earned or bought.
    std::vector<std::string> accruals;
    // "-price currency purchase_type_purchase_id", one per currency paid.
    std::vector<std::string> payments;
    // What the service's server holds for the player, delivered when the service starts.
    Json remote = Json::object();

    // The records of one kind ("tutorial", "level_up", ...).
    std::vector<Json> recordsOf(std::string_view kind) const {
        std::vector<Json> found;
        for (const Json& record : records)
            if (record["event"] == kind) found.push_back(record);
        return found;
    }

private:
    Json remoteConfiguration() const override { return remote; }
    void record(const Json& record) override {
        records.push_back(record);
        const std::string kind = record["event"];
        if (kind == "user_id") userId = record["user_id"];
        if (kind == "custom") events.push_back({record["name"], record["parameters"]});
        if (kind == "currency_accrual")
            accruals.push_back("+" + std::to_string(record["amount"].get<std::int64_t>()) + " " +
                               record["currency"].get<std::string>() + " " + record["source"].get<std::string>());
        if (kind == "virtual_currency_payment")
            for (const auto& [currency, price] : record["resources"].items())
                payments.push_back("-" + std::to_string(price.get<std::int64_t>()) + " " + currency + " " +
                                   record["purchase_type"].get<std::string>() + "_" +
                                   record["purchase_id"].get<std::string>());
    }
};

// Keeps the attribution service's records.
class RecordingAttribution final : public Attribution {
public:
    explicit RecordingAttribution(AttributionSettings settings = {}) : Attribution(std::move(settings)) {}
    std::vector<Json> records;

private:
    void record(const Json& record) override { records.push_back(record); }
};

// Puts a recording analytics service in the runtime's place and returns it.
inline RecordingAnalytics& recordAnalytics(Runtime& runtime) {
    auto recording = std::make_unique<RecordingAnalytics>();
    RecordingAnalytics& kept = *recording;
    runtime.setAnalytics(std::move(recording));
    return kept;
}

inline RecordingAttribution& recordAttribution(Runtime& runtime, AttributionSettings settings = {}) {
    auto recording = std::make_unique<RecordingAttribution>(std::move(settings));
    RecordingAttribution& kept = *recording;
    runtime.setAttribution(std::move(recording));
    return kept;
}

// A crash reporter whose dependency check answers when the test says so; it keeps its records.
class HeldCrashReporter final : public CrashReporter {
public:
    void checkDependencies(MainThreadQueue&, std::function<void(DependencyStatus)> done) override {
        answer = std::move(done);
    }

    std::function<void(DependencyStatus)> answer;
    std::string userId;
    std::vector<Json> records;

private:
    void record(const Json& record) override {
        records.push_back(record);
        if (record["event"] == "user_id") userId = record["user_id"];
    }
};

}  // namespace kav::test
