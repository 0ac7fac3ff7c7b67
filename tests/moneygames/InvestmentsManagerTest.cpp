#include "moneygames/InvestmentsManager.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "core/GameFixture.h"
#include "core/GameFlags.h"
#include "core/InfoManager.h"
#include "core/OnBoardingNarrator.h"
#include "core/RewardedAdManager.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "support/AdPlayer.h"
#include "support/RecordingServices.h"

namespace kav::test {
namespace {

constexpr const char* kHub = "Game/MainPanel/InvestmentsPanel";

// A money game's panel in its least form, for the hub to open where the game's own is not in this build.
class StandInPanel : public KAVMonoBehaviour {
public:
    // Reports itself loaded as soon as it starts, having nothing of its own to wait for.
    void start() override { IsLoaded = true; }
};

struct InvestmentsManagerTest : GameFixture, ::testing::Test {
    InvestmentsManagerTest() : analytics(recordAnalytics(runtime)) {}

    void SetUp() override {
        startGame();
        ASSERT_TRUE(homeShown);
        // Above both gates, 5 and 10, so tests that are not about levels find the stock market and
        // real estate open.
        game().currentPlayer.level = 12;
    }

    void standIn(PrefabType type) {
        // A prefab that is already registered is kept, so the game's own panel is used where there
        // is one and a repeated call adds nothing.
        if (runtime.prefabs().contains(prefabName(type))) return;
        runtime.prefabs().add(prefabName(type), [](Node& parent) -> Node& {
            Node& panel = parent.addChild("StandIn");
            panel.add<StandInPanel>();
            return panel;
        });
    }

    void openHub() {
        game().showPrefab(PrefabType::INVESTMENTS);
        // When the hub is opened from the hub itself, the prefab type already matches, so the
        // loading screen is what the wait depends on.
        ASSERT_TRUE(driver.framesUntil([&] {
            return game().currentPrefabType == PrefabType::INVESTMENTS && !game().loadingScreen->activeSelf();
        }));
        driver.frames(2);
    }

    InvestmentsManager& hub() { return *InvestmentsManager::Instance; }
    std::string path(const std::string& part) { return std::string(kHub) + "/Entries/" + part; }
    // Asks for activity in the hierarchy, so a node under a hidden parent counts as hidden. A node
    // that does not exist also gives false, so a false answer does not prove that the path is
    // right.
    bool shown(const std::string& part) {
        Node* node = runtime.scene().find(path(part));
        return node != nullptr && node->activeInHierarchy();
    }
    std::string text(const std::string& part) { return driver.text(path(part)).value_or(""); }
    // Reads the material of the entry's image, which is separate from whether its button can be
    // tapped. The entry must exist, as the lookup is dereferenced directly.
    bool grey(const std::string& entry) {
        return runtime.scene().find(path(entry))->get<Image>()->material == ImageMaterial::Grey;
    }
    // Taken from the runtime's wall clock and not from the machine's, so timestamps built from it
    // agree with the time the game sees.
    std::int64_t nowSeconds() {
        return std::chrono::duration_cast<std::chrono::seconds>(runtime.wallClock().utcNow().time_since_epoch())
            .count();
    }

    RecordingAnalytics& analytics;
    AdPlayer ads{runtime, driver};
};

TEST_F(InvestmentsManagerTest, LevelsGateTheStockMarketAndRealEstateWithTheirTips) {
    standIn(PrefabType::SP500);
    // The market answers without opening, whatever its script would say: the hub stays.
    server().setSwitch("checkStocks", {Switch::ScriptAnswer{R"({"status":"closed"})"}, Switch::Lasting::UntilCleared});
    struct Case {
        std::int32_t level;
        bool stocksOpen, estateOpen;
    };
    // The levels sit on both sides of each gate: 4 and 5 for the stock market, 9 and 10 for real
    // estate.
    for (const Case& c : {Case{4, false, false}, Case{5, true, false}, Case{9, true, false}, Case{10, true, true}}) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        game().currentPlayer.level = c.level;
        openHub();
        EXPECT_EQ(grey("Stocks"), !c.stocksOpen);
        EXPECT_EQ(grey("RealEstate"), !c.estateOpen);
        // The server's count runs on through all four levels, so the calls made by this tap are
        // found by subtraction: 0 at level 4 and 1 at the others.
        const int asked = server().callCount("checkStocks");
        // A greyed entry still takes the tap, because that tap is what brings up the tip with the
        // level it needs.
        ASSERT_EQ(driver.tap(path("Stocks")), TapResult::Tapped);
        driver.frames(5);
        EXPECT_EQ(server().callCount("checkStocks") - asked, c.stocksOpen ? 1 : 0) << "no call below the level";
        if (!c.stocksOpen) {
            EXPECT_EQ(text("Stocks/Tip/Text"), "Unlocks at level 5");
            // The tip closes when it is tapped itself.
            ASSERT_EQ(driver.tap(path("Stocks/Tip")), TapResult::Tapped);
            EXPECT_FALSE(shown("Stocks/Tip"));
        }
        if (game().currentPrefabType != PrefabType::INVESTMENTS) openHub();
        ASSERT_EQ(driver.tap(path("RealEstate")), TapResult::Tapped);
        if (c.estateOpen) {
            EXPECT_TRUE(driver.framesUntil([&] { return game().currentPrefabType == PrefabType::REAL_ESTATE; }));
        } else {
            EXPECT_EQ(text("RealEstate/Tip/Text"), "Unlocks at level 10");
            EXPECT_EQ(game().currentPrefabType, PrefabType::INVESTMENTS);
        }
    }
}

TEST_F(InvestmentsManagerTest, MarkersShowOnceAndTheCollectionMarkerFromItsSecond) {
    Preferences& preferences = runtime.preferences();
    struct Case {
        std::int64_t dueFromNow;
        bool marked;
    };
    // The limit includes its own second: a collection due now is marked, one due a second from now
    // is not, and one a minute overdue still is.
    for (const Case& c : {Case{0, true}, Case{1, false}, Case{-60, true}}) {
        preferences.setString(Utility::CRYPTO_COLLECTION_TIMESTAMP, std::to_string(nowSeconds() + c.dueFromNow));
        openHub();
        EXPECT_EQ(shown("Crypto/Marker"), c.marked) << c.dueFromNow;
    }
    preferences.setInt(Utility::STOCK_MARKET_OPTION_UNLOCKED, 1);
    openHub();
    EXPECT_TRUE(shown("Stocks/Marker"));
    EXPECT_FALSE(shown("RealEstate/Marker"));
    // Showing the marker uses up the preference, and that is why the next opening has none.
    EXPECT_FALSE(preferences.has(Utility::STOCK_MARKET_OPTION_UNLOCKED));
    openHub();
    EXPECT_FALSE(shown("Stocks/Marker")) << "for one visit only";
}

TEST_F(InvestmentsManagerTest, TheWordGamesGaugeCountsTheDaysGamesDown) {
    struct Case {
        std::int32_t played;
        const char* left;
        float fill;
    };
    // The count shown is 3 minus the games played and the gauge is that over 3: with 1 played it
    // reads "2" and is filled to 2/3. The case of 3 played turns the entry off and has its own
    // test.
    for (const Case& c : {Case{0, "3", 1.0f}, Case{1, "2", 2.0f / 3}, Case{2, "1", 1.0f / 3}}) {
        game().currentPlayer.upliftInfo = UpliftInfo{c.played, true};
        openHub();
        EXPECT_EQ(text("Uplift/RemainingGames/Count"), c.left);
        EXPECT_FLOAT_EQ(hub().remainingGamesFill->fillAmount, c.fill);
        EXPECT_FALSE(shown("Uplift/TimerBar"));
        EXPECT_EQ(hub().upliftAnimator->state(), "Uplift_On");
        EXPECT_TRUE(hub().upliftButton->interactable);
    }
}

TEST_F(InvestmentsManagerTest, ThreeGamesPlayedTurnTheEntryOffUntilAWatchedVideoGivesOneBack) {
    standIn(PrefabType::UPLIFT);
    for (int game = 0; game < 3; ++game) {
        openHub();
        ASSERT_EQ(driver.tap(path("Uplift")), TapResult::Tapped);
        // The loop counter hides the fixture's game() by its name, hence the this-> here.
        ASSERT_TRUE(driver.framesUntil([&] { return this->game().currentPrefabType == PrefabType::UPLIFT; }));
    }
    EXPECT_EQ(game().currentPlayer.upliftInfo->dailyUpliftSessionCount, 3);
    openHub();
    EXPECT_EQ(hub().upliftAnimator->state(), "Uplift_Off");
    EXPECT_FALSE(hub().upliftButton->interactable);
    EXPECT_FALSE(shown("Uplift/RemainingGames"));
    EXPECT_TRUE(shown("Uplift/TimerBar"));
    EXPECT_FALSE(shown("Uplift/WatchVideo")) << "no video is ready";
    // Lets time pass so that the countdown has written its text before it is compared with the
    // game's own timer.
    driver.advance(1.0);
    EXPECT_EQ(text("Uplift/TimerBar/Text"), convertEnergyTimerToText(game().timerSet.at("dailyTimer") / 1000));

    ads.load();
    // The hub is opened again because its last opening found no video and left the button out.
    openHub();
    ASSERT_EQ(driver.tap(path("Uplift/WatchVideo")), TapResult::Tapped);
    // The trading panel's video calls the same script, addOneDailyChanceViaRV, under another value
    // of this flag, so the flag is what tells the two rewards apart.
    EXPECT_EQ(*game().getFlagData(AD_UNIT), "uplift_chance");
    ASSERT_TRUE(ads.watchToEnd());
    ASSERT_TRUE(driver.framesUntil([&] { return server().callCount("addOneDailyChanceViaRV") == 1; }));
    driver.frames(5);
    // The flag is gone once the chance is granted, so it cannot be taken for the next video's.
    EXPECT_FALSE(game().isFlagOn(AD_UNIT));
    EXPECT_EQ(game().currentPlayer.upliftInfo->dailyUpliftSessionCount, 2);
    EXPECT_FALSE(game().currentPlayer.upliftInfo->adChance);
    // The record goes from 3 played to 2, so one game is left, and the entry turns on without the
    // hub being opened again.
    EXPECT_EQ(text("Uplift/RemainingGames/Count"), "1");
    EXPECT_EQ(hub().upliftAnimator->state(), "Uplift_On");
    EXPECT_FALSE(shown("Uplift/WatchVideo"));
}

TEST_F(InvestmentsManagerTest, MiningOpensOnSucceededAndARefusalLeavesThePlayerOnTheHub) {
    standIn(PrefabType::CRYPTOMINING);
    openHub();
    server().setSwitch("checkCryptoStatus", {Switch::ScriptAnswer{R"({"status":"failed"})"}});
    ASSERT_EQ(driver.tap(path("Crypto")), TapResult::Tapped);
    // A fixed number of frames is played because the expected result is that nothing changes: a
    // wait for the hub would end at once, before the refusal could land.
    driver.frames(10);
    EXPECT_EQ(game().currentPrefabType, PrefabType::INVESTMENTS);
    EXPECT_FALSE(game().loadingScreen->activeSelf());
    // A refusal leaves no mining data behind for a later opening to pick up.
    EXPECT_FALSE(game().isFlagOn(CRYPTO_DATA));

    server().setSwitch("checkCryptoStatus", {Switch::ScriptAnswer{R"({"status":"succeeded","production":"0.5"})"}});
    ASSERT_EQ(driver.tap(path("Crypto")), TapResult::Tapped);
    ASSERT_TRUE(driver.framesUntil([&] { return game().currentPrefabType == PrefabType::CRYPTOMINING; }));
}

TEST_F(InvestmentsManagerTest, TheTutorialSpeaksThenPointsAtTradingOrAtMiningAfterTheTradingLesson) {
    Preferences& preferences = runtime.preferences();
    preferences.setInt(Utility::TUTORIAL_ON_GOING, 1);
    openHub();
    EXPECT_TRUE(game().onBoardingPrefab->node().activeSelf());
    // The guide's speech has to be tapped away before the arrow and the input blocker are checked.
    // The blocker then stays up until the entry pointed at is tapped.
    ASSERT_EQ(driver.tap("Game/OnBoarding"), TapResult::Tapped);
    EXPECT_FALSE(game().onBoardingPrefab->node().activeSelf());
    EXPECT_NE(runtime.scene().find(path("Trading/TutorialArrow")), nullptr);
    EXPECT_TRUE(game().inputBlocker->activeSelf());
    ASSERT_EQ(driver.tap(path("Trading")), TapResult::Tapped);
    EXPECT_FALSE(game().inputBlocker->activeSelf());
    EXPECT_TRUE(driver.framesUntil([&] { return game().currentPrefabType == PrefabType::INSTANT_TRADING; }));
    bool logged = false;
    // One record of step 4 is enough, whatever other steps were recorded around it.
    for (const Json& step : analytics.recordsOf("tutorial")) logged = logged || step["step"] == 4;
    EXPECT_TRUE(logged);
    // The trading lesson's guide speaks in its turn.
    ASSERT_TRUE(driver.tapWhenReady("Game/OnBoarding"));

    // The value the trading lesson stores when it ends, set here directly so that the lesson need
    // not be played.
    preferences.setInt(Utility::ON_BOARDING_STEP, 4);
    openHub();
    // No speech comes this time: the arrow is on the mining entry as soon as the hub is open.
    EXPECT_FALSE(game().onBoardingPrefab->node().activeSelf());
    EXPECT_NE(runtime.scene().find(path("Crypto/TutorialArrow")), nullptr);
}

}  // namespace
}  // namespace kav::test
