#pragma once

#include <cstdint>
#include <optional>

#include "backend/RealEstateTable.h"
#include "backend/ScriptRegistry.h"

namespace kav {

// The player's properties, kept in the record's "realEstateInfo": "assets" (title -> {"level", "type",
// "dailyRevenue"}), "totalDailyRevenue" (what the properties earn in a day) and "goalAchievedInfo". The day's first
// "getPlayer" pays a day of that income ("server"."estateIncomeDay": the UTC day last paid; a property bought today
// first pays tomorrow).

// "purchaseRealEstate" {"title"} and "upgradeRealEstate" {"title"}: the table's price, never the client's, taken
// from the cash and a shortfall in gems as the game's spending gate does; {"status": "succeeded", "dailyIncome" (as
// text), "realEstateInfo"}. Refusals take nothing: "levelTooLow", "alreadyOwned", "notOwned", "maxLevel",
// "notEnoughResources". A title the table does not hold is a script error.
void addRealEstateScripts(ScriptRegistry& registry);

// Credits a day of the properties' income when the record holds some and today was not paid yet, moving the
// "realEstate" goal. Answers the "realEstateInfo" the player result shows it with: "totalDailyRevenue" is what
// was paid, "goalAchievedInfo" "realEstate" when that reached the goal. nullopt when nothing was paid.
std::optional<Json> payRealEstateIncome(Json& record, std::int64_t nowMs);

// The player result's "realEstateInfo" on a day already paid: the holdings, with no income to show.
Json unpaidRealEstateInfo(const Json& record);

}  // namespace kav
