/*
 * Drives the stock market panel from opening to settled bets, checking the player record, the
 * views and the backend's wallet against each other. SetUp fetches the prices by script, stores
 * them under a flag and shows the panel, which takes them from there. A bet is then placed by
 * tapping a row and a direction, and landing the reply updates the record. Held or failing replies
 * are set on the server before the tap they should affect. Two tests leave the panel in mid-bet,
 * to show that the record and the balances do not depend on it.
 */
#include "moneygames/SPManager.h"

#include <gtest/gtest.h>

#include <string>

#include "core/CloudScriptReply.h"
#include "core/GameFixture.h"
#include "core/GameFlags.h"
#include "core/GameManager.h"
#include "core/MissingResourcesOffer.h"
#include "moneygames/MoneyGameReply.h"
#include "platform/media/Chart.h"
#include "platform/ui/Node.h"

namespace kav::test {
namespace {

constexpr const char* kPanel = "Game/MainPanel/StockMarketPanel";

// Adds the slash itself, so paths are given without a leading one.
std::string at(const std::string& path) { return std::string(kPanel) + "/" + path; }

// The stock market opened as the hub opens it, for the fixture's player at the stake of its level.
struct SPManagerTest : GameFixture, ::testing::Test {
    void SetUp() override {
        startGame();
        ASSERT_TRUE(homeShown);
        openMarket();
    }

    void openMarket() {
        // The reply has to be stored under the flag before the panel is shown, because the panel
        // reads its prices from there when it opens.
        sendMoneyGameScript(game(), "checkStocks", std::nullopt, {.succeeded = [this](const Json& map) {
                                game().addOrUpdateFlag(STOCKS_DATA, map);
                                game().showPrefab(PrefabType::SP500);
                            }});
        ASSERT_TRUE(driver.framesUntil([] { return SPManager::Instance && SPManager::Instance->IsLoaded; }));
        driver.advance(1.5);  // the panel switch lifts its loading screen and the rows draw their charts in
    }

    // The balances the backend holds.
    Json serverWallet() {
        // Stays null until a successful reply fills it, so null serves as "not answered yet". A
        // failed call leaves it null, and the wait then ends in a failed expectation.
        Json wallet;
        game().backend().callCloudScript("getPlayer", [&wallet](const CloudScriptResult& result) {
            if (auto map = resultMap(result)) wallet = (*map)["virtualCurrency"];
        });
        EXPECT_TRUE(driver.framesUntil([&] { return !wallet.is_null(); }));
        game().displayLoadingScreen(false, true);
        driver.frames(2);
        return wallet;
    }

    // Valid only while the panel is up: openMarket waits for Instance to be set, and it is null
    // again once the panel has been left.
    SPManager& market() { return *SPManager::Instance; }
};

TEST_F(SPManagerTest, ABetOpensAtTheServersPriceShowsItsBandAndClosesWithTheBalancesAgreeing) {
    for (int row = 0; row < 5; ++row) {
        const std::string change = driver.text(at("Stocks/Row" + std::to_string(row) + "/Change")).value_or("");
        // The sign is part of the text for gains as well as losses, so the first character must be
        // a plus or a minus.
        EXPECT_TRUE(change.ends_with("%") && (change[0] == '+' || change[0] == '-')) << change;
    }
    EXPECT_EQ(driver.text(at("Stocks/Row3/Name")), "META-FB");
    EXPECT_TRUE(driver.text(at("Timer")).value_or("").starts_with("DATA WILL GET UPDATED IN "));
    EXPECT_EQ(game().getFlagData(STOCKS_DATA), nullptr) << "the panel reads its data once";

    const std::int64_t cashBefore = game().currentPlayer.cash;
    ASSERT_EQ(driver.tap(at("Stocks/Row3")), TapResult::Tapped);
    EXPECT_EQ(driver.text(at("GraphPop/Card/Name")), "META-FB");
    EXPECT_EQ(driver.text(at("GraphPop/Card/Up/Amount")), std::to_string(market().tradableAmount));
    EXPECT_FALSE(driver.visible(at("GraphPop/Card/CloseTrade")));
    // Copied before the tap, so the bet's reference price can be compared with the price seen when
    // it was placed.
    const double last = market().lastPrice;

    ASSERT_EQ(driver.tap(at("GraphPop/Card/Down")), TapResult::Tapped);
    ASSERT_TRUE(driver.landReplies());
    driver.frames(30);
    // The record is keyed by the backend's name for the stock, while the row shows "META-FB".
    const Tricker& bet = game().currentPlayer.sp500Info.stocks["META_STOCKS"];
    EXPECT_EQ(bet.status, "tradeDown");
    // tradeAmount holds the price the bet was opened at, not the stake; the stake is
    // tradableAmount, taken from the cash on the next line.
    EXPECT_EQ(bet.tradeAmount, last);
    EXPECT_EQ(game().currentPlayer.cash, cashBefore - market().tradableAmount);
    EXPECT_TRUE(driver.visible(at("Stocks/Row3/Marker")));
    EXPECT_TRUE(driver.visible(at("GraphPop/Card/CloseTrade")));
    EXPECT_FALSE(driver.visible(at("GraphPop/Card/Up")));
    EXPECT_EQ(driver.text(at("GraphPop/Card/Estimate/Label")), "Profit = ") << "nothing has moved yet";
    EXPECT_EQ(driver.text(at("GraphPop/Card/Estimate/Amount")), "0");
    // The band lies across the chart at the reference price.
    ASSERT_TRUE(driver.visible(at("GraphPop/Card/GraphGround/Graph/Area")));
    const Rect chart = driver.find(at("GraphPop/Card/GraphGround/Graph"))->canvasRect();
    const Rect band = driver.find(at("GraphPop/Card/GraphGround/Graph/Area"))->canvasRect();
    EXPECT_NEAR(band.x, chart.x, 0.5);
    EXPECT_NEAR(band.width, chart.width, 0.5);
    EXPECT_NEAR(band.height, market().lineThickness, 0.01);
    // toWorld turns a price into a height on the canvas. Only y is read, so the 0 given for x does
    // not matter.
    EXPECT_NEAR(band.center().y, market().graph->toWorld({0, last}).y, 0.5);
    EXPECT_EQ(serverWallet()["CS"].get<std::int64_t>(), game().currentPlayer.cash);

    ASSERT_EQ(driver.tap(at("GraphPop/Card/CloseTrade")), TapResult::Tapped);
    ASSERT_TRUE(driver.landReplies());
    EXPECT_EQ(game().currentPlayer.sp500Info.stocks["META_STOCKS"].status, "idle");
    ASSERT_TRUE(driver.framesUntil([this] { return driver.visible("Game/MessagePopup"); }));
    EXPECT_EQ(driver.text("Game/MessagePopup/Card/NormalPanel/Message"), "YOU'VE JUST GOT YOUR MONEY BACK!")
        << "the same step's price: the stake comes back";
    driver.advance(1.5);  // the popup opens
    ASSERT_EQ(driver.tap("Game/MessagePopup"), TapResult::Tapped);
    ASSERT_TRUE(driver.framesUntil([this] { return !driver.visible("Game/MessagePopup"); }));
    driver.advance(3);
    EXPECT_EQ(game().currentPlayer.cash, cashBefore);
    EXPECT_EQ(serverWallet()["CS"].get<std::int64_t>(), cashBefore);
    EXPECT_FALSE(driver.visible(at("Stocks/Row3/Marker")));
}

// Two bets on the same stock: the first is refused by the backend, the second is answered after
// the panel has gone.
TEST_F(SPManagerTest, AFailedBetGivesTheStakeBackAndAReplyAfterThePanelWentTouchesNoView) {
    const std::int64_t cashBefore = game().currentPlayer.cash;
    server().setSwitch("openStocksTrade", {Switch::ScriptError{"market halted"}});
    ASSERT_EQ(driver.tap(at("Stocks/Row0")), TapResult::Tapped);
    ASSERT_EQ(driver.tap(at("GraphPop/Card/Up")), TapResult::Tapped);
    ASSERT_TRUE(driver.landReplies());
    driver.frames(30);
    EXPECT_EQ(game().currentPlayer.cash, cashBefore);
    EXPECT_EQ(game().currentPlayer.sp500Info.stocks["GOOGLE_STOCKS"].status, "idle");
    // Without this the next bet would meet the same script error.
    server().clearSwitches();
    game().displayErrorPop(false, "", false, false);

    server().setSwitch("openStocksTrade", {Switch::Hold{}});
    // The graph card is still open after the failed bet, so the second one needs no tap on the
    // row.
    ASSERT_EQ(driver.tap(at("GraphPop/Card/Up")), TapResult::Tapped);
    // The call must have reached the backend before the panel is left; otherwise the test would
    // not cover a reply that arrives late.
    ASSERT_TRUE(driver.framesUntil([this] { return server().heldCalls() == 1; }));
    game().showPrefab(PrefabType::INVESTMENTS);
    ASSERT_TRUE(driver.framesUntil([] { return SPManager::Instance == nullptr; }));
    // Instance is already null here, so the reply lands with no panel to update and only the
    // record can change.
    server().release("openStocksTrade");
    ASSERT_TRUE(driver.landReplies());
    driver.frames(5);
    EXPECT_EQ(game().currentPlayer.sp500Info.stocks["GOOGLE_STOCKS"].status, "tradeUp") << "the record still learns";
}

TEST_F(SPManagerTest, GemsBoughtForTheStakeAfterThePanelWasLeftStillPlaceTheBet) {
    // 200 cash short of the 1000 stake: at level 2 a gem buys 13, so 16 of the 20 gems buy 208.
    bool spent = false;
    // Lowers the backend's cash by 4200 to 800. The game's copy is set to 800 by hand below, so
    // that both sides start level.
    game().backend().callCloudScript("consumeResources", [&spent](const CloudScriptResult&) { spent = true; },
                                     Json{{"Amount", 4200}, {"VirtualCurrency", "CS"}});
    ASSERT_TRUE(driver.framesUntil([&] { return spent; }));
    game().displayLoadingScreen(false, true);
    game().currentPlayer.cash = 800;
    ASSERT_EQ(game().currentPlayer.gems, 20);
    // Holding the reply makes the bet countable on the server, which shows that it went out after
    // the gems were bought.
    server().setSwitch("openStocksTrade", {Switch::Hold{}});
    ASSERT_EQ(driver.tap(at("Stocks/Row1")), TapResult::Tapped);
    ASSERT_EQ(driver.tap(at("GraphPop/Card/Up")), TapResult::Tapped);
    driver.frames(2);
    // The path is taken while the panel is up and used again after it has gone, since the offer
    // outlives it.
    const std::string card = game().missingResourcesManager->node().path() + "/Card/";
    ASSERT_TRUE(driver.visible(card + "Buttons/BuyButton")) << "the gate offers the shortfall";
    game().showPrefab(PrefabType::INVESTMENTS);
    ASSERT_TRUE(driver.framesUntil([] { return SPManager::Instance == nullptr; }));
    ASSERT_EQ(driver.tap(card + "Buttons/BuyButton"), TapResult::Tapped);
    ASSERT_TRUE(driver.framesUntil([this] { return server().heldCalls() == 1; })) << "the bet still goes out";
    server().release("openStocksTrade");
    ASSERT_TRUE(driver.landReplies());
    driver.frames(30);
    EXPECT_EQ(game().currentPlayer.sp500Info.stocks["APPLE_STOCKS"].status, "tradeUp");
    // 800 + 208 - 1000 leaves 8 cash, and 20 - 16 leaves 4 gems. 15 gems would buy only 195, 5
    // short.
    EXPECT_EQ(game().currentPlayer.cash, 8);
    EXPECT_EQ(game().currentPlayer.gems, 4);
    const Json wallet = serverWallet();
    EXPECT_EQ(wallet["CS"], 8);
    EXPECT_EQ(wallet["GM"], 4);
}

}  // namespace
}  // namespace kav::test
