/*
 * Forwards to the GameManager it points at and keeps no balance of its own, so a read takes the
 * current record. The methods are const even where they change the game, which has to outlive the
 * wallet.
 */
#include "core/Wallet.h"

#include <utility>

#include "core/GameManager.h"

namespace kav {
namespace {

constexpr int kShopFromItsStart = 0;

}  // namespace

std::int64_t Wallet::cash() const { return game_->currentPlayer.cash; }

std::int32_t Wallet::gems() const { return game_->currentPlayer.gems; }

std::int64_t Wallet::dailyIncome() const { return game_->currentPlayer.dailyIncome; }

void Wallet::change(ResourceType type, std::int64_t amount) const { game_->consumeResources(type, amount); }

void Wallet::keepTransaction(VirtualCurrencyTransaction transaction) const {
    game_->addOrUpdateFlag(VIRTUAL_CURRENCY_TRANSACTION, std::move(transaction));
}

void Wallet::goToStore() const { game_->goToStore(kShopFromItsStart); }

}  // namespace kav
