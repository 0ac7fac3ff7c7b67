/*
 * Tests the payment for a won uplift game: upliftBidding starts a game, and upliftRewards then
 * pays for it once, taking the gems spent on helps in the same call. The client reports its gems
 * and misses itself, so the tests send impossible reports and compare the wallet.
 */
#include "tests/backend/BackendFixture.h"

namespace kav::test {
namespace {

using BackendUpliftRewards = BackendFixture;

// Takes Json and not numbers, so that a test can also send a string in either field.
Json won(Json usedGems, Json missNumber) { return {{"usedGems", usedGems}, {"missNumber", missNumber}}; }

// A new player: level 1, 20 gems, 5000 cash.
TEST_F(BackendUpliftRewards, AWinIsPaidOnceForEachGameStartedWithItsMissesHeldToTwo) {
    const std::string ticket = ticketFor("device-1");
    const Json failed = {{"status", "failed"}};
    EXPECT_EQ(result(ticket, "upliftRewards", won(0, 0)), failed) << "no game started";

    struct Case {
        Json missNumber;
        const char* cash;
    };
    // A win pays 750, less 250 for a miss: two misses leave 250. Seven are held to two and pay 250
    // as well, and -3 counts as none, so it cannot raise the reward above 750.
    for (const Case& c : {Case{0, "750"}, Case{2, "250"}, Case{7, "250"}, Case{-3, "750"}}) {
        SCOPED_TRACE(dumpJson(c.missNumber));
        ASSERT_EQ(result(ticket, "upliftBidding")["status"], "succeeded");
        result(ticket, "getPlayer");  // the day's first answer counts the loyalty reward to come
        const std::int64_t before = result(ticket, "getPlayer")["virtualCurrency"]["CS"];
        EXPECT_EQ(result(ticket, "upliftRewards", won(0, c.missNumber)),
                  Json({{"status", "succeeded"}, {"cashReward", c.cash}}));
        EXPECT_EQ(result(ticket, "getPlayer")["virtualCurrency"]["CS"], before + std::stoll(c.cash));
        EXPECT_EQ(result(ticket, "upliftRewards", won(0, 0)), failed) << "the game is rewarded already";
        advance(std::chrono::hours(24));  // three games a day
    }
}

TEST_F(BackendUpliftRewards, TheHelpsGemsAreTakenWithTheRewardAndNothingWhenTheyCannotBe) {
    const std::string ticket = ticketFor("device-1");
    ASSERT_EQ(result(ticket, "upliftBidding")["status"], "succeeded");
    // 21 is more than the 20 gems the player has, and 4 is refused although they could pay it. The
    // others are negative, of the wrong type or lack a field.
    for (const Json& refused :
         {won(21, 0), won(4, 0), won(-3, 0), won("6", 0), won(6, "x"), Json{{"usedGems", 3}}, Json{{"missNumber", 1}}}) {
        EXPECT_EQ(result(ticket, "upliftRewards", refused)["status"], "failed") << refused;
        EXPECT_EQ(result(ticket, "getPlayer")["virtualCurrency"]["GM"], 20) << refused;
    }
    // The refusals above have not used up the game, so a valid report is still paid: 20 - 9 = 11
    // gems and 5000 + 500 = 5500 cash.
    EXPECT_EQ(result(ticket, "upliftRewards", won(9, 1))["cashReward"], "500") << "a joker and a cutter, one miss";
    const Json wallet = result(ticket, "getPlayer")["virtualCurrency"];
    EXPECT_EQ(wallet["GM"], 11);
    EXPECT_EQ(wallet["CS"], 5500);
}

}  // namespace
}  // namespace kav::test
