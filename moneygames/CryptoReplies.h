#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/data/Json.h"

namespace kav {

class GameManager;
struct GatePayment;

// The mining scripts' answers, taken into the record whether or not the panel is still open: they touch the panel
// only while CryptoManager::Instance is there.

// The numbers of a "checkCryptoStatus" answer beside the record.
struct CryptoStatus {
    std::int32_t remainingTimeToCollect = 0;
    std::int64_t nextUpgradeCost = 0;
    float production = 0;
};

// Takes the answer's "cryptoInfo" into the record and the next collection's time into the preference
// "cryptoCollectionTimestamp" (the footer's badge follows).
CryptoStatus takeCryptoStatus(GameManager& game, const Json& map);
// Asks "checkCryptoStatus"; its answer starts the open panel's countdown again.
void askCryptoStatus(GameManager& game);
// The facility's production as the panel writes it: "0.125".
std::string productionText(float production);

// A succeeded "upgradeCryptoFacility": the record, the open panel, the upgrade popup and the events of a payment.
void takeUpgrade(GameManager& game, const Json& map, const GatePayment& payment);
// A succeeded "convertCrypto": the record, the open panel, the popup whose cash flies to the top bar, the events,
// and a reached goal's notice.
void takeConversion(GameManager& game, const Json& map);

}  // namespace kav
