/*
 * Plays the message popup's ad bonus and reward flights against a scripted backend, with the ads
 * driven by the test and the analytics recorded. A test shows a message, waits for its layout,
 * taps the ad button, sets the backend's answer, ends the ad and lands the replies, in that order.
 * It then advances time and compares the value labels, the amounts due to fly and the recorded
 * accruals. Closing the popup starts the flights, and the game's balances and the top bar's
 * counter show what arrived.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "core/GameFlags.h"
#include "core/MessageFixture.h"
#include "core/RewardFlight.h"
#include "core/utility/NumberFormat.h"
#include "platform/ui/Node.h"
#include "platform/ui/Text.h"
#include "support/RecordingServices.h"

namespace kav::test {
namespace {

constexpr const char* cashCounter = "Game/TopBar/Cash/Value";
constexpr const char* cashLanding = "Game/TopBar/Cash/Icon/Landing";

// Measures between centres on the canvas, so a shrinking result shows that the particle is moving
// towards its counter.
float distanceToCounter(const Node& particle, ResourceType type) {
    const Vec2 gap = RewardFlight::counterIcon(particle.scene(), type)->canvasRect().center() -
                     particle.canvasRect().center();
    return std::hypot(gap.x, gap.y);
}

struct AdBonusTest : MessageFixture {
    // The runtime belongs to the base fixture, which is constructed before this member is bound.
    AdBonusTest() : analytics(recordAnalytics(runtime)) {}

    // Shows the message, watches its ad to the reward with the backend answering `answer`, and lets any count end.
    void watchTheAd(const MessageInfo& info, Switch answer = {Switch::ScriptAnswer{R"({"status":"succeeded"})"}}) {
        ads.load();
        game().showMessage(info);
        waitForLayout();
        // A failed assertion leaves only this helper; the test that called it carries on.
        ASSERT_EQ(driver.tap(watchAdPath), TapResult::Tapped);
        // Set before the ad ends, because ending the ad is what makes the game ask the backend for
        // the reward.
        server().setSwitch("rewardPlayerViaRV", std::move(answer));
        ASSERT_TRUE(ads.watchToEnd());
        // Lands the backend's reply but leaves the count running: the first test still finds the
        // popup locked straight afterwards and advances the time itself.
        driver.landReplies();
    }
    std::vector<std::string> labels() {
        std::vector<std::string> texts;
        for (const Text* label : popup().adsRewardTextList) texts.push_back(label->text);
        return texts;
    }
    // Read while the popup is still open, these are the amounts that will fly once it closes.
    std::vector<std::int64_t> flights() {
        std::vector<std::int64_t> values;
        for (const FlyingReward& flight : popup().flyers) values.push_back(flight.flyingValue);
        return values;
    }

    RecordingAnalytics& analytics;
};

TEST_F(AdBonusTest, TheBonusCountsTheRowsUpAndTheNewAmountsFly) {
    using enum MessageType;
    const auto badge = MessageCategory::BADGE;
    struct Case {
        const char* name;
        MessageInfo info;
        std::vector<std::string> counted;  // the value labels at the end of the count
        std::vector<std::int64_t> flights;
        std::int64_t paid;  // the cash the bonus accrues: what the game asked the backend for
    };
    // Built apart from the table because its label is replaced afterwards: it shows "12K" while
    // the exact value stays 12000, and the bonus has to be worked out from the exact one.
    MessageInfo abbreviated =
        message(badge, CRYPTO_CONVERSION, "CONVERSION COMPLETED", {row("Cash", ResourceType::CASH, 12000, true)});
    abbreviated.rewards[0].value.shownValue = "12K";
    // Income and conversion rows gain a fifth: 20 + 40 + 60 = 120, and 12000 / 5 = 2400. The
    // trades gain half of the profit row: 300 grows by 150, and a loss of 200 shrinks by 100,
    // while the bid of 400 flies unchanged and has no counted label. The refund's row, passed with
    // false, shows and flies just the 500 that the bonus adds.
    const Case cases[] = {
        {"three properties",
         message(badge, REAL_ESTATE_INCOME, "REAL ESTATE INCOME",
                 {row("FLAT", ResourceType::CASH, 100, true), row("SHOP", ResourceType::CASH, 200, true),
                  row("TOWER", ResourceType::CASH, 300, true)}),
         {"120", "240", "360"},
         {120, 240, 360},
         120},
        {"a lost stock bet's refund",
         message(MessageCategory::NORMAL, TRADING_LOSS, "Trade", {row("REFUND", ResourceType::CASH, 1000, false)}),
         {"500"},
         {500},
         500},
        {"a losing trade: the profit row only",
         message(badge, INSTANT_TRADING_LOSS, "T",
                 {row("BID AMOUNT", ResourceType::CASH, 400, true), row("TRADE PROFIT", ResourceType::CASH, -200, true)}),
         {"-100"},
         {400, -100},
         100},
        {"a winning trade",
         message(badge, INSTANT_TRADING_PROFIT, "T",
                 {row("BID AMOUNT", ResourceType::CASH, 400, true), row("TRADE PROFIT", ResourceType::CASH, 300, true)}),
         {"450"},
         {400, 450},
         150},
        {"an abbreviated label counts abbreviated", abbreviated, {Utility::reduceNumber(14400, 9999)}, {14400}, 2400},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one game and one recorder, and the check below compares the whole list.
        analytics.accruals.clear();
        watchTheAd(c.info);
        EXPECT_FALSE(popup().canClose) << "not while counting";
        driver.advance(0.5);
        EXPECT_TRUE(popup().canClose);
        EXPECT_FALSE(driver.visible(adRowPath));
        EXPECT_EQ(labels(), c.counted);
        EXPECT_EQ(flights(), c.flights);
        // One accrual for the whole message, even when three rows were raised.
        EXPECT_EQ(analytics.accruals, std::vector<std::string>{"+" + std::to_string(c.paid) + " cash ad"});
        tapAnywhere();
        // The flights must be over before the next case shows its message in the same popup.
        ASSERT_TRUE(landed());
        game().deleteFlag(AD_UNIT);
    }
}

TEST_F(AdBonusTest, ABonusThatIsNotGrantedLeavesThePopupAsItWasAndClosable) {
    const MessageInfo income = message(MessageCategory::BADGE, MessageType::REAL_ESTATE_INCOME, "REAL ESTATE INCOME",
                                       {row("FLAT", ResourceType::CASH, 100, true)});
    // Two ways to get no bonus: the backend answers with a status other than success, or the
    // request itself fails.
    const Switch answers[] = {{Switch::ScriptAnswer{R"({"status":"nothingToReward"})"}},
                              {Switch::ScriptError{"the ad network is down"}}};
    for (const Switch& answer : answers) {
        SCOPED_TRACE(answer.kind.index());
        watchTheAd(income, answer);
        driver.advance(0.5);
        EXPECT_TRUE(popup().canClose);
        EXPECT_EQ(labels(), std::vector<std::string>{"100"});
        // The original amount still flies, without a bonus on top.
        EXPECT_EQ(flights(), std::vector<std::int64_t>{100});
        EXPECT_TRUE(analytics.accruals.empty());
        driver.frames(1);
        // Put away first, so that the tap that follows is for the message popup.
        game().errorPop->setActive(false);
        tapAnywhere();
        EXPECT_TRUE(landed());
    }
}

TEST_F(AdBonusTest, TheChapterOffersDiamondsComeInAPopupOfTheirOwnThatRunsTheOffersWatchAction) {
    MessageInfo offer = message(MessageCategory::NORMAL, MessageType::CHAPTER_ADS, "CHAPTER COMPLETED");
    const std::int32_t gems = game().currentPlayer.gems;
    int watched = 0;
    ads.load();
    game().showMessage(offer);
    // The action goes on the popup between showing and tapping, which is why this test does not
    // use watchTheAd.
    popup().rvButtonAct = [&watched] { ++watched; };
    waitForLayout();
    ASSERT_EQ(driver.tap(watchAdPath), TapResult::Tapped);
    // The amount arrives as text, "5", and has to come out below as the number 5 in the reward
    // row, the accrual and the balance.
    server().setSwitch("rewardPlayerViaRV", {Switch::ScriptAnswer{R"({"status":"succeeded","rewardValue":"5"})"}});
    ASSERT_TRUE(ads.watchToEnd());
    driver.landReplies();
    driver.frames(2);
    EXPECT_FALSE(shown()) << "the offer closes by itself";
    // The reward popup opens a moment after the offer has closed, so the two are checked
    // separately.
    driver.advance(0.15);
    ASSERT_TRUE(shown());
    EXPECT_EQ(popup().info.type, MessageType::ADS_REWARD);
    EXPECT_EQ(popup().info.category, MessageCategory::BADGE);
    EXPECT_EQ(title(), "ADVENTURE COMPLETED");
    ASSERT_EQ(popup().info.rewards.size(), 1u);
    EXPECT_EQ(popup().info.rewards[0].title, "DIAMONDS");
    EXPECT_EQ(popup().info.rewards[0].value.exactValue, 5);
    EXPECT_EQ(analytics.accruals, std::vector<std::string>{"+5 diamonds ad"});
    waitForLayout();
    tapAnywhere();
    // Closing the popup only starts the flight; running the action now would be too early.
    EXPECT_EQ(watched, 0) << "only once the diamonds have landed";
    ASSERT_TRUE(landed());
    driver.frames(1);
    EXPECT_EQ(watched, 1);
    EXPECT_EQ(game().currentPlayer.gems, gems + 5);
}

// Each flight counts its counter from where the earlier counts were heading, not from a label still counting;
// flights follow one another, and one below zero only counts down.
TEST_F(AdBonusTest, RewardsFlyToTheirCountersOneAfterAnother) {
    const std::int64_t cash = game().currentPlayer.cash;
    const std::int32_t gems = game().currentPlayer.gems;
    game().showMessage(message(MessageCategory::BADGE, MessageType::PURCHASE, "PURCHASE",
                               {row("CASH", ResourceType::CASH, 30, true), row("DIAMONDS", ResourceType::GEMS, 2, true),
                                row("FEE", ResourceType::CASH, -5, true)}));
    // Positions are settled only after layout, and the distance measured next depends on them.
    waitForLayout();
    Node& particle = *popup().flyers[0].flyingParticle;
    const float start = distanceToCounter(particle, ResourceType::CASH);
    // With 50 this call raises the cash, as the sums below show: 50 + 30 = 80 after the first
    // flight, and 75 once the -5 row has counted.
    game().consumeResources(ResourceType::CASH, 50);  // the cash counter is counting when the popup closes
    tapAnywhere();
    EXPECT_TRUE(particle.activeSelf());
    driver.advance(0.2);
    EXPECT_LT(distanceToCounter(particle, ResourceType::CASH), start) << "on its way";
    driver.advance(0.3);
    // Had the flight counted from the label's value at closing, the 50 still being counted would
    // be lost and the text would fall short of 80.
    EXPECT_EQ(driver.text(cashCounter), std::to_string(cash + 80));
    EXPECT_EQ(game().currentPlayer.gems, gems) << "the diamonds wait for the cash to land";
    EXPECT_TRUE(driver.visible(cashLanding));
    EXPECT_FALSE(particle.activeSelf());
    // One second after closing, the diamonds have landed and the landing effect on the cash icon
    // is over, but the -5 row is still to come.
    driver.advance(0.5);
    EXPECT_FALSE(driver.visible(cashLanding));
    EXPECT_EQ(game().currentPlayer.gems, gems + 2);
    EXPECT_TRUE(shown()) << "until the last flight has landed";
    ASSERT_TRUE(landed());
    EXPECT_EQ(game().currentPlayer.cash, cash + 75);
    // The balance is already final here; the counter's text needs this time to count down to it.
    driver.advance(0.5);
    EXPECT_EQ(driver.text(cashCounter), std::to_string(cash + 75));
}

}  // namespace
}  // namespace kav::test
