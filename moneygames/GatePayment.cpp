/*
 * Measures what the spending gate took by comparing the player's cash and gems before and after
 * it, and later either returns those amounts or reports the payment. The flag
 * VIRTUAL_CURRENCY_TRANSACTION links the steps: pay clears it before the gate opens, and giveBack
 * or report clears it at the end.
 */
#include "moneygames/GatePayment.h"

#include <string>

#include "core/EventManager.h"
#include "core/GameManager.h"
#include "core/MissingResourcesOffer.h"
#include "platform/shell/Runtime.h"

namespace kav {
namespace {

constexpr bool kTakeNow = true;

}  // namespace

ValueRoutine<std::optional<GatePayment>> GatePayment::pay(GameManager& game, std::int64_t cost) {
    const std::int64_t cashBefore = game.currentPlayer.cash;
    const std::int64_t gemsBefore = game.currentPlayer.gems;
    // Clears what an earlier payment may have left, so that report does not log it as part of this
    // one.
    game.deleteFlag(VIRTUAL_CURRENCY_TRANSACTION);
    co_await game.showMissingResources(cost, 0, kTakeNow, kTakeNow);
    if (!game.missingResourcesManager->success) co_return std::nullopt;
    // The values follow the order of the struct's members. Going from 500 cash to 200 with the
    // gems unchanged gives cashTaken 300 and gemsTaken 0.
    co_return GatePayment{cost, cashBefore - game.currentPlayer.cash, gemsBefore - game.currentPlayer.gems};
}

void GatePayment::giveBack(GameManager& game) const {
    if (cashTaken != 0) game.consumeResources(ResourceType::CASH, cashTaken);
    if (gemsTaken != 0) game.consumeResources(ResourceType::GEMS, gemsTaken);
    game.deleteFlag(VIRTUAL_CURRENCY_TRANSACTION);
}

VirtualCurrencyTransaction GatePayment::report(GameManager& game, std::string_view item, std::string_view type) const {
    Runtime& runtime = game.runtime();
    const std::string itemId(item);
    const VirtualCurrencyTransaction* kept = game.getFlagData(VIRTUAL_CURRENCY_TRANSACTION);
    if (kept == nullptr) {
        EventManager::virtualCurrencyPaimentEvent(runtime, itemId, type, 1, "cash", price);
        return {};
    }
    // Copied before the flag is deleted, because kept points at the flag's own data.
    VirtualCurrencyTransaction transaction = *kept;
    game.deleteFlag(VIRTUAL_CURRENCY_TRANSACTION);
    // Several entries are logged together as one payment, and a lone "diamonds" entry under its
    // own currency; any other content logs nothing here but is still returned.
    if (transaction.size() > 1) {
        EventManager::virtualCurrencyPaimentEvent(runtime, itemId, type, 1, transaction);
    } else if (auto diamonds = transaction.find("diamonds"); diamonds != transaction.end()) {
        EventManager::virtualCurrencyPaimentEvent(runtime, itemId, type, 1, "diamonds", diamonds->second);
    }
    return transaction;
}

}  // namespace kav
