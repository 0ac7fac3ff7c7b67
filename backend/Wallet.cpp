/*
 * Reads and changes the currency balances in a player's record and works out ticket recharge from
 * a stored start time, without a timer. settleTickets() must run before balances are read or
 * spent, because recharged tickets exist in the record only after it. Spending and earning go
 * through setBalance(), and only tickets have a recharge start to keep up.
 */
#include "backend/Wallet.h"

#include <algorithm>
#include <string>

#include "backend/StoryRecord.h"

namespace kav {
namespace {

constexpr std::int64_t kRechargeMs = kTicketRechargeSeconds * 1000;

std::int64_t rechargeFrom(const Json& record) {
    const Json* server = findMember(record, "server");
    return server ? integerMember(*server, "ticketsRechargeFrom") : 0;
}

void setBalance(Json& record, std::string_view currency, std::int64_t value) {
    record["virtualCurrency"][std::string(currency)] = value;
}

}  // namespace

bool isCurrency(std::string_view currency) { return currency == "CS" || currency == "GM" || currency == "TK"; }

std::int64_t balance(const Json& record, std::string_view currency) {
    const Json* currencies = findMember(record, "virtualCurrency");
    return currencies ? integerMember(*currencies, currency) : 0;
}

void settleTickets(Json& record, std::int64_t nowMs) {
    const std::int64_t tickets = balance(record, "TK");
    if (tickets >= kTicketsMax) return;
    const std::int64_t from = rechargeFrom(record);
    // A start time later than `nowMs` gives zero tickets, never a negative number.
    const std::int64_t gained = std::max<std::int64_t>(0, nowMs - from) / kRechargeMs;
    if (gained == 0) return;
    // The start time is left as it is when the tickets fill up, since spend() sets a new one as
    // soon as they drop below the maximum.
    if (tickets + gained >= kTicketsMax) {
        setBalance(record, "TK", kTicketsMax);
        return;
    }
    setBalance(record, "TK", tickets + gained);
    // The start moves by whole periods, so the unfinished part counts on. With no tickets and
    // 25,000,000 ms gone, 2 are gained, the start moves by 21,600,000 and 3,400,000 ms stay
    // credited.
    record["server"]["ticketsRechargeFrom"] = from + gained * kRechargeMs;
}

std::int64_t secondsToRecharge(const Json& record, std::int64_t nowMs) {
    if (balance(record, "TK") >= kTicketsMax) return 0;
    // A clock set back must not promise more than one period.
    const std::int64_t remainingMs =
        std::clamp<std::int64_t>(rechargeFrom(record) + kRechargeMs - nowMs, 0, kRechargeMs);
    // Rounded up, so a last remaining millisecond still shows as 1 second and 0 is not reported
    // early.
    return (remainingMs + 999) / 1000;
}

Json rechargeTimes(const Json& record, std::int64_t nowMs) {
    return {{"TK", {{"SecondsToRecharge", secondsToRecharge(record, nowMs)}, {"RechargeMax", kTicketsMax}}}};
}

void spend(Json& record, std::string_view currency, std::int64_t amount, std::int64_t nowMs) {
    const std::int64_t before = balance(record, currency);
    setBalance(record, currency, before - amount);
    // Only the step from full to below full starts the clock. Going from 3 to 2 does; going from 2
    // to 1 keeps the running period, and going from 5 to 4 needs none.
    if (currency == "TK" && before >= kTicketsMax && before - amount < kTicketsMax)
        record["server"]["ticketsRechargeFrom"] = nowMs;
}

std::int64_t cashPerGem(const Json& record) {
    const double rate = std::max(static_cast<double>(integerMember(record, "level", 1)) * 6.5,
                                 static_cast<double>(integerMember(record, "dailyIncome")) * 0.0015);
    // The lower bound of 1 also keeps payCash() from dividing by zero.
    return std::max<std::int64_t>(static_cast<std::int64_t>(rate), 1);
}

bool payCash(Json& record, std::int64_t price, std::int64_t nowMs) {
    const std::int64_t cash = balance(record, "CS");
    if (cash >= price) {
        spend(record, "CS", price, nowMs);
        return true;
    }
    const std::int64_t rate = cashPerGem(record);
    const std::int64_t shortfall = price - cash;
    // Gems are rounded up to cover the shortfall. At a rate of 6, a price of 100 with 80 cash
    // lacks 20, which takes 4 gems worth 24, and 80 + 24 - 100 = 4 cash is left.
    const std::int64_t gems = shortfall / rate + (shortfall % rate > 0 ? 1 : 0);
    if (gems > balance(record, "GM")) return false;
    spend(record, "GM", gems, nowMs);
    setBalance(record, "CS", cash + gems * rate - price);
    return true;
}

void earn(Json& record, std::string_view currency, std::int64_t amount) {
    setBalance(record, currency, balance(record, currency) + amount);
}

}  // namespace kav
