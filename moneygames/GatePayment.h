#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "core/Wallet.h"
#include "platform/sched/Routine.h"

namespace kav {

class GameManager;

// What a money game's paid action took from the player's record through the spending gate, kept until the
// backend has answered the action. A paid action runs, in this order:
//
//   std::optional<GatePayment> paid = co_await GatePayment::pay(game, cost);
//   if (!paid) co_return;                                   // the player closed the offer: nothing was taken
//   sendMoneyGameScript(game, "upgradeCryptoFacility", std::nullopt,
//                       {.succeeded = [..](const Json& map) { ...; paid->report(game, "mining", "mining"); },
//                        .payment = *paid});                // given back when the script fails or refuses
//
// The backend takes the price itself when the action succeeds; the record shows the spending at once.
struct GatePayment {
    // The spending gate for `cost` cash, no tickets, taking the cash (and the gems of a bought shortfall) now.
    // The cost stays 64-bit through the gate. nullopt when the player did not pay.
    static ValueRoutine<std::optional<GatePayment>> pay(GameManager& game, std::int64_t cost);

    // The action did not happen: what the gate took goes back into the record and the top bar.
    void giveBack(GameManager& game) const;

    // The payment analytics of an action that happened: the gems and cash of a bought shortfall (the flag
    // "virtualCurrencyTransaction", read and deleted here), else the price in cash. Returns what the flag held,
    // empty when it was absent.
    VirtualCurrencyTransaction report(GameManager& game, std::string_view item, std::string_view type) const;

    std::int64_t price = 0;
    std::int64_t cashTaken = 0;
    std::int64_t gemsTaken = 0;
};

}  // namespace kav
