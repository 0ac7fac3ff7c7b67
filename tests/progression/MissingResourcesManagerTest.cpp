/*
 * Drives the popup that offers missing cash or tickets for gems. Each test sets the player's
 * balance, shows the popup with a shortfall, and most then tap a button and check the popup's
 * answer, the balance and the stored transaction. The flags sub and subGems decide whether the
 * popup settles cash and gems itself or leaves the amounts in cashToConsume and gemsToConsume. The
 * balance has to be set before the offer, as the figures are worked out from the cash held.
 */
#include "core/GameFlags.h"
#include "progression/MissingResourcesManager.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/GameFixture.h"
#include "platform/ui/Image.h"
#include "platform/ui/Node.h"

namespace kav::test {
namespace {

constexpr std::int32_t kLevel = 10;  // 65 cash a gem while the daily income is low

struct MissingResourcesManagerTest : GameFixture, ::testing::Test {
    void SetUp() override {
        startGame();
        ASSERT_TRUE(homeShown);
        ASSERT_NE(game().missingResourcesManager, nullptr);
    }

    MissingResourcesManager& popup() { return *game().missingResourcesManager->node().get<MissingResourcesManager>(); }
    std::string path(const char* child) { return popup().node().path() + "/Card/" + child; }

    // Writes the balance straight into the player, so an offer starts from known numbers whatever
    // the last purchase left.
    void hold(std::int64_t cash, std::int32_t gems) {
        game().currentPlayer.cash = cash;
        game().currentPlayer.gems = gems;
    }

    // As the spending gate asks: the popup is shown, then given the offer.
    void offer(std::int64_t cash, std::int64_t ticket, bool sub = true, bool subGems = true,
               std::int32_t level = kLevel) {
        popup().node().setActive(true);
        popup().init(cash, ticket, level, sub, subGems);
    }

    TapResult buy() { return driver.tap(path("Buttons/BuyButton")); }

    // Null while no transaction is stored, so the pointer has to be checked before it is read.
    const VirtualCurrencyTransaction* transaction() { return game().getFlagData(VIRTUAL_CURRENCY_TRANSACTION); }
};

TEST_F(MissingResourcesManagerTest, PricesTheShortfallInWholeGemsAtThePlayersRate) {
    // With 300 held and 700 short, 11 gems at 65 buy 715 cash. finalBalance is what remains after
    // the cost, 715 - 700 = 15, and delta is the net change of the cash held, 15 - 300 = -285.
    struct CashSide {
        std::int64_t amountBought, finalBalance, delta;
    };
    struct Case {
        const char* name;
        std::int32_t level;
        std::int64_t dailyIncome, held, cash, ticket;
        std::int32_t gems;
        const char* shown;
        bool cashIcon, ticketIcon;
        std::optional<CashSide> cashSide;
    };
    // Gems are rounded up: 700 / 65 gives 11, and at the level 1 rate 13 / 6 gives 3, which buys
    // 18 cash. A ticket costs 4 gems, so cash and ticket together cost 11 + 4 = 15. A negative
    // cash shortfall adds nothing to the price, so 2 tickets still cost 8.
    const Case cases[] = {
        {"cost 1000 with 300 held", kLevel, 0, 300, 700, 0, 11, "700", true, false, CashSide{715, 15, -285}},
        {"an exact multiple buys just the shortfall", kLevel, 0, 0, 650, 0, 10, "650", true, false,
         CashSide{650, 0, 0}},
        {"the daily income gives the higher rate", kLevel, 1'000'000, 300, 700, 0, 1, "700", true, false,
         CashSide{1500, 800, 500}},
        {"level 1 rate is cut to 6", 1, 0, 0, 13, 0, 3, "13", true, false, CashSide{18, 5, 5}},
        {"a ticket", kLevel, 0, 300, 0, 1, 4, "1", false, true, std::nullopt},
        {"both: the tickets take the text", kLevel, 0, 300, 700, 1, 15, "1", true, true, CashSide{715, 15, -285}},
        {"covered cash is not missing", kLevel, 0, 300, -200, 2, 8, "2", false, true, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game().currentPlayer.dailyIncome = c.dailyIncome;
        hold(c.held, 20);
        offer(c.cash, c.ticket, true, true, c.level);
        EXPECT_EQ(popup().gems, c.gems);
        EXPECT_EQ(driver.text(path("Offer/Price/Gems")), std::to_string(c.gems));
        EXPECT_EQ(driver.text(path("Offer/Missing/Amount")), c.shown);
        EXPECT_EQ(driver.visible(path("Offer/Missing/CashIcon")), c.cashIcon);
        EXPECT_EQ(driver.visible(path("Offer/Missing/TicketIcon")), c.ticketIcon);
        EXPECT_EQ(driver.text(path("Message/Text")), "DO YOU WANT TO BUY THE MISSING");
        // An offer without a cash shortfall leaves these three fields as an earlier offer set
        // them, so they are compared only for the cash cases.
        if (c.cashSide) {
            EXPECT_EQ(popup().amountBought, c.cashSide->amountBought);
            EXPECT_EQ(popup().finalBalance, c.cashSide->finalBalance);
            EXPECT_EQ(popup().delta, c.cashSide->delta);
        }
    }
}

TEST_F(MissingResourcesManagerTest, BuyingSpendsHereOrLeavesTheSpendingToTheCaller) {
    struct Case {
        // With sub the popup settles the cash: 300 + 715 - 1000 leaves 15. Without it the cash
        // stays 300 and cashToConsume asks the caller to take 285, which ends at the same 15.
        // subGems does likewise for the 11 gems: 20 becomes 9, or gemsToConsume holds 11.
        bool sub, subGems;
        std::int64_t cashAfter;
        std::int32_t gemsAfter;
        std::int64_t cashToConsume, gemsToConsume;
    };
    // Cost 1000 with 300 cash held: 11 gems buy 715 cash.
    for (const Case& c : {Case{true, true, 15, 9, 0, 0}, Case{false, false, 300, 20, 285, 11},
                          Case{true, false, 15, 20, 0, 11}, Case{false, true, 300, 9, 285, 0}}) {
        SCOPED_TRACE(testing::Message() << "sub " << c.sub << ", subGems " << c.subGems);
        hold(300, 20);
        offer(700, 0, c.sub, c.subGems);
        ASSERT_EQ(buy(), TapResult::Tapped);
        EXPECT_TRUE(popup().done);
        EXPECT_TRUE(popup().success);
        EXPECT_EQ(game().currentPlayer.cash, c.cashAfter);
        EXPECT_EQ(game().currentPlayer.gems, c.gemsAfter);
        EXPECT_EQ(popup().cashToConsume, c.cashToConsume);
        EXPECT_EQ(popup().gemsToConsume, c.gemsToConsume);
    }
}

TEST_F(MissingResourcesManagerTest, TheTransactionNamesTheCashOnlyWhenCashWasShortAndHeld) {
    struct Case {
        const char* name;
        std::int64_t held, cash, ticket;
        // The cash entry is the amount held, 300, and not the 700 short; diamonds is the price in
        // gems.
        VirtualCurrencyTransaction expected;
    };
    const Case cases[] = {
        {"cash short, some held", 300, 700, 0, {{"cash", 300}, {"diamonds", 11}}},
        {"cash short, none held", 0, 700, 0, {{"diamonds", 11}}},
        {"a ticket short", 300, 0, 1, {{"diamonds", 4}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The transaction of the previous case could otherwise pass for this one's.
        game().deleteFlag(VIRTUAL_CURRENCY_TRANSACTION);
        hold(c.held, 20);
        offer(c.cash, c.ticket);
        ASSERT_EQ(buy(), TapResult::Tapped);
        ASSERT_NE(transaction(), nullptr);
        EXPECT_EQ(*transaction(), c.expected);
    }
}

TEST_F(MissingResourcesManagerTest, ExactlyThePriceIsEnoughAndOneGemLessOpensTheShop) {
    hold(300, 11);
    offer(700, 0);
    ASSERT_EQ(buy(), TapResult::Tapped);
    EXPECT_TRUE(popup().success);
    EXPECT_EQ(game().currentPlayer.gems, 0);

    // The purchase above stored a transaction; it has to go for the null check below to hold.
    game().deleteFlag(VIRTUAL_CURRENCY_TRANSACTION);
    // One gem below the price of 11. The popup still sets done, so done alone does not tell that
    // something was bought; success does.
    hold(300, 10);
    offer(700, 0);
    ASSERT_EQ(buy(), TapResult::Tapped);
    EXPECT_TRUE(popup().done);
    EXPECT_FALSE(popup().success);
    EXPECT_FALSE(popup().node().activeSelf());
    EXPECT_EQ(game().currentPlayer.cash, 300);
    EXPECT_EQ(game().currentPlayer.gems, 10);
    EXPECT_EQ(transaction(), nullptr);
    EXPECT_TRUE(driver.framesUntil([this] { return game().currentPrefabType == PrefabType::SHOP; }));
    EXPECT_FALSE(game().isFlagOn(STORE_POSITION)) << "the shop opens at its top";
}

TEST_F(MissingResourcesManagerTest, ClosingAnswersWithoutBuyingAndNothingBehindCanBeTapped) {
    hold(300, 20);
    // The price is 11 + 4 = 15 of the 20 gems held, so buying would succeed and the unchanged
    // balance is due to the close button alone.
    offer(700, 1);
    EXPECT_EQ(driver.tap("Game/TopBar/Gems"), TapResult::Blocked);
    ASSERT_EQ(driver.tap(path("Buttons/CloseButton")), TapResult::Tapped);
    EXPECT_TRUE(popup().done);
    EXPECT_FALSE(popup().success);
    EXPECT_FALSE(driver.visible(popup().node().path()));
    EXPECT_EQ(game().currentPlayer.cash, 300);
    EXPECT_EQ(game().currentPlayer.gems, 20);
    EXPECT_EQ(popup().cashToConsume, 0);
    EXPECT_EQ(popup().gemsToConsume, 0);
    EXPECT_EQ(transaction(), nullptr);
    EXPECT_EQ(game().currentPrefabType, PrefabType::LIBRARY);
}

TEST_F(MissingResourcesManagerTest, EachOfferStartsCleanAndTheBuyButtonServesOnlyTheLatest) {
    hold(300, 20);
    // With both flags off this purchase leaves 285 cash and 11 gems to consume, which the next
    // offer must reset.
    offer(700, 0, false, false);
    ASSERT_EQ(buy(), TapResult::Tapped);
    ASSERT_TRUE(popup().success);

    offer(0, 1, false, true);
    EXPECT_FALSE(popup().done);
    EXPECT_FALSE(popup().success);
    EXPECT_EQ(popup().cash, 0);
    EXPECT_EQ(popup().gems, 4);
    EXPECT_EQ(popup().cashToConsume, 0);
    EXPECT_EQ(popup().gemsToConsume, 0);
    EXPECT_FALSE(driver.visible(path("Offer/Missing/CashIcon")));
    EXPECT_EQ(popup().amountBought, 715) << "kept until the next cash offer";

    ASSERT_EQ(buy(), TapResult::Tapped);
    // The first purchase took no gems here, so 20 - 4 = 16 shows a single charge; charging twice
    // would leave 12.
    EXPECT_EQ(game().currentPlayer.gems, 16);
    EXPECT_EQ(game().currentPlayer.cash, 300);
    EXPECT_EQ(popup().gemsToConsume, 0);
    // sub is false, yet no cash was short, so there is none to hand over.
    EXPECT_EQ(popup().cashToConsume, 0);
}

}  // namespace
}  // namespace kav::test
