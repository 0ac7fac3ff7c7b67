/*
 * Pays one loyalty reward per UTC day and builds the month's list for display. The day of the
 * month picks the reward from a repeating seven-day pattern, so days missed are skipped, not made
 * up later. The day last paid is kept in the record's "server" part, and the shown list and the
 * paid reward use the same lookups, so they agree.
 */
#include "backend/LoyaltyCalendar.h"

#include <chrono>

#include "backend/CardRewards.h"
#include "backend/StoryRecord.h"
#include "backend/Wallet.h"

namespace kav {
namespace {

constexpr std::int64_t kDayMs = 24 * 3600 * 1000;
constexpr int kWeek = 7;

struct DayReward {
    const char* type;  // "cash", "gems" or "card"
    std::int64_t amount;
};

// Tickets come from chests and stories: the calendar leaves the ticket recharge alone.
constexpr DayReward kWeekRewards[kWeek] = {{"cash", 500}, {"gems", 2}, {"cash", 1000}, {"gems", 3},
                                           {"cash", 1500}, {"gems", 5}, {"card", 1}};

// Day indexes start at 0: the 9th has index 8, and 8 % 7 = 1 gives 2 gems.
const DayReward& rewardOf(int dayIndex) { return kWeekRewards[dayIndex % kWeek]; }
// Index 13, the 14th, gives 13 / 7 + 1 = 2, the second card.
const Json& cardOf(const CardTable& cards, int dayIndex) { return tableCard(cards, dayIndex / kWeek + 1); }

// The null result is how the callers recognise a card day.
const char* currencyOf(const DayReward& reward) {
    const std::string_view type = reward.type;
    return type == "cash" ? "CS" : type == "gems" ? "GM" : nullptr;
}

Json monthList(int days, const CardTable& cards) {
    Json list = Json::array();
    for (int day = 0; day < days; ++day) {
        const DayReward& reward = rewardOf(day);
        const bool card = currencyOf(reward) == nullptr;
        list.push_back({{"type", reward.type},
                        {"amount", reward.amount},
                        {"info", card ? cardOf(cards, day)["itemName"].get<std::string>() : ""}});
    }
    return list;
}

}  // namespace

// Rounds down before 1970 too: -1 ms gives day -1, where plain division would give 0.
std::int64_t utcDay(std::int64_t nowMs) { return nowMs >= 0 ? nowMs / kDayMs : (nowMs - kDayMs + 1) / kDayMs; }

std::optional<Json> grantLoyaltyReward(Json& record, std::int64_t nowMs, const CardTable& cards) {
    const std::int64_t today = utcDay(nowMs);
    Json& server = record["server"];
    // With >=, a clock set back to an earlier day pays nothing again.
    if (server.contains("loyaltyDay") && integerMember(server, "loyaltyDay") >= today) return std::nullopt;
    server["loyaltyDay"] = today;

    using namespace std::chrono;
    const year_month_day date{sys_days{days{today}}};
    // The 31st has index 30, and 30 % 7 = 2 pays 1000 cash.
    const int dayIndex = static_cast<int>(static_cast<unsigned>(date.day())) - 1;
    const int monthDays =
        static_cast<int>(static_cast<unsigned>(year_month_day_last{date.year(), month_day_last{date.month()}}.day()));
    const DayReward& reward = rewardOf(dayIndex);
    Json card = Json::object();
    if (const char* currency = currencyOf(reward))
        earn(record, currency, reward.amount);
    else
        card = rewardCard(record, cardOf(cards, dayIndex), cards);
    return Json{{"loyaltyReward", {{"type", reward.type}, {"amount", reward.amount}, {"card", std::move(card)}}},
                {"loyaltyRewardList", monthList(monthDays, cards)},
                {"loyaltyRewardDay", dayIndex}};
}

}  // namespace kav
