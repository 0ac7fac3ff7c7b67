/*
 * Answers whether a remote switch is on: apply merges received values over earlier ones, and
 * GetBool looks there first, then in the defaults.
 */
#include "core/AppConfig.h"

namespace kav {

const char* AppConfig::keyName(ValueKey key) const {
    switch (key) {
        case ValueKey::showTheSideGames: return "showTheSideGames";
        case ValueKey::getChoiceReward: return "getChoiceReward";
        case ValueKey::showAds: return "showAds";
    }
    return "";
}

Json AppConfig::LoadDefaults() const { return Json{{"getChoiceReward", true}, {"showAds", true}}; }

void AppConfig::apply(const Json& received) {
    // Keys that an update leaves out keep their earlier values.
    if (received.is_object())
        for (const auto& [key, value] : received.items()) received_[key] = value;
}

bool AppConfig::GetBool(ValueKey key) const {
    const char* name = keyName(key);
    if (const Json* value = findMember(received_, name))
        if (const auto flag = readBoolLenient(*value)) return *flag;
    const Json defaults = LoadDefaults();
    const Json* fallback = findMember(defaults, name);
    return fallback != nullptr && fallback->is_boolean() && fallback->get<bool>();
}

}  // namespace kav
