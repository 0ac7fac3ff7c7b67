#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "core/FlagKey.h"
#include "core/ResourceType.h"

namespace kav {

class GameManager;

// What a purchase of missing resources used, left as the generic flag "virtualCurrencyTransaction" for the
// caller's payment event: "diamonds" the gems paid and, when cash was short and the player held some, "cash"
// the player's whole balance.
using VirtualCurrencyTransaction = std::map<std::string, std::int32_t>;
// What the spending gate took, for the purchase that follows.
inline constexpr FlagKey<VirtualCurrencyTransaction> VIRTUAL_CURRENCY_TRANSACTION{"virtualCurrencyTransaction"};

// The player's balances and what may change them, as the spending gate's popup sees the game manager: it reads
// what the player holds, spends it, leaves what it took for the purchase that follows, and sends a player who is
// short of gems to the shop.
class Wallet {
public:
    explicit Wallet(GameManager& game) : game_(&game) {}

    std::int64_t cash() const;
    std::int32_t gems() const;
    // The player's daily income, which sets the gem price of cash.
    std::int64_t dailyIncome() const;

    // A spending (negative) or a gain: the record changes now, the top bar counts to it.
    void change(ResourceType type, std::int64_t amount) const;
    void keepTransaction(VirtualCurrencyTransaction transaction) const;
    // The shop, where gems are sold.
    void goToStore() const;

private:
    GameManager* game_;
};

}  // namespace kav
