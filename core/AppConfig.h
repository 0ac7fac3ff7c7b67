#pragma once

#include "platform/data/Json.h"

namespace kav {

// The analytics service's remote-configuration keys; a key's text is its enumerator's name.
enum class ValueKey { showTheSideGames = 0, getChoiceReward = 1, showAds = 2 };

// The remote configuration the game reads: the defaults it gives the service, then what the service applied.
class AppConfig {
public:
    const char* keyName(ValueKey key) const;
    // The defaults by key: "getChoiceReward" and "showAds" on; "showTheSideGames" has none.
    Json LoadDefaults() const;
    void apply(const Json& received);
    // A key with neither a received value nor a default reads as off.
    bool GetBool(ValueKey key) const;

private:
    Json received_ = Json::object();
};

}  // namespace kav
