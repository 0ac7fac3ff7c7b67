/*
 * Covers the rewards the server hands out by its clock: the free chest, ticket recharge, the daily
 * loyalty reward, the push reward after an absence and the shop's ad bonus. Tests move the clock,
 * call a script and compare balances on both sides. Balances come from getPlayer, which is not a
 * plain read: a UTC day's first visit credits the loyalty reward yet answers the balances from
 * before it. Where that call stands in a test therefore matters.
 */
#include <string>

#include "backend/AdReward.h"
#include "backend/EmbeddedData.h"
#include "backend/FreeChest.h"
#include "backend/PushReward.h"
#include "tests/backend/BackendFixture.h"

namespace kav::test {
namespace {

class BackendRewards : public BackendFixture {
protected:
    // The creation script also gives the onboarding card, so these tests start with 20 social
    // points.
    void SetUp() override {
        BackendFixture::SetUp();
        ticket = ticketFor("rewarded");
        result(ticket, "postCreationService", {{"playerName", "Guest1"}});
    }

    // Counts as a visit. When the clock has passed midnight, call getPlayer once beforehand, or
    // the loyalty credit falls between two wallets being compared.
    Json wallet() const { return result(ticket, "getPlayer")["virtualCurrency"]; }

    std::string ticket;
};

TEST_F(BackendRewards, TheFreeChestPaysOncePerReadyTime) {
    EXPECT_EQ(result(ticket, "getPlayer")["nextChestRewardTime"], 0) << "ready from the start";
    const Json before = wallet();
    const Json chest = result(ticket, "getChestReward");
    const std::int64_t period = kFreeChestHours * 3600 * 1000;
    // Time left in milliseconds; right after opening it is a whole period.
    EXPECT_EQ(chest["nextChestRewardTime"], period);
    const auto card = parseJson(chest["card"].get<std::string>());
    ASSERT_TRUE(card) << "the card travels as JSON text";
    EXPECT_TRUE((*card)["cardInfo"].contains("itemName"));
    EXPECT_GT((*card)["socialPointsReward"].get<int>(), 0);
    const Json after = wallet();
    // The chest's script credits the amounts itself, so the balances must have risen by exactly
    // what it reports.
    for (const auto& [currency, key] : {std::pair{"CS", "cash"}, {"GM", "gems"}, {"TK", "tickets"}})
        EXPECT_EQ(after[currency].get<int>() - before[currency].get<int>(), chest[key].get<int>()) << key;

    // Each `later` adds to the ones before. Counted from the first opening, the tries come at
    // once, one second before the period ends, exactly at its end, and one second after that, when
    // a new period is already running.
    const struct {
        std::chrono::seconds later;
        bool opens;
    } steps[] = {{std::chrono::seconds(0), false}, {std::chrono::hours(kFreeChestHours) - std::chrono::seconds(1), false},
                 {std::chrono::seconds(1), true},  {std::chrono::seconds(1), false}};
    for (const auto& step : steps) {
        advance(step.later);
        // Taken after the clock has moved. A refused step has to stay within the day, since a
        // loyalty credit between the two wallets would look like a payout of the chest.
        const Json unchanged = wallet();
        const Answer answer = script(ticket, "getChestReward");
        EXPECT_EQ(answer.data().contains("Error"), !step.opens) << step.later.count();
        if (!step.opens) {
            EXPECT_EQ(wallet(), unchanged) << "a refused chest credits nothing";
        }
    }
    // The chest last opened one second ago, so 1000 ms of the new period are gone.
    EXPECT_EQ(result(ticket, "getPlayer")["nextChestRewardTime"], period - 1000);
}

// Tickets the chest brings up to the most stop the recharge; the next spending starts a whole period.
TEST_F(BackendRewards, AChestThatFillsTheTicketsStopsTheRecharge) {
    // The player starts with 3 tickets, the most; dropping to 2 is what sets the recharge going.
    result(ticket, "consumeResources", {{"Amount", 1}, {"VirtualCurrency", "TK"}});
    advance(std::chrono::hours(1));
    // A ticket takes 3 hours, or 10800 seconds, of which one hour has passed.
    EXPECT_EQ(result(ticket, "getTicketInfo")["SecondsToRecharge"], 7200);
    result(ticket, "getChestReward");
    const Json full = result(ticket, "getTicketInfo");
    EXPECT_EQ(full["TK"], 3);
    EXPECT_EQ(full["SecondsToRecharge"], 0);
    // Longer than a whole recharge, so a countdown left running would have added a ticket by now.
    advance(std::chrono::hours(5));
    EXPECT_EQ(result(ticket, "getTicketInfo")["TK"], 3) << "no ticket past the most while full";
    result(ticket, "consumeResources", {{"Amount", 1}, {"VirtualCurrency", "TK"}});
    // The full 10800 shows that the hour waited before the chest is not carried over.
    EXPECT_EQ(result(ticket, "getTicketInfo")["SecondsToRecharge"], 10800);
}

TEST_F(BackendRewards, TheLoyaltyRewardComesOnceADayFromTheDayAfterJoining) {
    EXPECT_FALSE(result(ticket, "getPlayer").contains("loyaltyReward")) << "the day of joining";
    // 10:00 on 1 March: the next UTC day is 14 hours away.
    advance(std::chrono::hours(14));
    EXPECT_TRUE(result(ticket, "getPlayer").contains("loyaltyReward")) << "the first visit of 2 March";
    // Taken after the first visit of 2 March, so that day's reward is already in it and only the
    // one of 3 March can change it.
    const Json before = wallet();
    EXPECT_FALSE(result(ticket, "getPlayer").contains("loyaltyReward")) << "the second visit of the day";
    advance(std::chrono::hours(25));  // 01:00 on 3 March
    const Json day3 = result(ticket, "getPlayer");
    ASSERT_TRUE(day3.contains("loyaltyReward"));
    // The day counts from zero: 3 March is 2, which is also its index in the month's list of 31.
    EXPECT_EQ(day3["loyaltyRewardDay"], 2);
    EXPECT_EQ(day3["loyaltyRewardList"].size(), 31u);
    EXPECT_EQ(day3["loyaltyRewardList"][2]["type"], day3["loyaltyReward"]["type"]);
    EXPECT_EQ(day3["nextLoyaltyReward"], 23 * 3600 * 1000);
    EXPECT_EQ(day3["virtualCurrency"], before) << "the loyalty chest counts the reward into the balances it shows";
    const int amount = day3["loyaltyReward"]["amount"].get<int>();
    // The reward of this day has to be cash or gems; a card has no amount to compare.
    const std::string currency = day3["loyaltyReward"]["type"] == "cash" ? "CS" : "GM";
    const Json after = result(ticket, "getPlayer");
    EXPECT_FALSE(after.contains("loyaltyReward"));
    EXPECT_EQ(after["virtualCurrency"][currency].get<int>() - before[currency].get<int>(), amount)
        << "credited once, by the server";
    EXPECT_EQ(wallet(), after["virtualCurrency"]);
}

TEST_F(BackendRewards, TheSeventhDayGivesACardAndAShortMonthHasItsDays) {
    // 134 hours from 10:00 on 1 March is midnight at the start of 7 March. No visit is made in
    // between, so the reward follows the day of the month and not the number of visits.
    advance(std::chrono::hours(14 + 24 * 5));  // 7 March
    const Json day7 = result(ticket, "getPlayer");
    ASSERT_TRUE(day7.contains("loyaltyReward"));
    EXPECT_EQ(day7["loyaltyReward"]["type"], "card");
    const Json& card = day7["loyaltyReward"]["card"];
    EXPECT_EQ(card["cardInfo"]["itemName"], day7["loyaltyRewardList"][6]["info"]);
    EXPECT_EQ(day7["socialPoints"], 20) << "the chest counts the card's points up from here";
    // The card's points were credited by the visit before, and show from the next answer on.
    EXPECT_EQ(result(ticket, "getPlayer")["socialPoints"], 20 + card["socialPointsReward"].get<int>());
    // 24 days lead to 31 March and 30 more to 30 April.
    advance(std::chrono::hours(24 * 54));  // 30 April
    const Json april = result(ticket, "getPlayer");
    EXPECT_EQ(april["loyaltyRewardList"].size(), 30u);
    EXPECT_EQ(april["loyaltyRewardDay"], 29);
}

TEST_F(BackendRewards, APushRewardIsPendingAfterADayAwayAndPaidOnce) {
    EXPECT_EQ(result(ticket, "rewardPlayerViaPushNotification")["status"], "nothingToReward");
    advance(std::chrono::hours(23));
    // This visit, 23 hours after the start, is the one the next absence is measured from.
    result(ticket, "getPlayer");
    EXPECT_EQ(result(ticket, "rewardPlayerViaPushNotification")["status"], "nothingToReward") << "not a day away";
    advance(std::chrono::hours(24));
    // The visit after 24 hours away is what leaves the reward pending. It also takes the day's
    // loyalty credit, so the wallets below differ by the push reward alone.
    result(ticket, "getPlayer");
    const Json before = wallet();
    const Json reward = result(ticket, "rewardPlayerViaPushNotification");
    EXPECT_EQ(reward["status"], "succeeded");
    EXPECT_EQ(reward["rewardValue"], kPushRewardGems);
    EXPECT_EQ(wallet()["GM"].get<int>() - before["GM"].get<int>(), kPushRewardGems);
    EXPECT_EQ(result(ticket, "rewardPlayerViaPushNotification")["status"], "nothingToReward");
}

// The bonus pays its own amount whatever the client asks, once a UTC day, and the player result tells when it is due.
TEST_F(BackendRewards, TheShopsAdBonusPaysOnceADay) {
    // 1 means the bonus is due today, 0 that it has been paid.
    EXPECT_EQ(result(ticket, "getPlayer")["dailyAdReward"], 1);
    const Json before = wallet();
    // The request asks for 500, and the server pays its own constant all the same.
    const Json reward = result(ticket, "rewardPlayerViaRV", {{"type", "GM"}, {"value", 500}});
    EXPECT_EQ(reward["status"], "succeeded");
    EXPECT_EQ(reward["rewardValue"], kAdRewardDiamonds);
    EXPECT_EQ(wallet()["GM"].get<int>() - before["GM"].get<int>(), kAdRewardDiamonds);
    EXPECT_EQ(result(ticket, "getPlayer")["dailyAdReward"], 0);
    // 23:00 on the same day; one hour later the bonus is due again, though only 14 hours have
    // passed. The UTC date decides, not a 24-hour wait.
    advance(std::chrono::hours(13));
    EXPECT_EQ(result(ticket, "rewardPlayerViaRV", {{"type", "GM"}, {"value", 5}})["status"], "alreadyRewarded");
    EXPECT_EQ(wallet()["GM"].get<int>() - before["GM"].get<int>(), kAdRewardDiamonds) << "paid once";
    advance(std::chrono::hours(1));
    EXPECT_EQ(result(ticket, "getPlayer")["dailyAdReward"], 1) << "a new day";
    EXPECT_EQ(result(ticket, "rewardPlayerViaRV", {{"type", "GM"}, {"value", 5}})["status"], "succeeded");
    // A popup's bonus is another matter: without a result it was offered on, it pays nothing.
    const Json wallet = this->wallet();
    // `infoType` is what sets this request apart from the shop's bonus above.
    EXPECT_EQ(result(ticket, "rewardPlayerViaRV", {{"type", "CS"}, {"value", 500}, {"infoType", 0}})["status"],
              "nothingToReward");
    // The local `wallet` hides the method of that name, so the call needs `this->`.
    EXPECT_EQ(this->wallet(), wallet);
    // What the game announces is what the bonus pays.
    const Json config = parseJson(defaultTitleData()).value()["config"];
    // The title data holds the amount as text. It has to change together with the constant, or the
    // game would promise a different sum from the one paid.
    EXPECT_EQ(config["diamondAdReward"], std::to_string(kAdRewardDiamonds));
}

}  // namespace
}  // namespace kav::test
