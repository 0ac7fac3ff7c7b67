#include "moneygames/GatePayment.h"

#include <string>

#include "core/GameManager.h"
#include "core/MissingResourcesOffer.h"
#include "platform/shell/Runtime.h"

namespace kav {
namespace {

constexpr bool kTakeNow = true;

// The payment as analytics counts it: one spending per currency, named after the item and its kind.
void reportSpending(Analytics& analytics, std::string_view currency, std::int64_t amount, std::string_view item,
                    std::string_view type) {
    const std::string source = item == type ? std::string(item) : std::string(type) + "_" + std::string(item);
    analytics.currencyAccrual(currency, amount, source, CurrencyFlow::Spent);
}

}  // namespace

ValueRoutine<std::optional<GatePayment>> GatePayment::pay(GameManager& game, std::int64_t cost) {
    const std::int64_t cashBefore = game.currentPlayer.cash;
    const std::int64_t gemsBefore = game.currentPlayer.gems;
    game.deleteFlag(VIRTUAL_CURRENCY_TRANSACTION);
    co_await game.showMissingResources(cost, 0, kTakeNow, kTakeNow);
    if (!game.missingResourcesManager->success) co_return std::nullopt;
    co_return GatePayment{cost, cashBefore - game.currentPlayer.cash, gemsBefore - game.currentPlayer.gems};
}

void GatePayment::giveBack(GameManager& game) const {
    if (cashTaken != 0) game.consumeResources(ResourceType::CASH, cashTaken);
    if (gemsTaken != 0) game.consumeResources(ResourceType::GEMS, gemsTaken);
    game.deleteFlag(VIRTUAL_CURRENCY_TRANSACTION);
}

VirtualCurrencyTransaction GatePayment::report(GameManager& game, std::string_view item, std::string_view type) const {
    Analytics& analytics = game.runtime().analytics();
    const VirtualCurrencyTransaction* kept = game.getFlagData(VIRTUAL_CURRENCY_TRANSACTION);
    if (kept == nullptr) {
        reportSpending(analytics, "cash", price, item, type);
        return {};
    }
    VirtualCurrencyTransaction transaction = *kept;
    game.deleteFlag(VIRTUAL_CURRENCY_TRANSACTION);
    if (transaction.size() > 1) {
        for (const auto& [currency, amount] : transaction) reportSpending(analytics, currency, amount, item, type);
    } else if (auto diamonds = transaction.find("diamonds"); diamonds != transaction.end()) {
        reportSpending(analytics, "diamonds", diamonds->second, item, type);
    }
    return transaction;
}

}  // namespace kav
