/*
 * Pays the rewards for watched videos into the player's record. offerAdBonus first puts a bonus on
 * offer in the record, under the number of its kind; a script call naming that number has
 * popupBonus work out the value, remove the offer and pay, so one offer pays once. A call without
 * "infoType" asks for the daily shop bonus instead, which the day number in "adRewardDay" limits
 * to one a day.
 */
#include "backend/AdReward.h"

#include <string>

#include "backend/StoryRecord.h"
#include "backend/Wallet.h"

namespace kav {
namespace {

constexpr std::int64_t kDayMs = 24 * 3600 * 1000;
// Day numbers are 0 or more for times from 0 up, so this matches no day and a record without a
// reward yet counts as available.
constexpr std::int64_t kNoDay = -1;

// Days change at fixed moments, not 24 hours after a claim: 86399999 is still day 0, 86400000 is
// day 1.
std::int64_t dayOf(std::int64_t nowMs) { return nowMs / kDayMs; }

// Creates the members that are missing, so even looking up an offer can change the record.
Json& offers(Json& record) { return record["server"]["adBonuses"]; }

bool paysDiamonds(AdBonusKind kind) { return kind == AdBonusKind::ChapterEnd || kind == AdBonusKind::RewardedChoice; }

// The share of each amount a video adds (or gives back, below 0), in single precision as the game shows it.
float bonusShare(AdBonusKind kind) {
    switch (kind) {
        case AdBonusKind::InstantTradingProfit: return 0.5f;
        case AdBonusKind::InstantTradingLoss:
        case AdBonusKind::TradingLoss: return -0.5f;
        // Not the same as 0.2f: the subtraction gives about 0.20000005. For an amount of 100000000
        // that makes 20000004 where 0.2f would make 20000000.
        default: return 1.2f - 1.0f;
    }
}

std::int64_t cashBonus(AdBonusKind kind, const Json& amounts) {
    std::int64_t total = 0;
    const float share = bonusShare(kind);
    for (const Json& amount : amounts) {
        const std::int64_t a = amount.get<std::int64_t>();
        // Each amount is cut to a whole number before it is added: two profits of 5 at a share of
        // 0.5 give 2 + 2 = 4, not 5.
        total += static_cast<std::int64_t>(share * static_cast<float>(a));
    }
    // A lost bet's video gives back half of the lost stake.
    if (kind == AdBonusKind::TradingLoss && !amounts.empty()) total += amounts.front().get<std::int64_t>();
    // A lost stake of 100 gives -50 in the loop and 100 after it, so 50 in all.
    return total;
}

ScriptResult dailyShopBonus(ScriptCall& call) {
    Json& record = call.player.record;
    if (!adRewardAvailable(record, call.nowMs)) return Json{{"status", "alreadyRewarded"}};
    record["server"]["adRewardDay"] = dayOf(call.nowMs);
    record["dailyAdReward"] = 0;
    earn(record, "GM", kAdRewardDiamonds);
    return Json{{"status", "succeeded"}, {"rewardValue", kAdRewardDiamonds}};
}

ScriptResult popupBonus(Json& record, std::int64_t infoType) {
    Json& recorded = offers(record);
    const std::string key = std::to_string(infoType);
    const Json* offer = findMember(recorded, key);
    if (offer == nullptr || !offer->is_array()) return Json{{"status", "nothingToReward"}};
    const auto kind = static_cast<AdBonusKind>(infoType);
    const std::int64_t value = paysDiamonds(kind) ? offer->front().get<std::int64_t>() : cashBonus(kind, *offer);
    // Erasing destroys the array that `offer` points to, so the value has to be worked out before
    // this.
    recorded.erase(key);
    if (value > 0) earn(record, paysDiamonds(kind) ? "GM" : "CS", value);
    return Json{{"status", "succeeded"}, {"rewardValue", value}};
}

}  // namespace

void offerAdBonus(Json& record, AdBonusKind kind, std::vector<std::int64_t> amounts) {
    // A new offer of the same kind replaces one not yet claimed; offers of other kinds stay.
    offers(record)[std::to_string(static_cast<int>(kind))] = std::move(amounts);
}

bool adRewardAvailable(const Json& record, std::int64_t nowMs) {
    const Json* server = findMember(record, "server");
    return (server ? integerMember(*server, "adRewardDay", kNoDay) : kNoDay) != dayOf(nowMs);
}

ScriptResult rewardPlayerViaRV(ScriptCall& call) {
    const Json* infoType = findMember(call.argument, "infoType");
    if (infoType == nullptr) return dailyShopBonus(call);
    if (!infoType->is_number_integer()) return std::unexpected("rewardPlayerViaRV: \"infoType\" is no whole number");
    return popupBonus(call.player.record, infoType->get<std::int64_t>());
}

}  // namespace kav
