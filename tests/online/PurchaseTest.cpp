#include <gtest/gtest.h>

#include <string>

#include "core/GameFixture.h"
#include "core/utility/PreferenceKeys.h"
#include "online/IAPManager.h"
#include "platform/services/StandInStore.h"
#include "platform/ui/Button.h"
#include "support/RecordingServices.h"

namespace kav::test {
namespace {

// The sheet stands at the top of the scene, not under the Game node as the popups do.
constexpr const char* kSheet = "StoreSheet";

struct PurchaseTest : GameFixture, ::testing::Test {
    // The cast to a reference throws if the runtime holds another kind of store, so a wrong set-up
    // fails loudly.
    StandInStore& store() { return dynamic_cast<StandInStore&>(runtime.store()); }

    // The backend's balance of one currency for this player ("GM", "CS", "TK").
    std::int64_t backendBalance(const char* currency) {
        // Gives -1 when the backend has no record for the player, which cannot be mistaken for an
        // empty balance. A currency missing from an existing record throws instead.
        const auto player = backendPlayer();
        return player ? player->at("Record").at("virtualCurrency").at(currency).get<std::int64_t>() : -1;
    }

    std::optional<Json> backendPlayer() {
        // The id comes from preferences, so this finds the player only after a login has stored it
        // there.
        return server().playerRecord(runtime.preferences().getString(Utility::PLAYFAB_ID));
    }

    // Opens the store's sheet for a product and answers it by its button, as the player would.
    void buyOnTheSheet(const std::string& productId, const char* button) {
        // A purchase asked for before the store has answered is refused with an error, so the
        // helper waits for the manager first.
        ASSERT_TRUE(driver.framesUntil([] { return IAPManager::Instance && IAPManager::Instance->IsInitialized(); }));
        ASSERT_TRUE(IAPManager::Instance->BuyProductID(productId));
        ASSERT_TRUE(driver.visible(kSheet));
        // Clicks the button object directly instead of tapping through the driver; the frame after
        // it lets the answer take effect.
        driver.find(std::string(kSheet) + "/Card/" + button)->get<Button>()->click();
        driver.frames(1);
    }

    // Both recorders are attached while the fixture is being built, before any test starts the
    // game, so they also hold what the start itself reports.
    RecordingAnalytics& analytics = recordAnalytics(runtime);
    RecordingAttribution& attribution = recordAttribution(runtime);
};

TEST_F(PurchaseTest, ADiamondPackConfirmedOnTheSheetLandsOnceInThePopupTheTopBarAndTheBackend) {
    startGame();
    ASSERT_TRUE(homeShown);
    const int gems = game().currentPlayer.gems;
    // Kept apart from the game's own count, because the backend has the diamonds before the popup
    // is closed and the game shows them only afterwards.
    const std::int64_t backendGems = backendBalance("GM");
    ASSERT_TRUE(driver.framesUntil([] { return IAPManager::Instance->IsInitialized(); }));
    EXPECT_EQ(game().inAppPurchases().getItemPrice("com.velmora.kav.diamonds.250"), "$19.99");

    ASSERT_TRUE(game().inAppPurchases().BuyProductID("com.velmora.kav.diamonds.20"));
    ASSERT_TRUE(driver.visible(kSheet));
    EXPECT_EQ(driver.text(std::string(kSheet) + "/Card/Title"), "20 Diamonds");
    EXPECT_EQ(driver.text(std::string(kSheet) + "/Card/Price"), "$1.99");
    ASSERT_EQ(driver.tap(std::string(kSheet) + "/Card/Buy"), TapResult::Tapped);
    driver.landReplies();
    ASSERT_TRUE(driver.framesUntil([this] { return driver.visible("Game/MessagePopup"); }));
    EXPECT_EQ(driver.text("Game/MessagePopup/Card/Message/Text"), "Diamonds Purchased");
    EXPECT_EQ(server().callCount("ValidateGooglePlayPurchase"), 1);
    EXPECT_EQ(server().callCount("purchaseCatalogItem"), 1);
    EXPECT_TRUE(store().pending().empty()) << "granted, so the store may forget it";
    // The first pack is doubled, as the shop's first-purchase mark says.
    EXPECT_EQ(backendBalance("GM"), backendGems + 40);
    // The mark in the player's record that goes with the doubled first pack: 20 diamonds bought,
    // 40 granted.
    EXPECT_EQ(game().currentPlayer.extraData["firstPackPurchase"], true);

    driver.advance(3);  // the popup's rows come in before it can close
    ASSERT_EQ(driver.tap("Game/MessagePopup"), TapResult::Tapped);
    // The tap that closes the popup is what lets the new balance into the game's record, so the
    // wait comes after it.
    ASSERT_TRUE(driver.framesUntil([&] { return game().currentPlayer.gems == gems + 40; }));
    driver.advance(2);  // the counter counts up to the record
    EXPECT_EQ(driver.text("Game/TopBar/Gems/Value"), std::to_string(gems + 40));

    const auto payments = analytics.recordsOf("real_currency_payment");
    ASSERT_EQ(payments.size(), 1u);
    // Revenue is reported as 85 percent of the shelf price, here 1.6915 for a price of 1.99, and
    // attribution below gets the same amount.
    EXPECT_DOUBLE_EQ(payments[0]["price"].get<double>(), 1.99 * 0.85);
    EXPECT_EQ(payments[0]["currency"], "USD");
    EXPECT_EQ(payments[0]["product_id"], "com.velmora.kav.diamonds.20");
    // The accrual counts what the player received, the doubled 40, not the 20 in the product's
    // name.
    EXPECT_EQ(analytics.accruals, std::vector<std::string>{"+40 diamonds shop"});
    EXPECT_EQ(analytics.recordsOf("currency_accrual").at(0)["type"], static_cast<int>(CurrencyFlow::Bought));
    ASSERT_FALSE(attribution.records.empty());
    // The newest record is taken, since earlier ones may come from the start of the game.
    const Json& purchase = attribution.records.back();
    EXPECT_DOUBLE_EQ(purchase["revenue"]["amount"].get<double>(), 1.99 * 0.85);
    EXPECT_EQ(purchase["callback_parameters"]["placement"], "shop");
    EXPECT_EQ(purchase["callback_parameters"]["sku"], "com.velmora.kav.diamonds.20");
}

TEST_F(PurchaseTest, ACancelledPurchaseChangesNothing) {
    startGame();
    ASSERT_TRUE(homeShown);
    const int gems = game().currentPlayer.gems;
    const std::int64_t backendGems = backendBalance("GM");
    buyOnTheSheet("com.velmora.kav.diamonds.20", "Cancel");
    // Gives a request sent by mistake the time to arrive, so that the zero counts below mean
    // something.
    driver.landReplies();
    driver.frames(2);
    EXPECT_FALSE(driver.visible(kSheet));
    EXPECT_FALSE(driver.visible("Game/MessagePopup"));
    EXPECT_EQ(server().callCount("ValidateGooglePlayPurchase"), 0);
    EXPECT_EQ(server().callCount("purchaseCatalogItem"), 0);
    EXPECT_TRUE(store().pending().empty());
    EXPECT_EQ(game().currentPlayer.gems, gems);
    EXPECT_EQ(backendBalance("GM"), backendGems);
}

TEST_F(PurchaseTest, EveryPurchaseMadeBeforeTheLoginIsGrantedAfterIt) {
    // Set before the scene is built, so that the very first login hangs until it is released. The
    // store answers meanwhile, which opens the gap in which a player can buy without being logged
    // in.
    server().setSwitch("LoginWithCustomID", {Switch::Hold{}});
    runtime.scene().build();
    // Until the store answers, nothing has a price and nothing can be bought.
    EXPECT_EQ(game().inAppPurchases().getItemPrice("com.velmora.kav.diamonds.20"), std::nullopt);
    EXPECT_EQ(game().inAppPurchases().BuyProductID("com.velmora.kav.diamonds.20").error(),
              "IAP Service is not initialized!");
    driver.frames(1);
    buyOnTheSheet("com.velmora.kav.diamonds.20", "Buy");
    buyOnTheSheet("com.velmora.kav.tickets.5", "Buy");
    // Both purchases wait side by side; a single slot for the last one would lose the diamonds.
    EXPECT_EQ(store().pending().size(), 2u);
    EXPECT_EQ(server().callCount("ValidateGooglePlayPurchase"), 0) << "nobody to validate them for yet";

    server().release("LoginWithCustomID");
    ASSERT_TRUE(driver.framesUntil([this] { return home(); }));
    // The count rises when a call reaches the backend, before the game has its reply. The replies
    // are therefore landed before the store is expected to be empty.
    ASSERT_TRUE(driver.framesUntil([this] { return server().callCount("purchaseCatalogItem") == 2; }));
    driver.landReplies();
    driver.frames(2);
    EXPECT_TRUE(store().pending().empty());
    const auto player = backendPlayer();
    ASSERT_TRUE(player);
    // Two orders on the backend's own list show that each purchase was granted under its own
    // entry.
    EXPECT_EQ(player->at("Record").at("server").at("grantedOrders").size(), 2u);
}

TEST_F(PurchaseTest, AFailedGrantTellsThePlayerAndThePurchaseComesBackAtTheNextStart) {
    startGame();
    ASSERT_TRUE(homeShown);
    const std::int64_t backendGems = backendBalance("GM");
    // The one scripted error is used up by the first grant, so the second start succeeds without
    // the switch being cleared.
    server().setSwitch("purchaseCatalogItem", {Switch::ScriptError{"grant failed"}});
    buyOnTheSheet("com.velmora.kav.diamonds.20", "Buy");
    driver.landReplies();
    ASSERT_TRUE(driver.framesUntil([this] { return driver.visible("Game/ErrorPopup"); }));
    EXPECT_EQ(driver.text("Game/ErrorPopup/Card/Message/Text"), "UNKNOWN ERROR");
    EXPECT_EQ(store().pending().size(), 1u) << "nothing was granted, so the store keeps it";
    EXPECT_EQ(backendBalance("GM"), backendGems);

    startGame();
    ASSERT_TRUE(homeShown);
    // Two calls in all: the one that failed and the one made when the store hands the purchase
    // over again.
    ASSERT_TRUE(driver.framesUntil([this] { return server().callCount("purchaseCatalogItem") == 2; }));
    driver.landReplies();
    driver.frames(2);
    EXPECT_TRUE(store().pending().empty());
    // Still 40 and not 20, because the failed grant did not use up the doubling of the first pack.
    EXPECT_EQ(backendBalance("GM"), backendGems + 40);
}

}  // namespace
}  // namespace kav::test
