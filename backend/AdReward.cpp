#include "backend/AdReward.h"

#include "backend/StoryRecord.h"
#include "backend/Wallet.h"

namespace kav {
namespace {

constexpr std::int64_t kDayMs = 24 * 3600 * 1000;
constexpr std::int64_t kNoDay = -1;

std::int64_t dayOf(std::int64_t nowMs) { return nowMs / kDayMs; }

}  // namespace

bool adRewardAvailable(const Json& record, std::int64_t nowMs) {
    const Json* server = findMember(record, "server");
    return (server ? integerMember(*server, "adRewardDay", kNoDay) : kNoDay) != dayOf(nowMs);
}

ScriptResult rewardPlayerViaRV(ScriptCall& call) {
    Json& record = call.player.record;
    if (!adRewardAvailable(record, call.nowMs)) return Json{{"status", "alreadyRewarded"}};
    record["server"]["adRewardDay"] = dayOf(call.nowMs);
    record["dailyAdReward"] = 0;
    earn(record, "GM", kAdRewardDiamonds);
    return Json{{"status", "succeeded"}, {"rewardValue", kAdRewardDiamonds}};
}

}  // namespace kav
