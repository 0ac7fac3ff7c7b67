#pragma once

#include <cstdint>
#include <optional>

#include "backend/CardTable.h"
#include "platform/data/Json.h"

namespace kav {

// The loyalty calendar: one reward for each day of the month (UTC), given on the day's first "getPlayer". The days
// go in weeks: cash and gems in turn, growing, and on the seventh a card (the month's n-th week gives card n of the
// table).
//
// The UTC day of `nowMs`, counted from 1970-01-01. A new player's "server"."loyaltyDay" is the day of joining: the
// onboarding is not interrupted, and the calendar begins with the next day.
std::int64_t utcDay(std::int64_t nowMs);

// Credits today's reward when it was not given yet ("server"."loyaltyDay") and answers the player-result members
// that show it: "loyaltyReward" {type, amount, card}, "loyaltyRewardList" (one {type, amount, info} for each day of
// the month from day 1) and "loyaltyRewardDay" (today's index from 0). nullopt when today's reward was given.
std::optional<Json> grantLoyaltyReward(Json& record, std::int64_t nowMs, const CardTable& cards);

}  // namespace kav
