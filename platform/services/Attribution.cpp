/*
 * Builds one JSON record per attribution call and passes it to the virtual record(). start()
 * reports on the settings held by the object next to the options it is given, while the other
 * methods use their arguments alone. None of them checks that start() came first.
 */
#include "platform/services/Attribution.h"

namespace kav {

void Attribution::start(const AttributionStart& start) {
    // The token and the secret stay out of the record: it says only whether they are set.
    record({{"event", "start"},
            {"has_app_token", !settings_.appToken.empty()},
            {"has_app_secret", !settings_.appSecretId.empty()},
            {"environment", start.environment},
            {"log_level", start.logLevel},
            {"send_in_background", start.sendInBackground},
            {"event_buffering", start.eventBuffering},
            {"open_deferred_deep_links", start.openDeferredDeepLinks},
            {"server_strategy", start.serverStrategy},
            {"delayed_start", start.delayedStart},
            {"cost_data", start.costData},
            {"preinstall_tracking", start.preinstallTracking},
            {"read_advertising_ids", start.readAdvertisingIds},
            {"coppa_compliant", start.coppaCompliant},
            {"kids_app", start.kidsApp},
            {"link_me", start.linkMe},
            {"external_device_id", start.externalDeviceId}});
}

void Attribution::openDeepLink(std::string_view link) { record({{"event", "deep_link"}, {"link", link}}); }

void Attribution::trackEvent(std::string_view token, const Json& callbackParameters,
                             const std::optional<AttributionRevenue>& revenue, std::string_view transactionId) {
    Json line = {{"event", "event"}, {"token", token}};
    // A milestone without revenue has no "revenue" key, while a revenue of 0 is still written with
    // its currency. An empty transaction id counts as none and leaves its key out too.
    if (revenue) line["revenue"] = {{"amount", revenue->amount}, {"currency", revenue->currency}};
    if (!transactionId.empty()) line["transaction_id"] = transactionId;
    // Written for every event, as {} when the caller passes null or another non-object, so a
    // reader of the records finds an object here each time.
    line["callback_parameters"] = callbackParameters.is_object() ? callbackParameters : Json::object();
    record(line);
}

void Attribution::trackAdRevenue(const AdRevenueRecord& ad) {
    record({{"event", "ad_revenue"},
            {"source", ad.source},
            {"revenue", ad.revenue},
            {"currency", ad.currency},
            {"network", ad.network},
            {"ad_unit", ad.adUnit},
            {"placement", ad.placement}});
}

}  // namespace kav
