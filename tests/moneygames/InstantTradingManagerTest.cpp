/*
 * Plays trading runs by tapping through the panel, then compares the popup, the player record, the
 * analytics and the backend's cash. A run goes through openPanel, startRun, playRun and closeRun
 * in that order, because each waits for something the step before it leaves on screen. Seeding the
 * runtime's random source makes a walk repeatable, so exact profits can be checked. Other tests
 * reach into the panel's purse and motion state to set up a moment that taps alone would rarely
 * produce.
 */
#include "moneygames/InstantTradingManager.h"

#include <gtest/gtest.h>

#include <string>

#include "core/CloudScriptReply.h"
#include "core/GameFixture.h"
#include "core/GameFlags.h"
#include "core/MessageManager.h"
#include "platform/media/Chart.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Node.h"
#include "support/AdPlayer.h"
#include "support/RecordingServices.h"

namespace kav::test {
namespace {

constexpr const char* kPanel = "Game/MainPanel/InstantTradingPanel/";

std::string at(const std::string& part) { return kPanel + part; }

struct InstantTradingManagerTest : GameFixture, ::testing::Test {
    // The recorder is installed while the fixture is built, before SetUp starts the game, so
    // events from the very start are captured too.
    InstantTradingManagerTest() : analytics(recordAnalytics(runtime)) {}

    void SetUp() override {
        startGame();
        // A fatal failure here makes gtest skip the test body, so no test runs against a game that
        // did not reach home.
        ASSERT_TRUE(homeShown);
    }

    // Showing the prefab does not finish the opening, so frames are played until the panel reports
    // itself loaded and the loading screen is gone. The null test on Instance comes first because
    // the later conditions dereference it.
    void openPanel() {
        game().showPrefab(PrefabType::INSTANT_TRADING);
        ASSERT_TRUE(driver.framesUntil([this] {
            return InstantTradingManager::Instance && InstantTradingManager::Instance->IsLoaded &&
                   !driver.visible("Game/LoadingScreen");
        }));
    }

    // Reads Instance anew at each call, so it follows a panel opened again. It dereferences
    // without a check: call it after openPanel.
    InstantTradingManager& panel() { return *InstantTradingManager::Instance; }
    // The newest y value of the "Stocks" series, which needs at least one point on the curve.
    float price() { return static_cast<float>(panel().graph->lastPoint("Stocks")->y); }
    bool ended() { return driver.visible(at("SecondPanel/WinFx")); }

    // Pays the small stake with a seeded walk and starts the run.
    void startRun(unsigned seed) {
        // Seeded before the stake is tapped, so that whatever the run draws from the random source
        // afterwards is the same each time the test runs.
        runtime.random().seed(seed);
        ASSERT_TRUE(driver.tapWhenReady(at("FirstPanel/MinBid")));
        ASSERT_TRUE(driver.tapWhenReady(at("SecondPanel/TapToStart")));
    }

    // Plays frames until the run ends: buys at a low price, sells well above the buy, or holds to the end.
    void playRun(bool sellHigh) {
        // Thresholds are shares of the graph's top. With a top of 100 it buys below 30, and a unit
        // bought at 20 is sold above 65. biddingMode is true while a unit is held, which keeps
        // buying and selling from overlapping. The tap results are ignored, since the conditions
        // are tested again on the next frame.
        ASSERT_TRUE(driver.framesUntil([&] {
            const double top = panel().range.maxGraph;
            if (!panel().biddingMode && price() < 0.3 * top && panel().buyButton->interactable)
                driver.tap(at("SecondPanel/Buy"));
            else if (sellHigh && panel().biddingMode && price() > panel().purse.lastBuyAmount + 0.45 * top)
                driver.tap(at("SecondPanel/Sell"));
            return ended();
        }));
    }

    // The closing tap, the result popup and its rewards in the top bar.
    const MessageInfo closeRun() {
        // EXPECT is used throughout because the ASSERT macros return without a value and cannot be
        // used in a function that returns one.
        EXPECT_TRUE(driver.tapWhenReady(at("SecondPanel/DarkTapToClose")));
        EXPECT_TRUE(driver.framesUntil([this] { return driver.visible("Game/MessagePopup"); }));
        // Copied before the popup is tapped away, so the caller can still check its contents after
        // the close.
        const MessageInfo shown = game().messageObject->info;
        driver.advance(3);  // the popup opens and its rows come in
        EXPECT_TRUE(driver.tapWhenReady("Game/MessagePopup"));
        EXPECT_TRUE(driver.framesUntil([this] { return !driver.visible("Game/MessagePopup"); }));
        driver.advance(3);
        return shown;
    }

    // Asks the backend for its own figure instead of trusting the record the game keeps. The reply
    // writes into a local through a reference, so the function plays frames until it lands. The
    // start value of -1 means "no answer yet", as a real balance of 0 must also end the wait.
    std::int64_t serverCash() {
        std::int64_t cash = -1;
        game().backend().callCloudScript("getPlayer", [&cash](const CloudScriptResult& result) {
            if (auto map = resultMap(result)) cash = (*map)["virtualCurrency"]["CS"].get<std::int64_t>();
        });
        EXPECT_TRUE(driver.framesUntil([&] { return cash >= 0; }));
        game().displayLoadingScreen(false, true);
        driver.frames(2);
        return cash;
    }

    // Searches from the newest event back, so after several runs it gives the latest one's
    // parameters. Returns null if the name was not recorded; the pointer leads into the recorder's
    // own list.
    const Json* lastEvent(const std::string& name) {
        for (auto event = analytics.events.rbegin(); event != analytics.events.rend(); ++event)
            if (event->name == name) return &event->parameters;
        return nullptr;
    }

    RecordingAnalytics& analytics;
    AdPlayer ads{runtime, driver};
};

TEST_F(InstantTradingManagerTest, StakesFollowTheLevelAndTheDaysChancesEndUntilAVideoGivesOneBack) {
    struct Case {
        std::int32_t level;
        const char *small, *large;
    };
    // Levels 5 and 6 stand on either side of a step in the stakes, and level 61 checks a far
    // higher one. The large stake is twice the small one in every row.
    for (const Case& c : {Case{5, "250", "500"}, Case{6, "500", "1000"}, Case{61, "25000", "50000"}}) {
        game().currentPlayer.level = c.level;
        openPanel();
        EXPECT_EQ(driver.text(at("FirstPanel/MinBid/Amount")), c.small) << c.level;
        EXPECT_EQ(driver.text(at("FirstPanel/MaxBid/Amount")), c.large) << c.level;
    }
    game().currentPlayer.level = 2;
    openPanel();
    EXPECT_EQ(driver.text(at("FirstPanel/DailyChances/Text")), "Daily chances: 3");
    // Three paid runs, each left before it was played: the back key goes to the hub and the run is lost.
    for (int run = 0; run < 3; ++run) {
        // The start prompt showing means the stake went through before the back key is pressed.
        // The chance is used up by paying, not by playing: after three such runs the text reads 0
        // although instantTrade was not called.
        ASSERT_TRUE(driver.tapWhenReady(at("FirstPanel/MinBid")));
        ASSERT_TRUE(driver.framesUntil([this] { return driver.visible(at("SecondPanel/TapToStart")); }));
        driver.back();
        ASSERT_TRUE(driver.framesUntil([this] { return game().currentPrefabType == PrefabType::INVESTMENTS; }));
        openPanel();
    }
    EXPECT_EQ(server().callCount("instantTrade"), 0);
    EXPECT_EQ(driver.text(at("FirstPanel/DailyChances/Text")), "Daily chances: 0");
    for (Button* stake : {panel().minBidButton, panel().maxBidButton}) {
        EXPECT_FALSE(stake->interactable);
        EXPECT_EQ(stake->node().get<Image>()->material, ImageMaterial::Grey);
    }
    EXPECT_FALSE(driver.visible(at("FirstPanel/DailyChances/Icons")));
    EXPECT_TRUE(driver.visible(at("FirstPanel/DailyChances/NoChance/Timer")));
    EXPECT_FALSE(driver.visible(at("FirstPanel/DailyChances/NoChance/AdChance"))) << "no video is ready";
    driver.advance(1);
    // The expected text is built from the game's own timer at this moment, so the check does not
    // depend on the time of day.
    EXPECT_EQ(driver.text(at("FirstPanel/DailyChances/NoChance/Timer")),
              convertEnergyTimerToText(game().timerSet.at("dailyTimer") / 1000));

    // The video is loaded before the panel is opened again, since the previous opening hid the
    // button for want of one.
    ads.load();
    openPanel();
    ASSERT_TRUE(driver.tapWhenReady(at("FirstPanel/DailyChances/NoChance/AdChance")));
    // The flag names what the video will pay for, and is set by the tap, before the video plays.
    EXPECT_EQ(*game().getFlagData(AD_UNIT), "trading_chance");
    ASSERT_TRUE(ads.watchToEnd());
    ASSERT_TRUE(driver.framesUntil([this] { return server().callCount("addOneDailyChanceViaRV") == 1; }));
    ASSERT_TRUE(driver.landReplies());
    driver.frames(2);
    // The used count falls from 3 to 2, which the panel shows as 3 - 2 = 1 chance left. With
    // adChance now false, the whole NoChance block is gone.
    EXPECT_EQ(game().currentPlayer.instantTradingInfo->dailyTradingSessionCount, 2);
    EXPECT_FALSE(game().currentPlayer.instantTradingInfo->adChance);
    EXPECT_EQ(driver.text(at("FirstPanel/DailyChances/Text")), "Daily chances: 1");
    EXPECT_TRUE(panel().minBidButton->interactable);
    EXPECT_FALSE(driver.visible(at("FirstPanel/DailyChances/NoChance")));
}

// A seeded run bought low and sold high to its goal, then one whose unit is held to the last point: each is
// settled once, its popup shows what the backend paid, and the record agrees with the backend.
TEST_F(InstantTradingManagerTest, ASeededRunIsWonAtTheGoalAndOneHeldToTheEndIsLost) {
    openPanel();
    // Read before the stake is paid, so later differences show the net result of a run. A win
    // takes 250 and pays back 625, which is +375.
    const std::int64_t cashBefore = game().currentPlayer.cash;
    startRun(2);
    playRun(true);
    EXPECT_EQ(panel().winFx->state(), "InstantTrading_Great");
    EXPECT_FLOAT_EQ(panel().purse.profit, 375);
    // Fewer points than a full walk proves that reaching the goal ended the run, not the end of
    // the curve.
    EXPECT_LT(panel().pointCount, kTradingPoints);
    const MessageInfo won = closeRun();
    EXPECT_EQ(won.type, MessageType::INSTANT_TRADING_PROFIT);
    EXPECT_EQ(won.total, "625");
    ASSERT_EQ(won.rewards.size(), 2u);
    EXPECT_EQ(won.rewards[0].title, "BID AMOUNT");
    EXPECT_EQ(won.rewards[0].value.exactValue, 250);
    EXPECT_EQ(won.rewards[1].title, "TRADE PROFIT");
    EXPECT_EQ(won.rewards[1].value.exactValue, 375);
    ASSERT_NE(lastEvent("trading_result"), nullptr);
    EXPECT_EQ((*lastEvent("trading_result"))["trading_result"], "won");
    EXPECT_EQ((*lastEvent("trading_result"))["trading_type"], "min");
    EXPECT_EQ(game().currentPlayer.cash, cashBefore + 375);
    EXPECT_EQ(serverCash(), game().currentPlayer.cash);

    // No openPanel is needed: closing the result returns to the stakes, where startRun can tap the
    // small one again.
    startRun(5);
    // With false it still buys at a low price but does not sell, so the unit is held when the
    // points run out.
    playRun(false);
    EXPECT_EQ(panel().pointCount, kTradingPoints);
    EXPECT_TRUE(panel().biddingMode) << "the unit is still held";
    const float profit = panel().purse.profit;
    EXPECT_LT(profit, 0);
    EXPECT_EQ(panel().winFx->state(), "InstantTrading_Finished");
    const MessageInfo lost = closeRun();
    EXPECT_EQ(lost.type, MessageType::INSTANT_TRADING_LOSS);
    // The cast drops the fraction towards zero: a profit of -120.5 becomes -120, and the popup
    // would show 130. The event and both cash checks below use the same cast.
    EXPECT_EQ(lost.total, std::to_string(250 + static_cast<int>(profit)));
    EXPECT_EQ((*lastEvent("trading_result"))["trading_result"], "lost");
    EXPECT_EQ((*lastEvent("trading_result"))["cash_earned"], static_cast<int>(profit));
    EXPECT_EQ(server().callCount("instantTrade"), 2) << "each run settled once";
    EXPECT_EQ(game().currentPlayer.cash, cashBefore + 375 + static_cast<int>(profit));
    EXPECT_EQ(serverCash(), game().currentPlayer.cash);
    EXPECT_EQ(driver.text(at("FirstPanel/DailyChances/Text")), "Daily chances: 1");
}

TEST_F(InstantTradingManagerTest, AWinOnTheFrameOfTheLastPointIsSettledOnceAsAWin) {
    openPanel();
    startRun(9);
    // Stops with one point left to come, so the sale below can share a frame with it.
    ASSERT_TRUE(driver.framesUntil([this] { return panel().pointCount == kTradingPoints - 1; }));
    ASSERT_TRUE(driver.framesUntil([this] { return panel().buyButton->interactable; }));
    ASSERT_TRUE(driver.tapWhenReady(at("SecondPanel/Buy")));
    // The trading cash a sale needs to reach the goal, and the last point due on the sale's frame.
    panel().purse.tradeAmount = panel().purse.bidAmount + panel().purse.profitGoal;
    // With 250 staked and a goal of 375, the trading cash stands at 625 before the sale, so the
    // goal is already covered.
    panel().lastMotionDuration = 0;
    ASSERT_TRUE(driver.tapWhenReady(at("SecondPanel/Sell")));
    EXPECT_EQ(panel().winFx->state(), "InstantTrading_Great");
    // Gives the last point time to arrive after the win, which is when a second ending would
    // replace the state.
    driver.advance(1);
    EXPECT_EQ(panel().winFx->state(), "InstantTrading_Great") << "the last point does not end it again";
    const MessageInfo shown = closeRun();
    EXPECT_EQ(shown.type, MessageType::INSTANT_TRADING_PROFIT);
    EXPECT_EQ(shown.total, "625");
    EXPECT_EQ(server().callCount("instantTrade"), 1);
}

// The lesson: the guide leads to the small stake and the start, the curve stops for each buy and sell with the
// arrow on the button, and the run ends as a win at its twentieth point; the result's close leads to the cards.
TEST_F(InstantTradingManagerTest, TheLessonPlaysItsCurveAndStopsForEachBuyAndSell) {
    // Set before the panel opens, so that it opens as the lesson.
    runtime.preferences().setInt(Utility::TUTORIAL_ON_GOING, 1);
    openPanel();
    ASSERT_TRUE(driver.tapWhenReady("Game/OnBoarding"));
    EXPECT_NE(driver.find(at("FirstPanel/MinBid/TutorialArrow")), nullptr);
    EXPECT_EQ(driver.reach(at("FirstPanel/MaxBid")), TapResult::Blocked);
    ASSERT_TRUE(driver.tapWhenReady(at("FirstPanel/MinBid")));
    ASSERT_TRUE(driver.tapWhenReady("Game/OnBoarding"));
    ASSERT_TRUE(driver.tapWhenReady(at("SecondPanel/TapToStart")));
    struct Stop {
        const char* button;
        std::int32_t point;
        float sevenths;
    };
    // The price is given in sevenths of 400: a buy waits at 1/7, about 57.14, and a sale at 6/7,
    // about 342.86. No seed is set, since the lesson's curve is fixed.
    for (const Stop& stop :
         {Stop{"Buy", 6, 1.0f}, Stop{"Sell", 10, 6.0f}, Stop{"Buy", 14, 1.0f}, Stop{"Sell", 20, 6.0f}}) {
        const std::string button = at("SecondPanel/") + stop.button;
        ASSERT_TRUE(driver.framesUntil([&] { return driver.find(button + "/TutorialArrow") != nullptr; }))
            << stop.point;
        EXPECT_EQ(panel().pointCount, stop.point);
        EXPECT_NEAR(price(), stop.sevenths / 7 * 400, 1e-3);
        driver.advance(2);
        EXPECT_EQ(panel().pointCount, stop.point) << "the walk waits for the button";
        ASSERT_TRUE(driver.tapWhenReady(button));
    }
    EXPECT_EQ(panel().winFx->state(), "InstantTrading_Great");
    // The profit is exactly the goal, as in the seeded win, although the sums of the lesson's
    // trades are not round.
    EXPECT_FLOAT_EQ(panel().purse.profit, 375);
    closeRun();
    ASSERT_TRUE(driver.tapWhenReady("Game/OnBoarding"));
    EXPECT_NE(driver.find("Game/Footer/Cards/TutorialArrow"), nullptr);
    // This step value is what makes the hub's guide point at mining on its next opening.
    EXPECT_EQ(runtime.preferences().getInt(Utility::ON_BOARDING_STEP), 4);
    std::vector<int> steps;
    for (const Json& step : analytics.recordsOf("tutorial")) steps.push_back(step["step"].get<int>());
    // Comparing the whole list checks the order and that no step is recorded twice.
    EXPECT_EQ(steps, (std::vector<int>{5, 6, 7}));
}

}  // namespace
}  // namespace kav::test
