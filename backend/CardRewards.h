#pragma once

#include <cstdint>

#include "backend/CardTable.h"
#include "platform/data/Json.h"

namespace kav {

// Which card a reward brings. The onboarding brings the table's first card; the n-th reward of a kind (the player's
// n-th finished chapter over every story, n-th free chest, the n-th week's loyalty card) brings card n of the table,
// and after the last card the table starts again at its first.
const Json& onboardingCard(const CardTable& cards);
const Json& tableCard(const CardTable& cards, std::int64_t n);

// Gives the record one copy of `card` ("server"."myCards"), adds its social points and sets the level they give.
// Answers the card reward object the game reads: {"cardInfo", "socialPointsReward"}, and when the level rose also
// "levelup", "unlockedCardList" (the table's cards the new levels open: name to {"type", "subType"}) and
// "levelupData" (the pack offers the new level opens).
Json rewardCard(Json& record, const Json& card, const CardTable& cards);

}  // namespace kav
