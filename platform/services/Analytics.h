#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/data/Json.h"
#include "platform/services/JsonLinesFile.h"

namespace kav {

// How a currency came in: earned in play, or bought.
enum class CurrencyFlow { Earned = 0, Bought = 1 };

enum class UserGender { Unknown, Male, Female };

// What the analytics service is started with.
struct AnalyticsStart {
    std::string applicationVersion;
    int logLevel = 1;
    bool trackingEnabled = true;
    std::int32_t currentLevel = 0;
    std::string userId;
    // How long the service may hold the first events back while it learns the player's split-test group.
    double groupDefinitionWaitSeconds = 2.5;
    // The remote configuration's defaults, by key.
    Json remoteDefaults = Json::object();
};

// Hears the remote configuration the analytics service holds for the player, in this order.
class RemoteConfigListener {
public:
    virtual void OnReceived(std::string_view result) = 0;
    virtual void OnPrepareToChange() = 0;
    // On success `configuration` holds the received values by key; on failure `exceptionText` says why.
    virtual void OnChanged(std::string_view result, const Json& configuration, std::string_view exceptionText) = 0;

protected:
    ~RemoteConfigListener() = default;
};

// The app analytics service: named events with typed parameters, the service's own typed events (tutorial steps,
// level-ups, currency flows, payments, progressions) and the user card. Each call is one record, its fields in the
// order given; where records go is the subclass's.
class Analytics {
public:
    virtual ~Analytics() = default;

    // Starts the service; `listener` hears the remote configuration.
    void initialize(const AnalyticsStart& start, RemoteConfigListener& listener);
    void setUserId(const std::string& id);
    void setCurrentLevel(std::int32_t level);
    // Integers go as 64-bit integers, texts, booleans and other numbers as doubles; other values are left out.
    void logEvent(std::string_view name, const Json& parameters);
    void tutorial(std::int32_t step);
    void levelUp(std::int32_t level, std::int64_t cash, std::int64_t diamonds, std::int64_t tickets);
    void currencyAccrual(std::string_view currency, std::int64_t amount, std::string_view source, CurrencyFlow flow);
    // `resources`: the price in each currency spent, by currency name.
    void virtualCurrencyPayment(std::string_view purchaseId, std::string_view purchaseType, std::int32_t amount,
                                const Json& resources);
    void realCurrencyPayment(std::string_view orderId, double price, std::string_view productId,
                             std::string_view currency);
    void progressionStart(std::string_view name, std::string_view source, std::int32_t difficulty);
    void progressionFinish(std::string_view name, bool success, const Json& spent, const Json& earned,
                           std::optional<std::int32_t> duration);
    void setUserCard(UserGender gender, std::int64_t age);

protected:
    virtual void record(const Json& record) = 0;
    // Whether the service has the application key it is started with; the key itself is never recorded.
    virtual bool hasApplicationKey() const { return false; }
    // The values the service's server holds for the player: none on this machine.
    virtual Json remoteConfiguration() const { return Json::object(); }
};

// Stands in for the hosted service on this machine: every record is a line of "analytics.jsonl" in the data folder.
class JsonLinesAnalytics final : public Analytics {
public:
    JsonLinesAnalytics(const std::filesystem::path& dataDirectory, const WallClock& clock,
                       std::string applicationKey = {})
        : file_(dataDirectory / "analytics.jsonl", clock), applicationKey_(std::move(applicationKey)) {}

private:
    void record(const Json& record) override { file_.append(record); }
    bool hasApplicationKey() const override { return !applicationKey_.empty(); }

    JsonLinesFile file_;
    std::string applicationKey_;
};

}  // namespace kav
