/*
 * Sells and upgrades properties for cash and pays their income at most once per UTC day. Both
 * scripts look the title up in the table, go through the refusals, take the price and only then
 * write the holding, through one helper that also recomputes the total. The daily payout reads
 * that stored total, marks the day as paid, credits the cash, moves the goal and offers an ad
 * bonus. Scripts and payout share the record's "realEstateInfo" and the day mark in "server".
 */
#include "backend/RealEstateScripts.h"

#include <string>

#include "backend/AdReward.h"
#include "backend/DailyIncome.h"
#include "backend/LoyaltyCalendar.h"
#include "backend/PlayerGoals.h"
#include "backend/StoryRecord.h"
#include "backend/Wallet.h"

namespace kav {
namespace {

constexpr const char* kGoal = "realEstate";

// Replaces a missing or wrongly typed "realEstateInfo" or "assets" with an empty object, so
// callers can index into the result.
Json& estateOf(Json& record) {
    Json& estate = record["realEstateInfo"];
    if (!estate.is_object()) estate = Json::object();
    if (!estate.contains("assets") || !estate["assets"].is_object()) estate["assets"] = Json::object();
    return estate;
}

// Each script works on the table's entry for the title sent.
std::expected<const RealEstateProperty*, std::string> namedProperty(const ScriptCall& call, const char* script) {
    const auto& table = realEstateTable();
    if (!table) return std::unexpected(table.error());
    const std::string title = call.argument.is_object() ? textMember(call.argument, "title") : "";
    const RealEstateProperty* property = table->find(title);
    if (!property) return std::unexpected(std::string(script) + ": \"" + title + "\" is no property of the table");
    return property;
}

// Writes the holding whole and then sums all holdings afresh, so an upgrade replaces the old
// revenue in the total instead of adding to it.
void setAsset(Json& record, const RealEstateProperty& property, std::int32_t level) {
    Json& estate = estateOf(record);
    estate["assets"][property.title] = {
        {"level", level}, {"type", property.type}, {"dailyRevenue", estateDailyRevenue(level, property.revenue)}};
    std::int64_t total = 0;
    for (const auto& [title, asset] : estate["assets"].items()) total += integerMember(asset, "dailyRevenue");
    estate["totalDailyRevenue"] = total;
    refreshDailyIncome(record);
}

Json succeeded(const Json& record) {
    return {{"status", "succeeded"},
            {"dailyIncome", std::to_string(integerMember(record, "dailyIncome"))},
            {"realEstateInfo", record["realEstateInfo"]}};
}

ScriptResult purchaseRealEstate(ScriptCall& call) {
    const auto property = namedProperty(call, "purchaseRealEstate");
    if (!property) return std::unexpected(property.error());
    Json& record = call.player.record;
    if (integerMember(record, "level", 1) < (*property)->requiredLevel) return Json{{"status", "levelTooLow"}};
    if (estateOf(record)["assets"].contains((*property)->title)) return Json{{"status", "alreadyOwned"}};
    // Payment is the last check: once it succeeds, nothing below can refuse the purchase.
    if (!payCash(record, (*property)->cost, call.nowMs)) return Json{{"status", "notEnoughResources"}};
    // Bought today, it first pays tomorrow.
    Json& server = record["server"];
    // Set only when there is no mark yet; a later purchase keeps the existing day, so income still
    // due for other properties is not lost.
    if (!server.contains("estateIncomeDay")) server["estateIncomeDay"] = utcDay(call.nowMs);
    setAsset(record, **property, 1);
    return succeeded(record);
}

ScriptResult upgradeRealEstate(ScriptCall& call) {
    const auto property = namedProperty(call, "upgradeRealEstate");
    if (!property) return std::unexpected(property.error());
    Json& record = call.player.record;
    const Json* asset = findMember(estateOf(record)["assets"], (*property)->title);
    if (!asset) return Json{{"status", "notOwned"}};
    const auto level = static_cast<std::int32_t>(integerMember(*asset, "level", 1));
    if (level >= (*property)->maxLevel) return Json{{"status", "maxLevel"}};
    // The price is that of the level being reached: going from level 1 to 2 with a base cost of
    // 1000 takes 1200.
    if (!payCash(record, estateUpgradeCost(level + 1, (*property)->cost), call.nowMs))
        return Json{{"status", "notEnoughResources"}};
    setAsset(record, **property, level + 1);
    return succeeded(record);
}

}  // namespace

void addRealEstateScripts(ScriptRegistry& registry) {
    registry.add("purchaseRealEstate", purchaseRealEstate);
    registry.add("upgradeRealEstate", upgradeRealEstate);
}

// Works on a copy, so the 0 shown here leaves the stored total intact for the next payout.
Json unpaidRealEstateInfo(const Json& record) {
    const Json* kept = findMember(record, "realEstateInfo");
    Json estate = kept && kept->is_object() ? *kept : Json::object();
    estate["totalDailyRevenue"] = 0;
    estate["goalAchievedInfo"] = "";
    return estate;
}

std::optional<Json> payRealEstateIncome(Json& record, std::int64_t nowMs) {
    const Json* kept = findMember(record, "realEstateInfo");
    if (!kept || !kept->is_object()) return std::nullopt;
    const std::int64_t income = integerMember(*kept, "totalDailyRevenue");
    const std::int64_t today = utcDay(nowMs);
    Json& server = record["server"];
    // A missing day mark counts as today and pays nothing. However many days have passed, one day
    // is paid: with the mark at day 100 and today 103, the income is credited once and the mark
    // moves to 103.
    if (income <= 0 || integerMember(server, "estateIncomeDay", today) >= today) return std::nullopt;
    server["estateIncomeDay"] = today;
    earn(record, "CS", income);
    Json shown = *kept;
    const auto& goals = goalTable();
    // Without a goal table the income is still paid; only the goal stays untouched.
    shown["goalAchievedInfo"] = goals && advanceGoal(record, *goals, kGoal, income) ? kGoal : "";
    std::vector<std::int64_t> incomes;
    // The ad bonus is offered on one amount per property, not on the total.
    if (const Json* assets = findMember(shown, "assets"); assets && assets->is_object())
        for (const auto& [title, asset] : assets->items()) incomes.push_back(integerMember(asset, "dailyRevenue"));
    offerAdBonus(record, AdBonusKind::RealEstateIncome, std::move(incomes));
    return shown;
}

}  // namespace kav
