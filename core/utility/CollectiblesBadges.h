#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "core/utility/StoredJson.h"
#include "platform/data/Json.h"
#include "platform/data/Preferences.h"
#include "core/player/CardInfo.h"

namespace kav::Utility {

// Badges of newly received cards on the collectibles screens, kept under "collectiblesBadges": for each group
// (the card kind with "s": "Goods", "Valuables", "Estates", "Vehicles"), the cards received by item name since
// the group was last viewed. The key is absent when there are no badges.
inline constexpr const char* COLLECTIBLES_BADGES = "collectiblesBadges";
using CollectiblesBadges = std::map<std::string, Counts>;

CollectiblesBadges readCollectiblesBadges(const Preferences& preferences);

// Each of these stores the badges and then calls `refreshFooter`, which redraws the footer's badges.

void addCardToCollectiblesBadge(Preferences& preferences, const CardInfo& card,
                                const std::function<void()>& refreshFooter);
// `cards` maps item names to objects holding the card's "type". An entry without a text "type" is logged and
// left out; the others still count.
void addCardsToCollectiblesBadge(Preferences& preferences, const Json& cards,
                                 const std::function<void()>& refreshFooter);
// Clears the group of `type`, in any letter case ("goods" clears "Goods").
void removeCollectiblesBadge(Preferences& preferences, std::string_view type,
                             const std::function<void()>& refreshFooter);

}  // namespace kav::Utility
