/*
 * Runs an instant-trading game in two calls: the first takes the stake and notes it in the record,
 * the second pays back the stake with the profit or loss. The note under "server" is what ties
 * them together, so a settlement without a paid bid is refused and a bid can be settled once. The
 * stake comes from the player's level on the server, and the client's profit counts only within
 * limits drawn from that stake.
 */
#include "backend/InstantTradeScripts.h"

#include <algorithm>
#include <optional>
#include <string>

#include "backend/AdReward.h"
#include "backend/DailyChances.h"
#include "backend/PlayerGoals.h"
#include "backend/StoryRecord.h"
#include "backend/Wallet.h"

namespace kav {
namespace {

constexpr const char* kInfo = "instantTradingInfo";
constexpr const char* kCount = "dailyTradingSessionCount";
constexpr const char* kBid = "tradingBid";

Json status(const char* word) { return {{"status", word}}; }

// Indexing adds the member when it is absent, and anything that is not an object is replaced by a
// fresh day's state, so callers can read and write the count directly.
Json& tradingInfo(Json& record) {
    Json& info = record[kInfo];
    if (!info.is_object()) info = {{kCount, 0}, {"adChance", true}};
    return info;
}

// The client's whole number, sent as a number or as its text; nullopt for anything else.
std::optional<std::int64_t> wholeArgument(const Json& argument, const char* name) {
    const Json* value = argument.is_object() ? findMember(argument, name) : nullptr;
    return value != nullptr ? readIntLenient(*value) : std::nullopt;
}

ScriptResult instantTradeBidding(ScriptCall& call) {
    const std::string max = call.argument.is_object() ? textMember(call.argument, "max") : "";
    if (max != "1" && max != "0") return std::unexpected("instantTradeBidding: max is neither \"1\" nor \"0\"");
    Json& record = call.player.record;
    Json& info = tradingInfo(record);
    const std::int64_t played = integerMember(info, kCount);
    if (played >= kDailyGames) return status("noChanceLeft");
    // At level 8 the small stake is 500, so max "1" costs 1000.
    const std::int64_t stake = tradingStake(integerMember(record, "level", 1)) * (max == "1" ? 2 : 1);
    // Payment comes before the count goes up: a player who cannot pay keeps the run.
    if (!payCash(record, stake, call.nowMs)) return status("notEnoughCash");
    info[kCount] = played + 1;
    // A run left unsettled (the player left the panel) is forfeited: only the latest paid bid can be settled.
    record["server"][kBid] = stake;
    return Json{{"status", "succeeded"}, {kInfo, info}};
}

ScriptResult instantTrade(ScriptCall& call) {
    const auto bidAmount = wholeArgument(call.argument, "bidAmount");
    const auto claimed = wholeArgument(call.argument, "profit");
    if (!bidAmount || !claimed) return std::unexpected("instantTrade: bidAmount and profit must be whole numbers");
    Json& record = call.player.record;
    Json& server = record["server"];
    if (!server.contains(kBid)) return status("noBid");
    const std::int64_t stake = integerMember(server, kBid);
    if (*bidAmount != stake) return status("wrongStake");
    // Whole-number division: a stake of 250 gives a goal of 375.
    const std::int64_t goal = stake * 3 / 2;
    // With a stake of 500, a claim of 2000 becomes 750 and pays back 1250; a claim of -900 becomes
    // -500 and pays back 0.
    const std::int64_t profit = std::clamp(*claimed, -stake, goal);
    // Erasing the bid makes a repeated call answer "noBid" instead of paying twice.
    server.erase(kBid);
    earn(record, "CS", stake + profit);
    Json answer = {{"status", "succeeded"}, {kInfo, tradingInfo(record)}, {"goalAchievedInfo", nullptr}};
    // A loss is passed on as 0, and when the goal table could not be read the trade still settles,
    // without goal progress.
    if (const auto& goals = goalTable();
        goals && advanceGoal(record, *goals, "instantTrading", std::max<std::int64_t>(0, profit)))
        answer["goalAchievedInfo"] = "instantTrading";
    // Breaking even, a profit of 0, gets the loss kind of bonus.
    offerAdBonus(record, profit > 0 ? AdBonusKind::InstantTradingProfit : AdBonusKind::InstantTradingLoss, {profit});
    return answer;
}

}  // namespace

// Each limit belongs to the lower band: level 10 stakes 500, level 11 stakes 1000. Anything under
// 6 stakes 250.
std::int64_t tradingStake(std::int64_t level) {
    if (level < 6) return 250;
    if (level <= 10) return 500;
    if (level <= 20) return 1000;
    if (level <= 30) return 2500;
    if (level <= 40) return 5000;
    if (level <= 50) return 10000;
    if (level <= 60) return 15000;
    return 25000;
}

void addInstantTradeScripts(ScriptRegistry& registry) {
    registry.add("instantTradeBidding", instantTradeBidding);
    registry.add("instantTrade", instantTrade);
}

}  // namespace kav
