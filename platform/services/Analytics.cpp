/*
 * Turns each analytics call into one JSON object whose "event" field names its kind, and hands it
 * to the virtual record(). The base class keeps no state between calls and checks no order, so a
 * record holds just what its own call was given. initialize() also plays the remote configuration
 * to its listener before it returns. logEvent() filters its parameters by type; the JSON given to
 * the payment and progression methods goes in unchanged.
 */
#include "platform/services/Analytics.h"

namespace kav {
namespace {

Json typedParameters(const Json& parameters) {
    Json typed = Json::object();
    // Null, a list or a bare value gives an empty object, so the record's "parameters" field is an
    // object whatever the caller passes.
    if (!parameters.is_object()) return typed;
    // Floats are picked out before readIntStrict is asked, so 2.0 stays a float. A value it turns
    // down loses its key as well, rather than going out as null.
    for (const auto& [key, value] : parameters.items()) {
        if (value.is_boolean() || value.is_string())
            typed[key] = value;
        else if (value.is_number_float())
            typed[key] = value;
        else if (const auto integer = readIntStrict(value))
            typed[key] = *integer;
    }
    return typed;
}

const char* genderName(UserGender gender) {
    switch (gender) {
        case UserGender::Male: return "male";
        case UserGender::Female: return "female";
        case UserGender::Unknown: break;
    }
    // Reached for Unknown and for a number outside the enum, so the card always has a gender text.
    return "unknown";
}

}  // namespace

void Analytics::initialize(const AnalyticsStart& start, RemoteConfigListener& listener) {
    record({{"event", "initialize"},
            {"has_application_key", hasApplicationKey()},
            {"application_version", start.applicationVersion},
            {"log_level", start.logLevel},
            {"tracking_enabled", start.trackingEnabled},
            {"current_level", start.currentLevel},
            {"user_id", start.userId},
            {"group_definition_wait_seconds", start.groupDefinitionWaitSeconds},
            {"remote_defaults", start.remoteDefaults}});
    // All three calls run inside initialize(), so the listener must be ready to act before it is
    // passed in. The configuration handed to OnChanged is a temporary that ends with the call: a
    // listener copies what it wants to keep.
    listener.OnReceived("Success");
    listener.OnPrepareToChange();
    listener.OnChanged("Success", remoteConfiguration(), "");
}

void Analytics::setUserId(const std::string& id) { record({{"event", "user_id"}, {"user_id", id}}); }

void Analytics::setCurrentLevel(std::int32_t level) { record({{"event", "current_level"}, {"level", level}}); }

void Analytics::logEvent(std::string_view name, const Json& parameters) {
    record({{"event", "custom"}, {"name", name}, {"parameters", typedParameters(parameters)}});
}

void Analytics::tutorial(std::int32_t step) { record({{"event", "tutorial"}, {"step", step}}); }

void Analytics::levelUp(std::int32_t level, std::int64_t cash, std::int64_t diamonds, std::int64_t tickets) {
    record({{"event", "level_up"},
            {"level", level},
            {"balances", {{"cash", cash}, {"diamonds", diamonds}, {"tickets", tickets}}}});
}

void Analytics::currencyAccrual(std::string_view currency, std::int64_t amount, std::string_view source,
                                CurrencyFlow flow) {
    // The flow goes out as its number, 0 for Earned and 1 for Bought, so renumbering the enum
    // changes the meaning of the records.
    record({{"event", "currency_accrual"},
            {"currency", currency},
            {"amount", amount},
            {"source", source},
            {"type", static_cast<int>(flow)}});
}

void Analytics::virtualCurrencyPayment(std::string_view purchaseId, std::string_view purchaseType, std::int32_t amount,
                                       const Json& resources) {
    record({{"event", "virtual_currency_payment"},
            {"purchase_id", purchaseId},
            {"purchase_type", purchaseType},
            {"purchase_amount", amount},
            {"resources", resources}});
}

void Analytics::realCurrencyPayment(std::string_view orderId, double price, std::string_view productId,
                                    std::string_view currency) {
    record({{"event", "real_currency_payment"},
            {"order_id", orderId},
            {"price", price},
            {"product_id", productId},
            {"currency", currency}});
}

void Analytics::progressionStart(std::string_view name, std::string_view source, std::int32_t difficulty) {
    record({{"event", "progression_start"}, {"name", name}, {"source", source}, {"difficulty", difficulty}});
}

void Analytics::progressionFinish(std::string_view name, bool success, const Json& spent, const Json& earned,
                                  std::optional<std::int32_t> duration) {
    Json line = {
        {"event", "progression_finish"}, {"name", name}, {"success", success}, {"spent", spent}, {"earned", earned}};
    // Without a duration the key is absent, which keeps "not measured" apart from a duration of 0.
    if (duration) line["duration"] = *duration;
    record(line);
}

void Analytics::setUserCard(UserGender gender, std::int64_t age) {
    record({{"event", "user_card"}, {"gender", genderName(gender)}, {"age", age}});
}

}  // namespace kav
