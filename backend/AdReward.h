#pragma once

#include <cstdint>
#include <vector>

#include "backend/ScriptRegistry.h"

namespace kav {

// The shop's daily bonus for watching a rewarded ad: once a UTC day ("server"."adRewardDay" holds the day it was
// last taken), these diamonds whatever the client asks for. The title data's "diamondAdReward" tells the game;
// the end of a chapter's video pays the same.
inline constexpr std::int64_t kAdRewardDiamonds = 5;
// The diamonds a video pays after a rewarded story choice.
inline constexpr std::int64_t kChoiceAdDiamonds = 3;

// The reward popups whose video bonus the server pays, by the "infoType" the game sends (its message kinds).
enum class AdBonusKind {
    RealEstateIncome = 0,
    InstantTradingProfit = 1,
    InstantTradingLoss = 2,
    TradingWin = 3,
    TradingLoss = 4,
    CryptoConversion = 8,
    ChapterEnd = 10,
    RewardedChoice = 13,
};

// Records, beside a result the server has just paid, the bonus its popup may offer: the amounts the bonus is
// reckoned on (the rows it grows: each property's income, the trade's profit, the stock's income or its lost
// stake, the ether's cash), or the diamonds for the two diamond offers. One offer a kind, the latest. It may add
// members to the record, which moves the others: call it once the script is done with its references into it.
void offerAdBonus(Json& record, AdBonusKind kind, std::vector<std::int64_t> amounts);

// Whether today's bonus is still to take at `nowMs`: the player result's "dailyAdReward" (1 or 0).
bool adRewardAvailable(const Json& record, std::int64_t nowMs);

// With an "infoType": the offer recorded for that kind, paid once and reckoned from the server's own amounts,
// never the client's "value": {"status": "succeeded", "rewardValue": cash or diamonds}, or
// {"status": "nothingToReward"} without an offer. Without one, the shop's daily bonus: {"status": "succeeded",
// "rewardValue": diamonds} with "dailyAdReward" 0, or {"status": "alreadyRewarded"} when today's was taken.
ScriptResult rewardPlayerViaRV(ScriptCall& call);

}  // namespace kav
