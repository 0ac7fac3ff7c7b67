#pragma once

#include "platform/data/Json.h"

namespace kav::Utility {

// Applies title data "config". Every key present replaces its value; a value that does not parse is logged
// and skipped, and the other keys still apply.
void applyConfig(const Json& config);

// Applies "configurationValues" of a player result, with the same rule.
void applyConfigurationValues(const Json& configurationValues);

// Whether the level and chapter conditions for offering an ad hold; `showAdsABTest` is the stored
// "showAdsABTest" (1 when absent).
bool adOfferAllowed(int chaptersCompleted, int level, int showAdsABTest);

}  // namespace kav::Utility
