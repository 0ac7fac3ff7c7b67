#include "backend/CryptoScripts.h"

#include <string>

#include "backend/AdReward.h"
#include "backend/CryptoFacility.h"
#include "backend/DailyIncome.h"
#include "backend/PlayerGoals.h"
#include "backend/StoryRecord.h"
#include "backend/Wallet.h"

namespace kav {
namespace {

// The facility as every answer carries it, the call's time settled first; the game reads its numbers as texts.
Json facilityAnswer(ScriptCall& call) {
    Json& record = call.player.record;
    settleMining(record, call.nowMs);
    const int level = facilityLevel(record);
    return {{"status", "succeeded"},
            {"cryptoInfo", record["cryptoInfo"]},
            {"production", std::to_string(facilityProduction(level))},
            {"nextUpgradeCost", std::to_string(facilityUpgradeCost(level))}};
}

ScriptResult checkCryptoStatus(ScriptCall& call) {
    Json answer = facilityAnswer(call);
    answer["remainingTimeToCollect"] = std::to_string(secondsToCollect(call.player.record, call.nowMs));
    return answer;
}

// The price is the server's own: whatever the client took from its balances is not read.
ScriptResult upgradeCryptoFacility(ScriptCall& call) {
    Json& record = call.player.record;
    settleMining(record, call.nowMs);
    const int level = facilityLevel(record);
    if (level >= kMaxFacilityLevel) return Json{{"status", "maxLevel"}};
    if (!payCash(record, facilityUpgradeCost(level), call.nowMs)) return Json{{"status", "notEnoughResources"}};
    record["cryptoInfo"]["facilityLevel"] = level + 1;
    refreshDailyIncome(record);
    Json answer = facilityAnswer(call);
    answer["dailyIncome"] = std::to_string(integerMember(record, "dailyIncome"));
    return answer;
}

ScriptResult convertCrypto(ScriptCall& call) {
    Json& record = call.player.record;
    settleMining(record, call.nowMs);
    Json& info = record["cryptoInfo"];
    // In single precision, as the game works out the sell value it shows, so both say the same amount.
    const auto amount = static_cast<float>(readNumber(info["cryptoAmount"]).value_or(0.0));
    const auto price = static_cast<float>(integerMember(info, "etherumPrice"));
    const auto cash = static_cast<std::int64_t>(amount * price);
    if (cash < 1) return Json{{"status", "nothingToSell"}};
    info["cryptoAmount"] = 0.0;
    earn(record, "CS", cash);
    Json answer = {{"status", "succeeded"}, {"cryptoInfo", info}, {"cashAdded", std::to_string(cash)}};
    if (const auto& goals = goalTable(); goals && advanceGoal(record, *goals, "mining", cash))
        answer["goalAchievedInfo"] = "mining";
    offerAdBonus(record, AdBonusKind::CryptoConversion, {cash});
    return answer;
}

}  // namespace

void addCryptoScripts(ScriptRegistry& registry) {
    registry.add("checkCryptoStatus", checkCryptoStatus);
    registry.add("upgradeCryptoFacility", upgradeCryptoFacility);
    registry.add("convertCrypto", convertCrypto);
}

}  // namespace kav
