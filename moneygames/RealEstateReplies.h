#pragma once

#include "platform/data/Json.h"

namespace kav {

class GameManager;
struct GatePayment;
struct RealEstateData;

// A succeeded "purchaseRealEstate" or "upgradeRealEstate", taken whether or not the panel is still open: the
// record's holdings and daily income, the property's card and the action area while RealEstateManager::Instance is
// there, the result popup and the events of the action and its payment.
void takeRealEstateResult(GameManager& game, const Json& map, const RealEstateData& property, bool upgrade,
                          const GatePayment& payment);

}  // namespace kav
