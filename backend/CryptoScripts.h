#pragma once

#include "backend/ScriptRegistry.h"

namespace kav {

// The mining facility's scripts; each settles the facility to the call's time first (CryptoFacility.h).
// "checkCryptoStatus": {"status", "cryptoInfo", "remainingTimeToCollect", "nextUpgradeCost", "production"}.
// "upgradeCryptoFacility": pays the next upgrade (cash, a shortfall in gems) and raises the level:
//   {"status", "cryptoInfo", "production", "nextUpgradeCost", "dailyIncome"}; "maxLevel" or "notEnoughResources"
//   change nothing.
// "convertCrypto": sells all the mined ether at the price of now: {"status", "cryptoInfo", "cashAdded"};
//   "nothingToSell" while it is worth less than 1 cash.
void addCryptoScripts(ScriptRegistry& registry);

}  // namespace kav
