/*
 * Feeds player results to the game and checks what reaches the player record, the top bar, the
 * countdowns, the flags, the message queue and the preferences. The constructor starts the game
 * and then loads the fixture player, so a test begins with a filled record: level 4, 12500 cash,
 * 45 gems and 2 tickets. Further results are applied on top of that record, and several tests rely
 * on what an earlier intake left behind. Recharge times arrive in seconds, but timerSet keeps
 * milliseconds.
 */
#include <gtest/gtest.h>

#include "core/GameFixture.h"
#include "core/GameFlags.h"
#include "core/utility/PreferenceKeys.h"
#include "core/utility/UtilityValues.h"
#include "platform/ui/Image.h"
#include "platform/ui/Node.h"
#include "support/LogCapture.h"

namespace kav::test {
namespace {

struct PlayerResultIntakeTest : GameFixture, ::testing::Test {
    // The order matters: the game first runs with a new player at level 1, and the fixture player
    // then replaces those values. The leaderboard test depends on traces of that first player.
    PlayerResultIntakeTest() {
        startGame();
        loadFixturePlayer();
    }

    // Takes the result in over the current record. Members it lacks therefore keep their values,
    // apart from the chapter count.
    void intake(const Json& result) { game().getPlayerDataFromServer(result, "PLAYER-2"); }
    // Returns a reference, so values read after another intake are the current ones.
    PlayerBean& player() { return game().currentPlayer; }
    bool leaderboardGrey() { return game().trophee->get<Image>()->material == ImageMaterial::Grey; }
};

TEST_F(PlayerResultIntakeTest, TheFullResultFillsTheRecordAndTheTopBar) {
    const PlayerBean& p = player();
    EXPECT_EQ(p.id, "7F3A91C2D4E5B6A8");
    EXPECT_EQ(p.level, 4);
    EXPECT_EQ(p.socialPoints, 250);
    EXPECT_EQ(p.cash, 12500);
    EXPECT_EQ(p.gems, 45);
    EXPECT_EQ(p.tickets, 2);
    EXPECT_EQ(p.dailyAdReward, 1);
    EXPECT_EQ(p.dailyIncome, 1500);
    // Members nested as JSON text read like nested objects.
    EXPECT_EQ(p.storyChoices.at("STORY_B_LIGHTHOUSE").at("ch1_letter"), "1");
    EXPECT_EQ(p.characterNames.at("STORY_B_LIGHTHOUSE"), "Maya");
    EXPECT_EQ(p.storyCharacterChoices.at("STORY_B_LIGHTHOUSE").at("FACE"), "2");
    EXPECT_EQ(p.storyCharacterVariations.at("STORY_B_LIGHTHOUSE").at("mood"), "curious");
    ASSERT_TRUE(p.storiesState);
    const StoryState& lighthouse = p.storiesState->at("STORY_B_LIGHTHOUSE");
    EXPECT_EQ(lighthouse.chapterId, 2);
    EXPECT_EQ(lighthouse.chapterData.fileName, "STORY_B_LIGHTHOUSE_2");
    // A time in milliseconds, too large for 32 bits.
    EXPECT_EQ(lighthouse.lastTimeRead, 1798700000000);
    EXPECT_EQ(p.storiesState->at("STORY_C_BAKERY").chapterData.title, "Flour and Fire");
    EXPECT_EQ(p.currentStoryId, "STORY_B_LIGHTHOUSE");
    EXPECT_EQ(p.cryptoInfo.etherumPrice, 1800);
    EXPECT_FLOAT_EQ(p.cryptoInfo.cryptoAmount, 0.25f);
    ASSERT_TRUE(p.instantTradingInfo);
    EXPECT_TRUE(p.instantTradingInfo->adChance);
    EXPECT_EQ(p.displayName, "Guest4821");
    ASSERT_TRUE(p.starterPackInfo);
    EXPECT_EQ(p.starterPackInfo->itemIds, std::vector<std::string>{"com.velmora.kav.starterpack.1"});
    EXPECT_EQ(p.playerSex, "female");
    EXPECT_EQ(p.featuredPackInfo.diamonds, 30);
    ASSERT_EQ(p.storiesFeaturedCover.size(), 1u);
    EXPECT_EQ(p.storiesFeaturedCover[0].storyId, "STORY_B_LIGHTHOUSE");
    EXPECT_EQ(p.restorableId, "R7QK-93XD");
    ASSERT_TRUE(p.upliftInfo);
    EXPECT_EQ(p.chaptersCompleted, 1);
    EXPECT_TRUE(p.getStoryRewardsByChest);
    EXPECT_FALSE(p.displayNameChosen);
    EXPECT_EQ(p.storyOnBoardingLink, "/content/chapters/STORY_X_0_1.zip");
    // The collectibles' badges are kept as JSON text in the preferences, where the footer badge
    // finds them.
    EXPECT_EQ(runtime.preferences().getString("collectiblesBadges"), R"({"Valuables":{"Pocket watch":1}})");

    EXPECT_EQ(driver.text("Game/TopBar/Level/Badge/Value"), "4");
    EXPECT_EQ(driver.text("Game/TopBar/Level/SocialPoints"), "250/380");
    // The bar shows progress within the level, not the ratio in the text beside it: level 4 spans
    // 210 to 380 points, so 250 fills 40 / 170, about 0.24, where 250 / 380 would be about 0.66.
    EXPECT_NEAR(game().spBar->fillAmount, (250.0 - 210.0) / (380.0 - 210.0), 1e-6);
    // The chest countdown starts over and takes its first second off at once; the others were running already.
    EXPECT_EQ(game().timerSet["chestTime"], 3600000 - 1000);
    for (const char* timer : {"dailyTimer", "starterPackTimer", "featuredPackTimer"})
        EXPECT_TRUE(game().timerSet.contains(timer)) << timer;
    EXPECT_EQ(game().timerSet["remainingSecondsToRecharge"], 5400000);
    EXPECT_TRUE(driver.visible("Game/TopBar/Tickets/Timer"));
    EXPECT_TRUE(game().loginCompleted);
}

TEST_F(PlayerResultIntakeTest, CashIsSixtyFourBitEverywhere) {
    // The balance is above 2147483647, the largest 32-bit int, and arrives as text, while the
    // other two are plain numbers. Both forms are accepted.
    intake(playerResult({{"virtualCurrency", {{"CS", "9000000000"}, {"GM", 3}, {"TK", 3}}}}));
    EXPECT_EQ(player().cash, 9000000000);
    EXPECT_EQ(driver.text("Game/TopBar/Cash/Value"), "9000000000");
    // The small balance update is a separate way into the same field. The odd last digit would
    // also be lost if the value passed through a float.
    game().updateSubstractedResourceInfo("CS", Json{{"playerData", {{"Balance", 8000000001}}}});
    EXPECT_EQ(player().cash, 8000000001);
}

TEST_F(PlayerResultIntakeTest, WrongTypedMembersAreSkippedAndLoggedAndTheRestApplies) {
    // Has to exist before the intake, since it can only hold lines logged during its lifetime.
    LogCapture log;
    // Bad members are mixed with good ones at both levels, so a reader that gave up at the first
    // wrong type would fail the checks on socialPoints, facilityLevel or gems.
    intake(playerResult({{"level", "high"},
                         {"socialPoints", 300},
                         {"storiesState", "not json"},
                         {"cryptoInfo", {{"etherumPrice", "cheap"}, {"facilityLevel", 5}}},
                         {"displayName", Json::array()},
                         {"virtualCurrency", {{"CS", 1.5}, {"GM", 60}, {"TK", 1}}}}));
    // A skipped top-level member keeps its earlier value, here the fixture player's 4.
    EXPECT_EQ(player().level, 4);
    EXPECT_EQ(player().socialPoints, 300);
    ASSERT_TRUE(player().storiesState);
    EXPECT_EQ(player().storiesState->size(), 2u) << "the stories from before are kept";
    // Nested records behave differently from top-level members: the price was 1800 before this
    // result and falls back to 0 instead of staying.
    EXPECT_EQ(player().cryptoInfo.etherumPrice, 0) << "a record is read whole; its bad field keeps the default";
    EXPECT_EQ(player().cryptoInfo.facilityLevel, 5);
    EXPECT_EQ(player().displayName, "Guest4821");
    EXPECT_EQ(player().gems, 60);
    EXPECT_TRUE(log.contains("player result.level: expected int, got string"));
    EXPECT_TRUE(log.contains("player result.storiesState: expected object"));
    EXPECT_TRUE(log.contains("CryptoInfo.etherumPrice"));
    EXPECT_TRUE(log.contains("player result.displayName"));

    // Clearing the kind first makes LIBRARY below a proof that the home page was set up again from
    // the partly skipped record.
    game().currentPrefabType = PrefabType::NONE;
    game().startRoutine(game().setupHomePage());
    driver.advance(0.6);
    EXPECT_EQ(game().currentPrefabType, PrefabType::LIBRARY);
}

TEST_F(PlayerResultIntakeTest, TheLeaderboardButtonGreysBelowTheUnlockLevelAndStaysGrey) {
    // Still grey although the fixture player is at level 4, because reaching a higher level does
    // not restore the material.
    EXPECT_TRUE(leaderboardGrey()) << "the new player started at level 1";
    // Restored by hand, since an intake would not do it. The next two results then find the
    // boundary: level 3 leaves the button alone, level 2 greys it.
    game().trophee->get<Image>()->material = ImageMaterial::Normal;
    intake(playerResult({{"level", 3}}));
    EXPECT_FALSE(leaderboardGrey());
    intake(playerResult({{"level", 2}}));
    EXPECT_TRUE(leaderboardGrey());
    intake(playerResult({{"level", 3}}));
    EXPECT_TRUE(leaderboardGrey()) << "a later level does not lift the grey";
}

TEST_F(PlayerResultIntakeTest, TicketsAtTheMaximumStopTheRecharge) {
    // recharge is the expected countdown in milliseconds, with -1 for a stopped one.
    struct Case {
        Json currencies;
        Json rechargeTimes;
        std::int64_t recharge;
        bool timerShown;
    };
    const Json recharge600 = {{"TK", {{"SecondsToRecharge", 600}}}};
    // Three tickets are the maximum, so the 600 seconds sent along are ignored. One ticket starts
    // 600 * 1000 = 600000. The last row sends its count as text and no recharge time, and keeps
    // the countdown of the row before it, so the rows must stay in this order.
    for (const Case& c : {Case{{{"TK", 3}}, recharge600, -1, false}, Case{{{"TK", 1}}, recharge600, 600000, true},
                          Case{{{"TK", "2"}}, nullptr, 600000, true}}) {
        intake(playerResult({{"virtualCurrency", c.currencies}, {"virtualCurrencyRechargeTimes", c.rechargeTimes}}));
        EXPECT_EQ(game().timerSet["remainingSecondsToRecharge"], c.recharge) << c.currencies.dump();
        EXPECT_EQ(driver.visible("Game/TopBar/Tickets/Timer"), c.timerShown) << c.currencies.dump();
    }
}

TEST_F(PlayerResultIntakeTest, ASingleSharedStoryWaitsForItsName) {
    struct Case {
        Json stories;
        bool waits;
    };
    const Json story = {{"chapterId", 1}};
    // Both the number of stories and which one it is count: STORY_A_1 alone sets the preference,
    // but not beside a second story, and STORY_B_1 alone does not set it either.
    for (const Case& c : {Case{{{"STORY_A_1", story}}, true}, Case{{{"STORY_A_1", story}, {"STORY_B_1", story}}, false},
                          Case{{{"STORY_B_1", story}}, false}}) {
        // The first row sets this key, and the rows after it expect it to be absent.
        runtime.preferences().deleteKey(Utility::SHARED_STORY_NAME_NOT_CHOSEN);
        Json result = playerResult();
        // Assigning replaces the whole member, so the result holds exactly the row's stories and
        // none from the base result.
        result["storiesState"] = c.stories;
        intake(result);
        EXPECT_EQ(runtime.preferences().has(Utility::SHARED_STORY_NAME_NOT_CHOSEN), c.waits) << c.stories.dump();
    }
}

TEST_F(PlayerResultIntakeTest, TheLoyaltyCalendarDefersTheIncomeAndOfferPopups) {
    const Json estate = {
        {"totalDailyRevenue", 300},
        {"assets",
         {{"Loft", {{"level", 2}, {"dailyRevenue", 100}}}, {"Villa", {{"level", 1}, {"dailyRevenue", 200}}}}}};
    // Has every part the calendar needs, loyaltyRewardDay included. The income, the offerwall
    // reward and a new starter offer come in the same result, so each has a popup to hold back.
    const Json loyalty = {
        {"loyaltyReward", {{"type", "gems"}, {"amount", 5}}},
        {"loyaltyRewardList", Json::array({{{"type", "cash"}, {"amount", 100}}})},
        {"loyaltyRewardDay", 2},
        {"nextLoyaltyReward", 5000},
        {"extraData", {{"offerwallDiamonds", 7}}},
        {"starterPackCatalog", {{"status", "succeeded"}, {"expirationRemainingTime", 9000}, {"new", true}}},
        {"realEstateInfo", estate}};
    intake(playerResult(loyalty));
    // Nothing is queued. What would have been shown is parked under the flags checked next,
    // together with the calendar's own data.
    EXPECT_TRUE(game().messageQueue.empty());
    for (FlagName flag : std::initializer_list<FlagName>{LOYALTY, LOYALTY_REWARD_LIST, LOYALTY_REWARD, LOYALTY_PROGRESS,
                                                         NEXT_LOYALTY_REWARD, DELAYED_REAL_ESTATE_INFO,
                                                         DELAYED_OFFERWALL_REWARDS, STARTER_PACK_POP})
        EXPECT_TRUE(game().isFlagOn(flag)) << flag.name;
    EXPECT_EQ(*game().getFlagData(LOYALTY_PROGRESS), 2);
    // The flag carries the offer's remaining time as it arrived, not merely an on mark.
    EXPECT_EQ(*game().getFlagData(STARTER_PACK_POP), 9000);
}

TEST_F(PlayerResultIntakeTest, WithoutACompleteLoyaltyRewardTheIncomeIsShownAtOnce) {
    // No "loyaltyRewardDay": the calendar is not due, so nothing waits for it.
    intake(playerResult({{"loyaltyReward", {{"type", "gems"}, {"amount", 5}}},
                         {"loyaltyRewardList", Json::array()},
                         {"realEstateInfo",
                          {{"totalDailyRevenue", 300},
                           {"assets", {{"Loft", {{"dailyRevenue", 100}}}, {"Villa", {{"dailyRevenue", 200}}}}}}},
                         {"extraData", {{"offerwallDiamonds", 7}, {"offerwallTickets", 2}}}}));
    EXPECT_FALSE(game().isFlagOn(LOYALTY));
    EXPECT_FALSE(game().isFlagOn(DELAYED_REAL_ESTATE_INFO));
    // Stops the test if a message is missing, because the lines below index the queue directly.
    // The income comes first, the offer reward second.
    ASSERT_EQ(game().messageQueue.size(), 2u);
    const MessageInfo& income = game().messageQueue[0];
    EXPECT_EQ(income.title, "REAL ESTATE INCOME");
    EXPECT_EQ(income.type, MessageType::REAL_ESTATE_INCOME);
    EXPECT_EQ(income.category, MessageCategory::BADGE);
    // The total of the day, 100 for the loft and 200 for the villa, written with its sign.
    EXPECT_EQ(income.total, "+300");
    ASSERT_EQ(income.rewards.size(), 2u);
    EXPECT_EQ(income.rewards[1].title, "Villa");
    EXPECT_EQ(income.rewards[1].value.exactValue, 200);
    EXPECT_TRUE(income.rewards[1].value.isFlying);
    const MessageInfo& offer = game().messageQueue[1];
    EXPECT_EQ(offer.title, "OFFER REWARD");
    // Each of the two offerwall amounts becomes a reward of its own within a single message.
    ASSERT_EQ(offer.rewards.size(), 2u);
    EXPECT_EQ(offer.rewards[0].title, "DIAMONDS");
    EXPECT_EQ(offer.rewards[1].resource, ResourceType::TICKETS);
}

TEST_F(PlayerResultIntakeTest, OfferCountdownsStartOnceAndNeedSucceeded) {
    // The fixture player has already started this countdown. It is removed so that a wrongly
    // started one would be visible, while the starter countdown is left running.
    game().timerSet.erase("featuredPackTimer");
    const std::int64_t starter = game().timerSet.at("starterPackTimer");
    // A remaining time of 1 could not be mistaken for the running value if it replaced it. The
    // entry has no new mark, so no popup flag is expected either.
    intake(playerResult({{"starterPackCatalog", {{"status", "succeeded"}, {"expirationRemainingTime", 1}}},
                         {"featuredPackInfo", {{"status", "failed"}, {"expirationRemainingTime", 2}}}}));
    EXPECT_EQ(game().timerSet["starterPackTimer"], starter) << "the running countdown goes on";
    EXPECT_FALSE(game().timerSet.contains("featuredPackTimer")) << "a catalogue that did not succeed starts nothing";
    EXPECT_FALSE(game().isFlagOn(STARTER_PACK_POP));
}

TEST_F(PlayerResultIntakeTest, AbsentMembersKeepTheRecordButTheChapterCountResets) {
    // Passed as it is, without playerResult(), so everything except the level is really absent.
    Json sparse = {{"level", 7}};
    intake(sparse);
    EXPECT_EQ(player().level, 7);
    EXPECT_EQ(player().cash, 12500);
    // The fixture player had 1 here. This count is set from each result, and a missing one means
    // 0.
    EXPECT_EQ(player().chaptersCompleted, 0);
    EXPECT_EQ(player().currentStoryId, "STORY_B_LIGHTHOUSE");
    intake(Json{{"currentStoryId", nullptr}, {"storiesState", nullptr}});
    EXPECT_EQ(player().currentStoryId, "STORY_B_LIGHTHOUSE") << "null members count as absent";
    EXPECT_TRUE(player().storiesState);
}

TEST_F(PlayerResultIntakeTest, TheLoginIdIsStoredOnceAndNeverLogged) {
    // The id stored at start-up. It must be there, or the comparison after the intake would prove
    // nothing.
    const std::string loginId = runtime.preferences().getString(Utility::PLAYER_ID);
    ASSERT_FALSE(loginId.empty());
    LogCapture log;
    // The bad level makes the intake write to the log, so the search below has real lines to go
    // through. The new identity reaches the player record, while the stored login id stays.
    intake(playerResult({{"userIdentities", {{"CustomId", "another-id"}}}, {"level", "bad"}}));
    EXPECT_EQ(runtime.preferences().getString(Utility::PLAYER_ID), loginId);
    EXPECT_EQ(player().userIdentities.at("CustomId"), "another-id");
    for (const auto& line : log.lines) EXPECT_EQ(line.find("another-id"), std::string::npos) << line;
}

TEST_F(PlayerResultIntakeTest, ConfigurationValuesReplaceTheTicketSettings) {
    // Four tickets would be above the maximum of 3 that the other tests work with. The timer shows
    // because the new maximum is already in force when this same result's tickets are judged.
    intake(playerResult({{"configurationValues", {{"ticketsMaxValue", 5}, {"deleteContentTimeOut", 86400000}}},
                         {"virtualCurrency", {{"TK", 4}}}}));
    EXPECT_EQ(Utility::TICKET_MAX_VALUE, 5);
    EXPECT_EQ(Utility::TICKET_MAX_TIME_VALUE, 10800);
    EXPECT_EQ(Utility::DELETE_CONTENT_TIMEOUT, 86400000);
    EXPECT_TRUE(driver.visible("Game/TopBar/Tickets/Timer")) << "4 tickets are below the new maximum";
}

TEST_F(PlayerResultIntakeTest, SmallResultsSetOneBalance) {
    // tickets and gems are the balances expected after the row, counting the changes made by
    // earlier rows.
    struct Case {
        const char* currency;
        Json result;
        int tickets;
        int gems;
    };
    // The first row takes tickets from 2 to 1, the second takes gems from 45 to 30. The third has
    // its balance outside playerData and the fourth names an unknown currency, so both leave 1 and
    // 30 standing.
    for (const Case& c :
         {Case{"TK", {{"playerData", {{"Balance", 1}}}}, 1, 45}, Case{"GM", {{"playerData", {{"Balance", 30}}}}, 1, 30},
          Case{"GM", {{"Balance", 99}}, 1, 30},  // no "playerData": nothing
          Case{"XX", {{"playerData", {{"Balance", 5}}}}, 1, 30}}) {
        game().updateSubstractedResourceInfo(c.currency, c.result);
        EXPECT_EQ(player().tickets, c.tickets) << c.currency << c.result.dump();
        EXPECT_EQ(player().gems, c.gems) << c.currency << c.result.dump();
    }
    // This form has the ticket count at the top level with the recharge time beside it: 42 seconds
    // become 42000 milliseconds.
    game().updateTicketInfo(Json{{"TK", 0}, {"SecondsToRecharge", 42}});
    EXPECT_EQ(player().tickets, 0);
    EXPECT_EQ(game().timerSet["remainingSecondsToRecharge"], 42000);
    // Back at the maximum, and with no recharge time given, the countdown is set to -1 and its
    // display disappears.
    game().updateTicketInfo(Json{{"TK", 3}});
    EXPECT_EQ(game().timerSet["remainingSecondsToRecharge"], -1);
    EXPECT_FALSE(driver.visible("Game/TopBar/Tickets/Timer"));
}

}  // namespace
}  // namespace kav::test
