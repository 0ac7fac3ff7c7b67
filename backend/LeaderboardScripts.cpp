/*
 * Answers the social-points ranking and another player's public profile, reading from the player
 * store without changing any record. Both ranking scripts differ only in the rows they request and
 * share one function that shapes the answer. Lists go out as JSON text inside the JSON answer, so
 * the receiver has to parse them a second time.
 */
#include "backend/LeaderboardScripts.h"

#include <string>

#include "backend/CardTable.h"
#include "backend/StoryRecord.h"

namespace kav {
namespace {

constexpr std::int64_t kNeighbourRadius = 5;
constexpr std::int64_t kTopCount = 50;

// The ranking as the game reads it: a JSON text of entries in rank order.
ScriptResult leaderboard(const Stored<std::vector<RankedRow>>& rows) {
    // A failed read becomes a script error, while a ranking without rows is a normal answer
    // holding an empty array.
    if (!rows) return std::unexpected("the ranking could not be read: " + rows.error());
    Json entries = Json::array();
    for (const RankedRow& row : *rows)
        entries.push_back({{"PlayFabId", row.playFabId},
                           {"DisplayName", row.displayName},
                           {"StatValue", row.socialPoints},
                           {"Position", row.position}});
    return Json{{"Leaderboard", dumpJson(entries)}};
}

ScriptResult getNeighbourPlayersBySocialPoints(ScriptCall& call) {
    return leaderboard(call.store.aroundBySocialPoints(call.player.playFabId, kNeighbourRadius));
}

ScriptResult getTopPlayersBySocialPoints(ScriptCall& call) {
    return leaderboard(call.store.topBySocialPoints(kTopCount));
}

// What anyone may see of a player: the cards owned and the gender chosen; nothing of the account.
ScriptResult getOtherProfile(ScriptCall& call) {
    const std::string id = textMember(call.argument, "otherPlayfabId");
    // Bad input gets an ordinary answer with status "failed"; the script error is kept for a store
    // that could not be read.
    if (id.empty()) return Json{{"status", "failed"}, {"error", "no player named"}};
    auto other = call.store.find(id);
    if (!other) return std::unexpected("getOtherProfile: " + other.error());
    // The result has two layers: the outer one tells whether the read worked, this inner one
    // whether the player exists.
    if (!*other) return Json{{"status", "failed"}, {"error", "there is no such player"}};
    const Json& record = (*other)->record;
    // The members are picked one by one, so a new field in the record stays private until it is
    // added here.
    return Json{{"status", "succeeded"},
                {"otherCards", dumpJson(ownedCards(record))},
                {"allCards", dumpJson(call.cards.byName())},
                {"playerGender", textMember(record, "playerSex")}};
}

}  // namespace

void addLeaderboardScripts(ScriptRegistry& registry) {
    registry.add("getNeighbourPlayersBySocialPoints", getNeighbourPlayersBySocialPoints);
    registry.add("getTopPlayersBySocialPoints", getTopPlayersBySocialPoints);
    registry.add("getOtherProfile", getOtherProfile);
}

}  // namespace kav
