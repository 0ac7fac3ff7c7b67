#pragma once

#include <cstdint>
#include <string_view>

#include "platform/data/Json.h"

namespace kav {

// The player's virtual currencies in the record's "virtualCurrency": "CS" cash, "GM" gems and "TK"
// tickets. Tickets recharge on the server's clock, one every kTicketRechargeSeconds up to kTicketsMax;
// "server"."ticketsRechargeFrom" holds when the running recharge began.
inline constexpr std::int64_t kTicketsMax = 3;
inline constexpr std::int64_t kTicketRechargeSeconds = 10800;

bool isCurrency(std::string_view currency);
std::int64_t balance(const Json& record, std::string_view currency);

// Adds the tickets recharged up to `nowMs`, so every later read sees the balance of that moment.
void settleTickets(Json& record, std::int64_t nowMs);
// Seconds until the next ticket of a settled record; 0 while the tickets are full.
std::int64_t secondsToRecharge(const Json& record, std::int64_t nowMs);
// {"TK": {"SecondsToRecharge", "RechargeMax"}}
Json rechargeTimes(const Json& record, std::int64_t nowMs);

// Takes `amount` (already checked against the balance) from a settled record. Spending from full
// tickets starts the recharge.
void spend(Json& record, std::string_view currency, std::int64_t amount, std::int64_t nowMs);
// Pays a cash price the way the game's spending gate does: from the cash, and a shortfall with the gems that buy
// it at the player's rate (cashPerGem), the change going to the cash. False, and nothing taken, when the gems do
// not cover it.
bool payCash(Json& record, std::int64_t price, std::int64_t nowMs);
// Cash one gem buys: the whole part of max(level x 6.5, "dailyIncome" x 0.0015), at least 1.
std::int64_t cashPerGem(const Json& record);
// Adds a reward of `amount` (0 or more) to a settled record; tickets may go above kTicketsMax.
void earn(Json& record, std::string_view currency, std::int64_t amount);

}  // namespace kav
