/*
 * Plays out the daily limit of upliftBidding, the one extra chance a video gives through
 * addOneDailyChanceViaRV, and the reset at the next UTC day. It is one long sequence on one
 * player, where each check depends on the calls before it.
 */
#include "tests/backend/BackendFixture.h"

namespace kav::test {
namespace {

using BackendDailyChances = BackendFixture;

TEST_F(BackendDailyChances, ThreeWordGamesADayAndOneMoreForAVideoWhileTheChanceHolds) {
    const std::string ticket = ticketFor("device-1");
    for (const char* count : {"1", "2", "3"}) EXPECT_EQ(result(ticket, "upliftBidding")["dailyUpliftSessionCount"], count);
    EXPECT_EQ(result(ticket, "upliftBidding"), Json({{"status", "failed"}})) << "no fourth game";

    const Json video = {{"type", "uplift"}};
    const Json granted = result(ticket, "addOneDailyChanceViaRV", video);
    EXPECT_EQ(granted["status"], "succeeded");
    // The video lowers the used count from 3 to 2 instead of raising the limit, so the next game
    // is counted as the third again.
    EXPECT_EQ(granted["dailyUpliftSessionCount"], "2");
    EXPECT_EQ(result(ticket, "getPlayer")["upliftInfo"]["adChance"], false);
    EXPECT_EQ(result(ticket, "addOneDailyChanceViaRV", video), Json({{"status", "failed"}})) << "one video a day";
    EXPECT_EQ(result(ticket, "upliftBidding")["dailyUpliftSessionCount"], "3");

    for (const Json& refused : {Json(), Json{{"type", "poker"}}, Json{{"type", 1}}})
        EXPECT_EQ(result(ticket, "addOneDailyChanceViaRV", refused), Json({{"status", "failed"}})) << refused;

    // The trading chance is its own.
    const Json trading = result(ticket, "addOneDailyChanceViaRV", {{"type", "trading"}});
    EXPECT_EQ(trading["status"], "succeeded");
    // No trading run was played, so the count stays at 0 and does not go below it.
    EXPECT_EQ(trading["dailyTradingSessionCount"], "0");

    // From 10:00 this lands exactly on 00:00, which already counts as the new day.
    advance(std::chrono::hours(14));  // the next UTC day
    const Json player = result(ticket, "getPlayer");
    // getPlayer gives the counts as numbers, while the scripts above answer with texts.
    EXPECT_EQ(player["upliftInfo"], Json({{"dailyUpliftSessionCount", 0}, {"adChance", true}}));
    EXPECT_EQ(player["instantTradingInfo"], Json({{"dailyTradingSessionCount", 0}, {"adChance", true}}));
    EXPECT_EQ(result(ticket, "upliftBidding")["dailyUpliftSessionCount"], "1");
}

}  // namespace
}  // namespace kav::test
