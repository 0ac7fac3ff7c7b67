#pragma once

#include <cstdint>

#include "backend/ScriptRegistry.h"
#include "backend/StoreCatalogue.h"
#include "platform/data/Json.h"

namespace kav {

// The real-money pack offers, kept in the record's server part. The starter offer ("server"."starterPack") opens
// once per player, at kStarterPackLevel, and lasts kStarterPackHours. Featured packs ("server"."featuredPack")
// open at kFeaturedPackLevel and then follow one another through the store catalogue's featured products, each
// for kFeaturedPackHours; a bought one stays until its time is up.
inline constexpr int kStarterPackLevel = 3;
inline constexpr int kFeaturedPackLevel = 4;
inline constexpr std::int64_t kStarterPackHours = 72;
inline constexpr std::int64_t kFeaturedPackHours = 48;

// A level-up from `levelBefore` to `level` asks the game for the offers it opens, in the card reward's
// "levelupData" ("unlockStarterPack", "unlockFeaturedPack").
void addOfferUnlocks(const Json& record, std::int64_t levelBefore, std::int64_t level, Json& levelupData);

// Opens the offers a player's level has earned and that no script opened yet, for the player result about to be
// answered; says which ones are new to the player.
struct OpenedOffers {
    bool starter = false;
    bool featured = false;
};
OpenedOffers openEarnedOffers(Json& record, std::int64_t nowMs, const StoreCatalogue& store);

// The player result's members: {"status", "expirationRemainingTime", "new", "starterPackInfo" / "featuredPackInfo"};
// "status" is "locked" while the offer has not opened.
Json starterPackCatalog(const Json& record, std::int64_t nowMs, bool isNew);
Json featuredPackMember(const Json& record, std::int64_t nowMs, bool isNew);

// "unlockStarterpack": opens the starter offer, once: {"status": "succeeded", "expirationRemainingTime",
// "starterPackInfo"}; after that {"status": "alreadyUnlocked"}.
ScriptResult unlockStarterpack(ScriptCall& call);
// "unlockFeaturedPack": the running featured pack ("new" false), or, once it is over, the next one ("new" true):
// {"status": "succeeded", "expirationRemainingTime", "new", "featuredPackInfo"}.
ScriptResult unlockFeaturedPack(ScriptCall& call);

}  // namespace kav
