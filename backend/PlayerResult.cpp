/*
 * Builds the answer that describes a player from the stored record, the account and the current
 * time. The record's own members are copied first and the computed ones are written over them,
 * while the server part is only read for its times and offers. Nothing is stored or changed here.
 */
#include "backend/PlayerResult.h"

#include <algorithm>

#include "backend/AdReward.h"
#include "backend/PackOffers.h"
#include "backend/StoryRecord.h"
#include "backend/Wallet.h"

namespace kav {
namespace {

constexpr std::int64_t kDayMs = 24 * 3600 * 1000;
// About 2.6 billion, more than 32 bits hold, so the 64-bit type of kDayMs matters.
constexpr std::int64_t kDeleteContentTimeoutMs = 30 * kDayMs;

const Json& serverPart(const Json& record) {
    // Static, so that the returned reference stays valid when the record has no server part.
    static const Json empty = Json::object();
    const Json* server = findMember(record, "server");
    return server ? *server : empty;
}

// A time already past gives 0, not a negative countdown.
std::int64_t millisecondsUntil(const Json& object, std::string_view member, std::int64_t nowMs) {
    return std::max<std::int64_t>(0, integerMember(object, member) - nowMs);
}

Json userIdentities(const Account& account) {
    Json identities = Json::object();
    if (account.customId) identities["CustomId"] = *account.customId;
    if (account.googleId) identities["GoogleId"] = *account.googleId;
    if (account.gameCenterId) identities["GameCenterId"] = *account.gameCenterId;
    return identities;
}

}  // namespace

Json playerResult(const Account& account, std::int64_t nowMs) {
    const Json& record = account.record;
    const Json& server = serverPart(record);
    Json result = {{"configurationValues",
                    {{"ticketsMaxValue", kTicketsMax},
                     {"ticketsMaxTimeValue", kTicketRechargeSeconds},
                     {"deleteContentTimeOut", kDeleteContentTimeoutMs}}}};
    // The server part stays out of the answer.
    for (const auto& [name, value] : record.items())
        if (name != "server") result[name] = value;
    result["nextChestRewardTime"] = millisecondsUntil(server, "chestReadyAt", nowMs);
    result["virtualCurrencyRechargeTimes"] = rechargeTimes(record, nowMs);
    // Time left to the next UTC midnight: at 01:00 it is 23 hours, at midnight exactly a full day.
    // The second remainder keeps the result in range for a negative clock too.
    result["nextLoyaltyReward"] = kDayMs - (nowMs % kDayMs + kDayMs) % kDayMs;
    result["dailyAdReward"] = adRewardAvailable(record, nowMs) ? 1 : 0;
    result["displayName"] = account.displayName;
    result["starterPackCatalog"] = starterPackCatalog(record, nowMs, false);
    result["featuredPackInfo"] = featuredPackMember(record, nowMs, false);
    result["userIdentities"] = userIdentities(account);
    return result;
}

}  // namespace kav
