/*
 * Checks the payment gate in front of a money game and the handling of the reply that follows it.
 * pay runs the gate as a routine and answers its offer, and its GatePayment then goes either to
 * moneyGameReply, which gives the amounts back on failure, or to report, which sends the payment
 * event. The VIRTUAL_CURRENCY_TRANSACTION flag links the two: a bought shortfall sets it, and
 * report reads and removes it.
 */
#include "moneygames/MoneyGameReply.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/GameFixture.h"
#include "core/GameFlags.h"
#include "core/MissingResourcesOffer.h"
#include "support/RecordingServices.h"

namespace kav::test {
namespace {

constexpr std::int32_t kLevel = 10;  // 65 cash a gem while the daily income is low

struct MoneyGameReplyTest : GameFixture, ::testing::Test {
    MoneyGameReplyTest() : analytics(recordAnalytics(runtime)) {}

    void SetUp() override {
        startGame();
        ASSERT_TRUE(homeShown);
        game().currentPlayer.level = kLevel;
        // Keeps the gem price at the rate the amounts below are worked out with.
        game().currentPlayer.dailyIncome = 0;
    }

    void hold(std::int64_t cash, std::int32_t gems) {
        game().currentPlayer.cash = cash;
        game().currentPlayer.gems = gems;
    }

    // Runs the gate for `cost`; with a shortfall the player buys it (or closes the offer when `buy` is false).
    std::optional<GatePayment> pay(std::int64_t cost, bool buy = true) {
        std::optional<GatePayment> paid;
        bool ended = false;
        // The lambda captures nothing and takes all it needs as parameters, because a coroutine
        // keeps its parameters in its own frame while captures would go with the temporary lambda.
        // The references to paid and ended stay valid because pay waits for the end before it
        // returns.
        game().startRoutine([](GameManager& game, std::int64_t cost, std::optional<GatePayment>& paid,
                               bool& ended) -> Routine {
            paid = co_await GatePayment::pay(game, cost);
            ended = true;
        }(game(), cost, paid, ended));
        driver.frames(2);
        // With enough cash the gate is through within the two frames. If it is still waiting, the
        // offer is on screen and needs an answer.
        if (!ended) {
            const std::string card = game().missingResourcesManager->node().path() + "/Card/";
            driver.tap(card + (buy ? "Buttons/BuyButton" : "Buttons/CloseButton"));
        }
        EXPECT_TRUE(driver.framesUntil([&] { return ended; }));
        driver.frames(30);  // the counters count to the record
        return paid;
    }

    static CloudScriptResult answer(Json map) {
        CloudScriptResult result;
        result.functionResult = std::move(map);
        return result;
    }

    // Carries an error and no function result, unlike a reply whose status is something other than
    // succeeded.
    static CloudScriptResult scriptError() {
        CloudScriptResult result;
        result.error = ScriptError{"JavascriptException", "boom", "at line 3"};
        return result;
    }

    std::string errorText() { return driver.text("Game/ErrorPopup/Card/Message/Text").value_or(""); }

    RecordingAnalytics& analytics;
};

TEST_F(MoneyGameReplyTest, OnlySucceededRunsTheActionAndAFailureGivesBackWhatTheGateTook) {
    struct Case {
        const char* name;
        CloudScriptResult result;
        bool succeeded;
        const char* errorShown;
    };
    const Case cases[] = {
        {"succeeded", answer({{"status", "succeeded"}, {"cost", 5}}), true, ""},
        {"another status", answer({{"status", "failed"}}), false, ""},
        {"a script error", scriptError(), false, "UNKNOWN ERROR"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game().displayErrorPop(ErrorPop::HIDE, "", ErrorPop::NO_RETRY, ErrorPop::NO_DYNAMIC_RETRY);
        hold(1000, 20);
        // Short of 300 cash: the offer sells 5 gems' worth (325), leaving 25 cash.
        const std::optional<GatePayment> paid = pay(1300);
        ASSERT_TRUE(paid.has_value());
        EXPECT_EQ(game().currentPlayer.cash, 25);
        EXPECT_EQ(game().currentPlayer.gems, 15);
        // The payment records the net change, 1000 - 25 = 975 cash and 5 gems, so adding both back
        // restores the balances exactly.
        EXPECT_EQ(paid->cashTaken, 975);
        EXPECT_EQ(paid->gemsTaken, 5);

        std::optional<Json> seen;
        bool refused = false;
        game().displayLoadingScreen(Overlay::SHOW, Overlay::TRANSPARENT);
        moneyGameReply(game(), {.succeeded = [&](const Json& map) { seen = map; },
                                .refused = [&](const Json&) { refused = true; },
                                .payment = paid})(c.result);
        driver.frames(30);
        EXPECT_EQ(seen.has_value(), c.succeeded);
        // The refused action belongs to a reply with another status. A script error runs neither
        // action and shows the error popup instead.
        EXPECT_EQ(refused, !c.succeeded && std::string(c.errorShown).empty());
        EXPECT_FALSE(game().loadingScreen->activeSelf());
        EXPECT_EQ(game().currentPlayer.cash, c.succeeded ? 25 : 1000);
        EXPECT_EQ(game().currentPlayer.gems, c.succeeded ? 15 : 20);
        EXPECT_EQ(driver.text("Game/TopBar/Cash/Value").value_or("?"), c.succeeded ? "25" : "1000");
        EXPECT_EQ(errorText(), c.errorShown);
        // After a success the flag stays for the payment event to use; a failure removes it along
        // with the payment.
        EXPECT_EQ(game().isFlagOn(VIRTUAL_CURRENCY_TRANSACTION), c.succeeded);
        game().deleteFlag(VIRTUAL_CURRENCY_TRANSACTION);
    }
}

TEST_F(MoneyGameReplyTest, ACostBeyond32BitsStaysWholeThroughTheGate) {
    // More than 32 bits can hold: cut to 32 bits it would become 705,032,704. With no gems held,
    // the cost has to be met in cash.
    const std::int64_t cost = 5'000'000'000;
    hold(cost + 7, 0);
    const std::optional<GatePayment> paid = pay(cost);
    ASSERT_TRUE(paid.has_value());
    EXPECT_EQ(paid->cashTaken, cost);
    EXPECT_EQ(game().currentPlayer.cash, 7);
}

TEST_F(MoneyGameReplyTest, AClosedOfferTakesNothingAndPaysNothing) {
    hold(100, 50);
    // An empty result tells the caller that nothing was paid and the action must not go on.
    EXPECT_FALSE(pay(1000, false).has_value());
    EXPECT_EQ(game().currentPlayer.cash, 100);
    EXPECT_EQ(game().currentPlayer.gems, 50);
}

TEST_F(MoneyGameReplyTest, ThePaymentEventNamesCashOrWhatTheBoughtShortfallUsedAndTheFlagGoes) {
    struct Case {
        const char* name;
        std::optional<VirtualCurrencyTransaction> flag;
        std::vector<std::string> payments;
    };
    const Case cases[] = {
        {"paid in cash", std::nullopt, {"-1300 cash mining_mining"}},
        {"gems alone", VirtualCurrencyTransaction{{"diamonds", 21}}, {"-21 diamonds mining_mining"}},
        {"cash and gems",
         VirtualCurrencyTransaction{{"cash", 1000}, {"diamonds", 5}},
         {"-1000 cash mining_mining", "-5 diamonds mining_mining"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        analytics.payments.clear();
        if (c.flag) game().addOrUpdateFlag(VIRTUAL_CURRENCY_TRANSACTION, *c.flag);
        const GatePayment paid{1300, 1300, 0};
        // What the flag holds takes the place of the cash amount: in the second case 21 diamonds
        // are reported and the 1300 cash is not. Without a flag, report returns an empty
        // transaction and sends the cash.
        EXPECT_EQ(paid.report(game(), "mining", "mining"), c.flag.value_or(VirtualCurrencyTransaction{}));
        EXPECT_EQ(analytics.payments, c.payments);
        EXPECT_FALSE(game().isFlagOn(VIRTUAL_CURRENCY_TRANSACTION));
    }
    analytics.payments.clear();
    GatePayment{900, 900, 0}.report(game(), "Loft", "estate");
    // Two different names show the order in the label, second argument first, which
    // "mining_mining" cannot.
    EXPECT_EQ(analytics.payments, std::vector<std::string>{"-900 cash estate_Loft"});
}

}  // namespace
}  // namespace kav::test
