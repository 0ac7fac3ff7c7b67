/*
 * Drives the card, goal and stock scripts of the backend as one player, and checks the goal ladder
 * functions directly on a hand-made record. The fixture logs the player in once per test, and each
 * script call goes out with that ticket, so purchases, wallet and goal progress build on one
 * another within a test. A purchase moves the "card" goal by the cash it cost; the goal then has
 * to be collected before its ladder goes on to the next level. Order therefore matters: an amount
 * expected late in a test includes what the earlier calls spent or earned.
 */
#include <gtest/gtest.h>

#include <string>

#include "backend/BackendFixture.h"
#include "backend/PlayerGoals.h"

namespace kav::test {
namespace {

// A new player: level 1, 5000 cash and 20 diamonds. "Steel Watch" costs 1500 cash from level 1, "City Scooter"
// 60 diamonds from level 3, "Library Donation" 2000 cash from level 1.
struct CardGoalScriptsTest : BackendFixture {
    // Names the one player on whose behalf all script calls of these tests run.
    std::string ticket;
    // The base set-up runs first, because ticketFor belongs to that base and logs in to what it
    // prepares.
    void SetUp() override {
        BackendFixture::SetUp();
        ticket = ticketFor("collector");
    }
    // Returns the whole answer, so that callers can check refusals as well as successes. The type
    // "x" is no real card type, yet purchases succeed with it: the card is found by its name
    // alone.
    Json buy(const std::string& card) {
        return result(ticket, "addCardToPlayer", {{"index", 1}, {"cardType", "x"}, {"cardName", card}});
    }
    // Asks the server anew on each call, so a comparison of two results shows what was really
    // stored in between.
    Json wallet() { return result(ticket, "getPlayer")["virtualCurrency"]; }
};

TEST_F(CardGoalScriptsTest, TheCatalogueListsTheTableWithThePlayersCopies) {
    Json cards = result(ticket, "getAllCards");
    EXPECT_EQ(cards["status"], "succeeded");
    // Holds only while the JSON type keeps insertion order; a map sorted by key would put "City
    // Scooter" before "Steel Watch".
    EXPECT_EQ(cards["allCards"].begin().key(), "Steel Watch") << "in the table's order";
    EXPECT_EQ(cards["allCards"]["City Scooter"]["acquiredMethod"], "1");
    buy("Steel Watch");
    buy("Steel Watch");
    cards = result(ticket, "getAllCards");
    // Copies are counted under the card's name: two purchases give one entry with number 2, not
    // two entries.
    EXPECT_EQ(cards["myCards"]["Steel Watch"]["number"], 2);
}

TEST_F(CardGoalScriptsTest, APurchaseIsCheckedAndPaidOnTheServer) {
    // The whole currency object is kept, so a refusal that touched any currency would show.
    const Json before = wallet();
    const struct {
        const char* card;
        const char* why;
    } refusals[] = {{"Unknown Card", "there is no such card"},
                    {"City Scooter", "the card opens at level 3"},
                    {"", "there is no such card"}};
    // The scooter's 60 diamonds are also beyond the player's 20, so the expected reason shows that
    // the level is checked before the price. An empty name is refused like an unknown one.
    for (const auto& refusal : refusals) {
        const Json answer = buy(refusal.card);
        EXPECT_EQ(answer["status"], "failed") << refusal.card;
        EXPECT_EQ(answer["error"], refusal.why) << refusal.card;
    }
    EXPECT_EQ(wallet(), before) << "nothing was taken";

    const Json bought = buy("Steel Watch");
    EXPECT_EQ(bought["status"], "succeeded");
    EXPECT_EQ(bought["socialPointsReward"], 20);
    EXPECT_EQ(bought["goalAchievedInfo"], "card") << "1500 cash spent reaches the first card goal of 1000";
    EXPECT_EQ(wallet()["CS"], 3500);
    // The second watch brings the cash to 2000 and the total spent to 3000, but the first goal
    // waits to be collected, so it is not announced again.
    EXPECT_FALSE(buy("Steel Watch").contains("goalAchievedInfo")) << "the goal was already reached";
    EXPECT_EQ(buy("Library Donation")["status"], "succeeded");
    // 5000 - 1500 - 1500 - 2000 = 0, which leaves the next purchase no cash at all.
    EXPECT_EQ(wallet()["CS"], 0);
    // 2000 short at a diamond rate of 6 or more needs far more than 20 diamonds.
    EXPECT_EQ(buy("Library Donation")["error"], "not enough cash or diamonds");
    // A purchase that cannot be paid in full takes no part of the price.
    EXPECT_EQ(wallet()["GM"], 20);
}

TEST_F(CardGoalScriptsTest, AReachedGoalPaysOnceWithItsOwnStatusWords) {
    Json goals = result(ticket, "getAllAchievement");
    EXPECT_EQ(goals["status"], "successful");
    // One entry for each goal type, including those the player has not begun.
    EXPECT_EQ(goals["myAchievements"].size(), 6u);
    EXPECT_EQ(goals["myAchievements"]["card"]["status"], "not started");
    EXPECT_EQ(result(ticket, "collectAchievementReward", {{"type", "card"}})["status"], "failed") << "not reached";

    buy("Steel Watch");
    goals = result(ticket, "getAllAchievement")["myAchievements"];
    EXPECT_EQ(goals["card"]["status"], "achieved");
    EXPECT_EQ(goals["card"]["valueReached"], 1500);
    const Json gemsBefore = wallet()["GM"];
    const Json paid = result(ticket, "collectAchievementReward", {{"type", "card"}});
    // Status words are compared letter by letter, and this script's word differs from the
    // "successful" of the list above.
    EXPECT_EQ(paid["status"], "sucessful");
    // The answer carries the rewards as texts, while the wallet below grows by the number 5.
    EXPECT_EQ(paid["gemsReward"], "5");
    EXPECT_EQ(paid["ticketReward"], "1");
    EXPECT_EQ(paid["myAchievements"]["card"]["achievementLevel"], 2);
    // Collecting moves the ladder up but keeps the value reached: the 1500 already spent counts
    // towards 6000.
    EXPECT_EQ(paid["myAchievements"]["card"]["status"], "on going") << "1500 of the next 6000";
    EXPECT_EQ(wallet()["GM"], gemsBefore.get<int>() + 5);
    // The goal now stands at level 2 with 1500 of 6000, so there is nothing to collect until more
    // is spent.
    EXPECT_EQ(result(ticket, "collectAchievementReward", {{"type", "card"}})["status"], "failed") << "paid once";
    EXPECT_EQ(result(ticket, "collectAchievementReward", {{"type", "nothing"}})["status"], "failed");
}

TEST_F(CardGoalScriptsTest, AFirstStockBetReachesTheStockMarketsFirstGoal) {
    const Json bet = result(ticket, "openStocksTrade", {{"stocks", "GOOGLE_STOCKS"}, {"bidType", "Up"}});
    ASSERT_EQ(bet["status"], "succeeded");
    EXPECT_EQ(bet["goalAchievedInfo"], "trading");
    EXPECT_EQ(result(ticket, "getAllAchievement")["myAchievements"]["trading"]["status"], "achieved");
}

TEST(PlayerGoals, ALadderIsClimbedLevelByLevelAndStaysCollectedAtItsTop) {
    // All six types are present because the parser refuses a table that lacks one. Only "trading"
    // has two steps; the other ladders are the shortest that pass.
    const auto table = GoalTable::parse(R"({"goals": {
        "instantTrading": [{"valueToReach": 1, "gemsReward": 1, "ticketsReward": 0}],
        "card": [{"valueToReach": 1, "gemsReward": 1, "ticketsReward": 0}],
        "mining": [{"valueToReach": 1, "gemsReward": 1, "ticketsReward": 0}],
        "chapter": [{"valueToReach": 1, "gemsReward": 1, "ticketsReward": 0}],
        "realEstate": [{"valueToReach": 1, "gemsReward": 1, "ticketsReward": 0}],
        "trading": [{"valueToReach": 0, "gemsReward": 2, "ticketsReward": 1},
                    {"valueToReach": 100, "gemsReward": 3, "ticketsReward": 1}]}})");
    ASSERT_TRUE(table) << table.error();
    Json record = {{"virtualCurrency", {{"CS", 0}, {"GM", 0}, {"TK", 0}}}};
    EXPECT_EQ(myAchievements(record, *table)["trading"]["status"], "not started");
    // A target of 0 is not reached by itself: the goal reads "not started" until the first
    // advance, even one by 0.
    EXPECT_TRUE(advanceGoal(record, *table, "trading", 0)) << "a first investment reaches a target of 0";
    EXPECT_EQ(myAchievements(record, *table)["trading"]["status"], "achieved");
    ASSERT_TRUE(collectGoal(record, *table, "trading"));
    // The second step needs 100: 60 is short, 60 + 40 reaches it exactly, and the 40 after that
    // reports nothing because the goal is already reached.
    EXPECT_FALSE(advanceGoal(record, *table, "trading", 60));
    EXPECT_TRUE(advanceGoal(record, *table, "trading", 40));
    EXPECT_FALSE(advanceGoal(record, *table, "trading", 40)) << "reached once";
    ASSERT_TRUE(collectGoal(record, *table, "trading"));
    // Both steps were paid, 2 + 3 diamonds.
    EXPECT_EQ(record["virtualCurrency"]["GM"], 5);
    const Json top = myAchievements(record, *table)["trading"];
    EXPECT_EQ(top["status"], "collected");
    // At the top the level stays at the last step, 2, instead of moving to a third that does not
    // exist.
    EXPECT_EQ(top["achievementLevel"], 2);
    EXPECT_FALSE(collectGoal(record, *table, "trading"));
    EXPECT_FALSE(GoalTable::parse(R"({"goals": {"card": []}})")) << "every type needs its ladder";
}

TEST(PlayerGoals, TheBuiltInTableReads) { EXPECT_TRUE(goalTable()) << goalTable().error(); }

}  // namespace
}  // namespace kav::test
