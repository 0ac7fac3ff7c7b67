#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/data/Json.h"
#include "platform/services/AttributionSettings.h"
#include "platform/services/JsonLinesFile.h"

namespace kav {

// How the attribution service is started; its app token and secret are its own settings.
struct AttributionStart {
    std::string environment = "production";
    std::string logLevel = "info";
    bool sendInBackground = false;
    bool eventBuffering = false;
    bool openDeferredDeepLinks = true;
    std::string serverStrategy = "default";
    bool delayedStart = false;
    bool costData = false;
    bool preinstallTracking = false;
    bool readAdvertisingIds = true;
    bool coppaCompliant = true;
    bool kidsApp = false;
    bool linkMe = false;
    std::string externalDeviceId;
};

struct AttributionRevenue {
    double amount = 0;
    std::string currency;
};

// One paid ad impression, as the ad mediation service reports it.
struct AdRevenueRecord {
    std::string source;
    double revenue = 0;
    std::string currency;
    std::string network;
    std::string adUnit;
    std::string placement;
};

// The attribution service: milestones by their token, purchase and ad revenue, deep links. Each call is one record;
// where records go is the subclass's.
class Attribution {
public:
    explicit Attribution(AttributionSettings settings) : settings_(std::move(settings)) {}
    virtual ~Attribution() = default;
    const AttributionSettings& settings() const { return settings_; }

    void start(const AttributionStart& start);
    void openDeepLink(std::string_view link);
    // `callbackParameters` keep their order.
    void trackEvent(std::string_view token, const Json& callbackParameters,
                    const std::optional<AttributionRevenue>& revenue = std::nullopt,
                    std::string_view transactionId = {});
    void trackAdRevenue(const AdRevenueRecord& ad);

protected:
    virtual void record(const Json& record) = 0;

private:
    AttributionSettings settings_;
};

// Stands in for the hosted service on this machine: every record is a line of "attribution.jsonl" in the data
// folder.
class JsonLinesAttribution final : public Attribution {
public:
    JsonLinesAttribution(const std::filesystem::path& dataDirectory, const WallClock& clock,
                         AttributionSettings settings = {})
        : Attribution(std::move(settings)), file_(dataDirectory / "attribution.jsonl", clock) {}

private:
    void record(const Json& record) override { file_.append(record); }

    JsonLinesFile file_;
};

}  // namespace kav
