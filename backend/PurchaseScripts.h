#pragma once

#include "backend/ScriptRegistry.h"

namespace kav {

// "purchaseCatalogItem" {"itemId", "catalog", "orderId"}: grants the goods of an order validated for this player,
// once. {"status": "succeeded", "gemsAdded", "cashAdded", "ticketsAdded" (each only when some is given), for a
// featured pack "cardReward" (with a card) and "remainingTime" (ms to the pack's end)}, credited; for an order that
// is unknown, another player's, of another product or already granted, {"status": "refused", "reason"} and nothing.
// A first diamond or ticket pack gives double.
ScriptResult purchaseCatalogItem(ScriptCall& call);

}  // namespace kav
