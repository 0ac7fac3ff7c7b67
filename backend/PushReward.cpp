/*
 * Turns a long gap between visits into one pending gem reward in the player's "server" object,
 * which a later script call pays out and clears.
 */
#include "backend/PushReward.h"

#include "backend/StoryRecord.h"
#include "backend/Wallet.h"

namespace kav {
namespace {

constexpr std::int64_t kAbsenceMs = 24 * 3600 * 1000;

}  // namespace

void noteVisit(Json& record, std::int64_t nowMs) {
    Json& server = record["server"];
    // A first visit has no "lastVisit" and falls back to now, so the gap is 0 and no reward is
    // set.
    const std::int64_t last = integerMember(server, "lastVisit", nowMs);
    if (nowMs - last >= kAbsenceMs) server["pushReward"] = kPushRewardGems;
    server["lastVisit"] = nowMs;
}

ScriptResult rewardPlayerViaPushNotification(ScriptCall& call) {
    Json& record = call.player.record;
    const std::int64_t gems = integerMember(record["server"], "pushReward");
    if (gems <= 0) return Json{{"status", "nothingToReward"}};
    record["server"].erase("pushReward");
    earn(record, "GM", gems);
    return Json{{"status", "succeeded"}, {"rewardValue", gems}};
}

}  // namespace kav
