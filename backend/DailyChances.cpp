#include "backend/DailyChances.h"

#include <string>

#include "backend/LoyaltyCalendar.h"
#include "backend/StoryRecord.h"
#include "backend/UpliftRewards.h"

namespace kav {
namespace {

struct Game {
    const char* record;  // the player record's member
    const char* count;   // its count of games started today
};

constexpr Game kUplift{"upliftInfo", "dailyUpliftSessionCount"};
constexpr Game kTrading{"instantTradingInfo", "dailyTradingSessionCount"};

const Json kFailed = {{"status", "failed"}};

Json counted(const Game& game, std::int64_t count) {
    return {{"status", "succeeded"}, {game.count, std::to_string(count)}};
}

// One of the day's word games is used, and is the one a win is rewarded for; none is left once the day's games
// are played.
ScriptResult upliftBidding(ScriptCall& call) {
    Json& info = call.player.record[kUplift.record];
    const std::int64_t played = integerMember(info, kUplift.count);
    if (played >= kDailyGames) return kFailed;
    info[kUplift.count] = played + 1;
    openUpliftGame(call.player.record);
    return counted(kUplift, played + 1);
}

// A watched video gives back one game of the day, once a day.
ScriptResult addOneDailyChanceViaRV(ScriptCall& call) {
    const Json* type = findMember(call.argument, "type");
    const std::string kind = type != nullptr && type->is_string() ? type->get<std::string>() : "";
    const Game* game = kind == "uplift" ? &kUplift : kind == "trading" ? &kTrading : nullptr;
    if (game == nullptr) return kFailed;
    Json& info = call.player.record[game->record];
    const Json* chance = findMember(info, "adChance");
    if (chance == nullptr || !chance->is_boolean() || !chance->get<bool>()) return kFailed;
    info["adChance"] = false;
    const std::int64_t played = integerMember(info, game->count);
    const std::int64_t left = played > 0 ? played - 1 : 0;
    info[game->count] = left;
    return counted(*game, left);
}

}  // namespace

void settleDailyChances(Json& record, std::int64_t nowMs) {
    Json& server = record["server"];
    const std::int64_t today = utcDay(nowMs);
    if (server.contains("chancesDay") && integerMember(server, "chancesDay") >= today) return;
    server["chancesDay"] = today;
    for (const Game& game : {kUplift, kTrading}) {
        if (!record.contains(game.record)) continue;
        record[game.record][game.count] = 0;
        record[game.record]["adChance"] = true;
    }
}

void addDailyChanceScripts(ScriptRegistry& registry) {
    registry.add("upliftBidding", upliftBidding);
    registry.add("addOneDailyChanceViaRV", addOneDailyChanceViaRV);
}

}  // namespace kav
