/*
 * Gives scripts a way to read the ticket balance and to spend a currency, both working on the
 * caller's record through the wallet functions.
 */
#include "backend/CurrencyScripts.h"

#include "backend/Wallet.h"

namespace kav {
namespace {

// Only reads: runScript has already settled the tickets to the call's time.
ScriptResult getTicketInfo(ScriptCall& call) {
    const Json& record = call.player.record;
    return Json{{"TK", balance(record, "TK")}, {"SecondsToRecharge", secondsToRecharge(record, call.nowMs)}};
}

// Spends a whole amount from 1 up to the balance of one currency; anything else the client claims is
// refused and changes nothing.
ScriptResult consumeResources(ScriptCall& call) {
    const Json failed = {{"status", "failed"}};
    const Json* currency = findMember(call.argument, "VirtualCurrency");
    const Json* amount = findMember(call.argument, "Amount");
    // The order matters: get<std::string>() throws on a value that is no string, so the type is
    // tested first.
    if (!currency || !currency->is_string() || !isCurrency(currency->get<std::string>()) || !amount) return failed;
    const std::string code = currency->get<std::string>();
    Json& record = call.player.record;
    const auto wanted = readIntStrict(*amount);
    // With a balance of 5, amounts 1 to 5 pass, while 0 and 6 are refused before anything is
    // spent.
    if (!wanted || *wanted < 1 || *wanted > balance(record, code)) return failed;
    spend(record, code, *wanted, call.nowMs);
    return Json{
        {"status", "succeeded"},
        {"playerData",
         {{"Balance", balance(record, code)}, {"VirtualCurrencyRechargeTimes", rechargeTimes(record, call.nowMs)}}}};
}

}  // namespace

void addCurrencyScripts(ScriptRegistry& registry) {
    registry.add("getTicketInfo", getTicketInfo);
    registry.add("consumeResources", consumeResources);
}

}  // namespace kav
