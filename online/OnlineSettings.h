#pragma once

#include <string>

#include "platform/services/BackendSettings.h"

namespace kav {

// Where the game's backend is and what the game is to it.
struct OnlineSettings {
    BackendSettings backend;
    // Titles whose id holds this one are the development environment.
    std::string developmentTitleId = "DEV";
    // This build's version, as the title data's "liveVersions" lists it.
    std::string appVersion;
};

}  // namespace kav
