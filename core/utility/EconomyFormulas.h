#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/player/CardInfo.h"
#include "core/player/CardInfoGroup.h"
#include "core/player/MyCardInfo.h"

namespace kav::Utility {

// Numbers the client works out itself. The backend stays the authority on every balance; these are only shown,
// compared or sent as arguments.

// Social points at which `level` is completed; level L spans levelBoundaries(L - 1) to levelBoundaries(L), and
// levelBoundaries(0) is 0.
std::int64_t levelBoundaries(std::int32_t level);
// The smallest level L of at least 1 with socialPoints < levelBoundaries(L).
std::int32_t socialPointsToLevel(std::int64_t socialPoints);
// Counts the levels whose costs (initialReduction, then growing by incrementalReduction per level) fit in the points
// past initialSocialPoints + initialReduction. nullopt when the costs stop falling due and the count would not end.
std::optional<std::int32_t> searchForTheExactLevelByThreshold(std::int64_t socialPoints,
                                                              std::int64_t initialSocialPoints,
                                                              std::int64_t initialReduction,
                                                              std::int64_t incrementalReduction,
                                                              std::int32_t initialLevel);

// Exchange between gems and cash at the player's rate: max(level x 6.5, dailyIncome x 0.0015) cash a gem.
std::int32_t convertDiamondsToCash(std::int32_t gems, std::int32_t level, std::int64_t dailyIncome);
// The gems that buy `cash`, rounded up.
std::int32_t convertCashToDiamonds(std::int32_t level, std::int64_t cash, std::int64_t dailyIncome);
// Four gems a ticket; gems that make no whole ticket are dropped.
std::int32_t convertDiamondsToTicket(std::int32_t gems);
std::int32_t convertTicketToDiamonds(std::int32_t tickets);

// initialCost x 1.2^(level - 1), in single precision, cut to a whole number.
std::int64_t realEstateUpgradeCost(std::int32_t level, std::int32_t initialCost);
// initialRevenue x (1 + 1.1 + ... + 1.1^(level - 1)), in single precision, cut to a whole number.
std::int64_t realEstateDailyRevenue(std::int32_t level, std::int32_t initialRevenue);

std::int32_t instantTradingBidAmountByLevel(std::int32_t level);
// 0 (rarest) to 3 by the copies in circulation: below 6, below 20, below 50, the rest.
std::int32_t cardRarityByMaxNumber(std::int32_t maxNumber);

// Another player's owned cards present in `allCards`, under "goods", "experiences" and "donations" by their type,
// each list by socialPoint x copies, highest first, ties in the order of `myCards`. Empty lists are left out.
std::map<std::string, std::vector<CardInfoGroup>> getsortedCardsBySP(const std::map<std::string, CardInfo>& allCards,
                                                                     const std::map<std::string, MyCardInfo>& myCards);

}  // namespace kav::Utility
