/*
 * Settles the word game's reward against a flag in the player's record that openUpliftGame() sets
 * and a successful settlement clears. Every check comes before the first change, so a failed call
 * leaves gems, cash and the flag as they were.
 */
#include "backend/UpliftRewards.h"

#include <algorithm>
#include <string>

#include "backend/StoryRecord.h"
#include "backend/Wallet.h"

namespace kav {
namespace {

constexpr const char* kOpenGame = "upliftUnrewarded";
constexpr std::int64_t kHelpGems = 3;  // the one-letter help; the all-letters help costs two of them
constexpr std::int64_t kMostMisses = 2;
constexpr std::int64_t kMisses = 3;

ScriptResult upliftRewards(ScriptCall& call) {
    const Json failed = {{"status", "failed"}};
    Json& record = call.player.record;
    Json& server = record["server"];
    const Json* open = findMember(server, kOpenGame);
    if (open == nullptr || !open->is_boolean() || !open->get<bool>()) return failed;
    const Json* gems = findMember(call.argument, "usedGems");
    const Json* missed = findMember(call.argument, "missNumber");
    if (gems == nullptr || missed == nullptr) return failed;
    const auto usedGems = readIntStrict(*gems);
    const auto missNumber = readIntStrict(*missed);
    // With a balance of 7, using 0, 3 or 6 gems is accepted; 4 is no multiple of 3, and 9 is more
    // than the balance.
    if (!usedGems || !missNumber || *usedGems < 0 || *usedGems % kHelpGems != 0 ||
        *usedGems > balance(record, "GM"))
        return failed;
    // Closing the game here makes a repeated call fail instead of paying twice.
    server[kOpenGame] = false;
    if (*usedGems > 0) spend(record, "GM", *usedGems, call.nowMs);
    const std::int64_t level = std::max<std::int64_t>(1, integerMember(record, "level", 1));
    // Reports outside the range are pulled in, not refused: 5 misses count as 2, so at least one
    // share is paid. At level 4 with 1 miss the cash is 250 x 4 x 2 = 2000.
    const std::int64_t misses = std::clamp<std::int64_t>(*missNumber, 0, kMostMisses);
    const std::int64_t cash = kUpliftCashPerLevel * level * (kMisses - misses);
    earn(record, "CS", cash);
    return Json{{"status", "succeeded"}, {"cashReward", std::to_string(cash)}};
}

}  // namespace

// The flag is no counter: opening twice before a settlement still gives one reward.
void openUpliftGame(Json& record) { record["server"][kOpenGame] = true; }

void addUpliftScripts(ScriptRegistry& registry) { registry.add("upliftRewards", upliftRewards); }

}  // namespace kav
