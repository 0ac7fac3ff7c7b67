/*
 * Opens the free chest by checking its ready time, moving its state on and crediting the rewards
 * to the caller's record.
 */
#include "backend/FreeChest.h"

#include <string>

#include "backend/CardRewards.h"
#include "backend/StoryRecord.h"
#include "backend/Wallet.h"

namespace kav {
namespace {

constexpr std::int64_t kChestCash = 300;
constexpr std::int64_t kChestGems = 2;
constexpr std::int64_t kChestTickets = 1;
constexpr std::int64_t kChestPeriodMs = kFreeChestHours * 3600 * 1000;

}  // namespace

ScriptResult getChestReward(ScriptCall& call) {
    Json& record = call.player.record;
    Json& server = record["server"];
    const std::int64_t readyAt = integerMember(server, "chestReadyAt");
    // Refuses before any write, so an early call leaves the chest's state alone. The wait is
    // rounded up: 1500 ms reads as 2 s.
    if (call.nowMs < readyAt)
        return std::unexpected("getChestReward: the chest opens again in " +
                               std::to_string((readyAt - call.nowMs + 999) / 1000) + " s");
    const std::int64_t opened = integerMember(server, "chestsOpened") + 1;
    server["chestsOpened"] = opened;
    // Counts from this opening, not from when the chest became ready, so waiting longer does not
    // save up several chests.
    server["chestReadyAt"] = call.nowMs + kChestPeriodMs;
    earn(record, "CS", kChestCash);
    earn(record, "GM", kChestGems);
    earn(record, "TK", kChestTickets);
    const Json card = rewardCard(record, tableCard(call.cards, opened), call.cards);
    // The next time goes out as a duration, 4 x 3600 x 1000 = 14400000 ms, not as a point in time.
    return Json{{"card", dumpJson(card)},
                {"cash", kChestCash},
                {"gems", kChestGems},
                {"tickets", kChestTickets},
                {"nextChestRewardTime", kChestPeriodMs}};
}

}  // namespace kav
