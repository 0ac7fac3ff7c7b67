#pragma once

#include <string>

#include "platform/services/BackendSettings.h"

namespace kav {

// The ad mediation service's keys of this build; empty in tests and where the build has none.
struct AdSettings {
    std::string sdkKey;
    std::string rewardedAdUnitId;
};

// Where the game's backend is and what the game is to it.
struct OnlineSettings {
    BackendSettings backend;
    // Titles whose id holds this one are the development environment.
    std::string developmentTitleId = "DEV";
    // This build's version, as the title data's "liveVersions" lists it.
    std::string appVersion;
    AdSettings ads;
};

}  // namespace kav
