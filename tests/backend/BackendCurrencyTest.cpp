/*
 * Spends virtual currency through the consumeResources script and reads the wallet back through
 * getPlayer and getTicketInfo. The cases rest on a new player's wallet of 5000 CS, 20 GM and 3 TK.
 * Within a test the spends add up, so the order of the table rows matters. Time moves only through
 * advance(), which makes the recharge seconds exact.
 */
#include "tests/backend/BackendFixture.h"

namespace kav::test {
namespace {

using BackendCurrency = BackendFixture;

// The amount is Json rather than a number so that the refusal cases can send fractions, texts and
// booleans.
Json spending(Json amount, const char* currency) {
    return {{"Amount", std::move(amount)}, {"VirtualCurrency", currency}};
}

TEST_F(BackendCurrency, RefusesAmountsItCannotTrust) {
    const std::string ticket = ticketFor("device-1");
    const Json before = result(ticket, "getPlayer")["virtualCurrency"];
    // 21 GM and 4 TK are each one more than a new player holds; the other rows have a bad amount,
    // an unknown currency or a missing member.
    const Json refused[] = {
        spending(0, "GM"),
        spending(-5, "CS"),
        spending(21, "GM"),
        spending(4, "TK"),
        spending(2.5, "CS"),
        spending("3", "GM"),
        spending(true, "TK"),
        spending(1, "XX"),
        {{"Amount", 1}},
        {{"VirtualCurrency", "GM"}},
        Json(),
    };
    for (const Json& argument : refused) {
        const Json answer = result(ticket, "consumeResources", argument);
        EXPECT_EQ(answer, Json({{"status", "failed"}})) << argument;
    }
    EXPECT_EQ(result(ticket, "getPlayer")["virtualCurrency"], before) << "nothing changed";
}

TEST_F(BackendCurrency, SpendsWholeAmountsUpToTheBalance) {
    const std::string ticket = ticketFor("device-1");
    struct Case {
        const char* currency;
        int amount;
        int balance;
    };
    // Each balance follows from the rows above it: 5000 - 1200 = 3800 CS, then 3800 - 3800 = 0.
    // Spending exactly the balance is allowed.
    const Case cases[] = {{"CS", 1200, 3800}, {"CS", 3800, 0}, {"GM", 20, 0}, {"TK", 1, 2}};
    for (const Case& c : cases) {
        const Json answer = result(ticket, "consumeResources", spending(c.amount, c.currency));
        EXPECT_EQ(answer["status"], "succeeded") << c.currency << " " << c.amount;
        EXPECT_EQ(answer["playerData"]["Balance"], c.balance) << c.currency << " " << c.amount;
        EXPECT_EQ(result(ticket, "getPlayer")["virtualCurrency"][c.currency], c.balance);
    }
    // This is the second ticket spent. The clock has not moved since the first, so the full 10800
    // s are still left.
    const Json tickets = result(ticket, "consumeResources", spending(1, "TK"))["playerData"];
    EXPECT_EQ(tickets["VirtualCurrencyRechargeTimes"]["TK"]["SecondsToRecharge"], 10800)
        << "the recharge that began with the first ticket spent runs on";
}

// Tickets recharge one per 10800 s up to 3, counted from the first ticket spent out of a full wallet.
TEST_F(BackendCurrency, TicketsRechargeOnTheServerClock) {
    const std::string ticket = ticketFor("device-1");
    struct Step {
        int advanceSeconds;
        int spend;
        int tickets;
        int secondsToRecharge;
    };
    // Rows run on from each other. Spending at 5400 s into a recharge leaves 5400 s to go, as the
    // wallet was not full and the period is not restarted. The 30000 s cover the two missing
    // tickets (21600 s) and stop at 3 with 0 s left; the next spend from the full wallet starts a
    // new 10800 s.
    const Step steps[] = {
        {0, 3, 0, 10800},    {10799, 0, 0, 1}, {1, 0, 1, 10800},  {5400, 1, 0, 5400},
        {5400, 0, 1, 10800}, {30000, 0, 3, 0}, {100000, 0, 3, 0}, {0, 1, 2, 10800},
    };
    for (const Step& step : steps) {
        advance(std::chrono::seconds(step.advanceSeconds));
        // A spend of 0 marks a row that just waits; consumeResources would answer it with
        // "failed".
        if (step.spend > 0) {
            EXPECT_EQ(result(ticket, "consumeResources", spending(step.spend, "TK"))["status"], "succeeded");
        }
        const Json info = result(ticket, "getTicketInfo");
        EXPECT_EQ(info["TK"], step.tickets) << "after +" << step.advanceSeconds << " s";
        EXPECT_EQ(info["SecondsToRecharge"], step.secondsToRecharge) << "after +" << step.advanceSeconds << " s";
        const Json player = result(ticket, "getPlayer");
        EXPECT_EQ(player["virtualCurrency"]["TK"], step.tickets);
        EXPECT_EQ(player["virtualCurrencyRechargeTimes"]["TK"]["SecondsToRecharge"], step.secondsToRecharge);
    }
}

}  // namespace
}  // namespace kav::test
