/*
 * Opens the shop inside a started game and checks its sections, offers, scrolling and rewarded ad
 * through the nodes a player sees and taps. The fixture first opens both pack offers and clears
 * their traces, so a test starts with no badge. Opening takes several frames: goToStore leaves the
 * wanted section in a flag, and ShopManager::Instance with IsLoaded tells when the shop is ready
 * and has used it. Some tests then change the player's data directly and call loadItems, so that
 * the tiles are built again from it.
 */
#include "core/GameFlags.h"
#include "core/utility/PreferenceKeys.h"
#include "progression/ShopManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "core/GameFixture.h"
#include "core/RewardedAdManager.h"
#include "core/SpecialPopManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "support/AdPlayer.h"

namespace kav::test {
namespace {

struct ShopManagerTest : GameFixture, ::testing::Test {
    void SetUp() override {
        startGame();
        ASSERT_TRUE(homeShown);
        openOffers();
    }

    // The stand-in opens the pack offers at later levels: this player has them both open, as they show in the shop.
    void openOffers() {
        // The order matters: replies land before the popup is closed, and the unseen keys go
        // before the badge is refreshed, because the badge counts them. Otherwise a test could
        // start behind a popup or with a badge.
        game().unlockStarterpack();
        game().unlockFeaturedPack();
        driver.advance(0.3);
        driver.landReplies();
        game().specialPop->close();
        runtime.preferences().deleteKey(Utility::STARTER_PACK_UNSEEN);
        runtime.preferences().deleteKey(Utility::FEATURED_PACK_UNSEEN);
        game().updateFooterBadge();
    }

    // Instance is null once the shop has been left, so it is tested before IsLoaded is read.
    bool shopLoaded() const { return ShopManager::Instance != nullptr && ShopManager::Instance->IsLoaded; }

    // Waits for the loading screen to go as well as for the shop, because an earlier tap could
    // meet that screen.
    void openShop(int position) {
        game().goToStore(position);
        ASSERT_TRUE(driver.framesUntil([this] { return shopLoaded() && !driver.visible("Game/LoadingScreen"); }));
        driver.frames(1);
    }

    // Shown in the panel, on the screen or scrolled away.
    bool shown(const std::string& path) const {
        const Node* node = driver.find(path);
        return node != nullptr && node->activeInHierarchy();
    }

    // A path under the shop's scroll content ("" for the scroll view itself).
    static std::string at(const std::string& path) {
        return "Game/MainPanel/ShopPanel/Scroll" + (path.empty() ? "" : "/Content/" + path);
    }
};

TEST_F(ShopManagerTest, OpeningSpendsTheSectionRequestAndClearsTheUnseenPacks) {
    Preferences& preferences = runtime.preferences();
    // Each of the two keys adds one to the badge, hence the 2 expected below.
    preferences.setInt(Utility::FEATURED_PACK_UNSEEN, 1);
    preferences.setInt(Utility::STARTER_PACK_UNSEEN, 1);
    game().updateFooterBadge();
    ASSERT_EQ(driver.text("Game/Footer/Shop/Badge/Count"), "2");

    game().goToStore(4);
    // The request must still be there now, or its absence after loading would prove nothing.
    ASSERT_TRUE(game().isFlagOn(STORE_POSITION));
    ASSERT_TRUE(driver.framesUntil([this] { return shopLoaded(); }));
    EXPECT_FALSE(game().isFlagOn(STORE_POSITION));
    EXPECT_FALSE(preferences.has(Utility::FEATURED_PACK_UNSEEN));
    EXPECT_FALSE(preferences.has(Utility::STARTER_PACK_UNSEEN));
    EXPECT_FALSE(driver.visible("Game/Footer/Shop/Badge"));
}

TEST_F(ShopManagerTest, ItsTabPressedWhileItIsOpenPreparesItAgain) {
    game().goToStore(0);
    ASSERT_TRUE(driver.framesUntil([this] { return game().currentPrefabType == PrefabType::SHOP; }));
    // Key and flag are set after the shop has opened, so it is the press on the tab that has to
    // use them up; no frames are run in between.
    runtime.preferences().setInt(Utility::STARTER_PACK_UNSEEN, 1);
    game().addOrUpdateFlag(STORE_POSITION, 2);

    ASSERT_EQ(driver.tap("Game/Footer/Shop"), TapResult::Tapped);
    EXPECT_FALSE(game().isFlagOn(STORE_POSITION));
    EXPECT_FALSE(runtime.preferences().has(Utility::STARTER_PACK_UNSEEN));
    EXPECT_TRUE(game().isFlagOn(SHOW_OFFERWALL_PANELS));
}

TEST_F(ShopManagerTest, ShowsItsSectionsWithThePacksTheirBadgesAndFirstPurchaseMarks) {
    openShop(0);
    for (const char* section : {"FeaturedOffer", "Diamonds", "StarterPacks", "DailyRewards", "Tickets"})
        EXPECT_TRUE(shown(at(section))) << section;
    // An empty deal means the tile's Deal node must stay hidden; its text is read only where there
    // is one.
    const struct {
        const char* tile;
        const char* amount;
        std::optional<std::string> deal;
        const char* price;
    } tiles[] = {{"Diamonds/Grid/Item0", "20", std::nullopt, "$1.99"},
                 {"Diamonds/Grid/Item2", "250", "HOT DEAL", "$19.99"},
                 {"Diamonds/Grid/Item4", "1500", "BEST OFFER", "$99.99"},
                 {"Tickets/Grid/Item0", "5", std::nullopt, "$1.99"},
                 {"Tickets/Grid/Item1", "30", "HOT DEAL", "$9.99"},
                 {"Tickets/Grid/Item2", "150", "BEST OFFER", "$39.99"}};
    for (const auto& tile : tiles) {
        EXPECT_EQ(driver.text(at(tile.tile) + "/Amount"), tile.amount) << tile.tile;
        EXPECT_EQ(shown(at(tile.tile) + "/Deal"), tile.deal.has_value()) << tile.tile;
        if (tile.deal) {
            EXPECT_EQ(driver.text(at(tile.tile) + "/Deal/Text"), *tile.deal) << tile.tile;
        }
        EXPECT_TRUE(shown(at(tile.tile) + "/Card/FirstPurchase")) << "a new player: " << tile.tile;
        EXPECT_EQ(driver.text(at(tile.tile) + "/Buy/Price"), tile.price) << "the store's price: " << tile.tile;
    }
    EXPECT_TRUE(shown(at("Diamonds/FirstPurchaseBonus")));
    EXPECT_EQ(driver.text(at("StarterPacks/Grid/Pack0/Discount/Text")), "50% DISCOUNT");
    EXPECT_FALSE(shown(at("StarterPacks/Grid/Pack0/Card/FirstPurchase"))) << "no first-purchase bonus on a starter pack";

    // One flag covers diamonds and tickets alike: it removes the marks of both, once loadItems has
    // built the tiles again.
    game().currentPlayer.extraData["firstPackPurchase"] = true;
    ShopManager::Instance->loadItems();
    driver.frames(1);
    EXPECT_FALSE(shown(at("Diamonds/Grid/Item0/Card/FirstPurchase"))) << "a rebuilt tile drops its mark";
    EXPECT_FALSE(shown(at("Tickets/FirstPurchaseBonus"))) << "the bonus is taken";

    // Leaving the shop clears Instance, so shopLoaded cannot answer for a shop that is gone when
    // the next one is opened.
    game().showPrefab(PrefabType::LIBRARY);
    driver.frames(1);
    EXPECT_EQ(ShopManager::Instance, nullptr);
}

TEST_F(ShopManagerTest, TheStarterPacksShowOnlyWhileTheirOfferIsOpen) {
    openShop(0);
    EXPECT_TRUE(driver.text(at("StarterPacks/Expiry"))->starts_with("Ends in 2d ")) << "from the start, not a second later";
    // A reference to the player's own offer, so the changes below reach the shop at the next
    // loadItems.
    auto& offer = game().currentPlayer.starterPackInfo;
    ASSERT_TRUE(offer);
    const struct {
        bool expired, purchased, shown;
    } cases[] = {{false, false, true}, {true, false, false}, {false, true, false}};
    for (const auto& c : cases) {
        offer->expired = c.expired;
        offer->purchased = c.purchased;
        ShopManager::Instance->loadItems();
        EXPECT_EQ(shown(at("StarterPacks")), c.shown) << c.expired << c.purchased;
    }
    // The last case left purchased set, which would hide the section whatever the timer does.
    offer->expired = false;
    offer->purchased = false;
    ShopManager::Instance->loadItems();
    // In milliseconds: after one second 500 are left, still shown as less than 1min; two more
    // seconds use them up, and the section goes without a loadItems call.
    game().timerSet["starterPackTimer"] = 1500;
    driver.advance(1);
    EXPECT_EQ(driver.text(at("StarterPacks/Expiry")), "Ends in less than 1min (Purchase Limit: 1)");
    driver.advance(2);
    EXPECT_TRUE(offer->expired);
    EXPECT_FALSE(shown(at("StarterPacks"))) << "the offer ran out while the shop showed";
}

TEST_F(ShopManagerTest, AnObtainedFeaturedPackIsGreyCountsToTheNextAndBuysNothing) {
    FeaturedPackInfo& pack = game().currentPlayer.featuredPackInfo;
    ASSERT_FALSE(pack.itemId.empty()) << "the stand-in gives new players a featured pack";
    // Set before the shop opens, so it is built from these values. The amount 0 hides the cash
    // reward, while 3 and 1 show as numbers.
    pack.cash = 0;
    pack.tickets = 3;
    pack.card = 1;
    pack.purchased = true;
    openShop(0);
    const std::string holder = at("FeaturedOffer/Holder");
    EXPECT_EQ(driver.text(holder + "/Buy/Price"), "Obtained");
    EXPECT_EQ(driver.find(holder + "/Card/Main")->get<Image>()->material, ImageMaterial::Grey);
    EXPECT_FALSE(shown(holder + "/Card/Rewards/Cash"));
    EXPECT_EQ(driver.text(holder + "/Card/Rewards/Tickets/Text"), "3");
    EXPECT_EQ(driver.text(holder + "/Card/Rewards/Card/Text"), "1");
    driver.advance(1);
    EXPECT_TRUE(driver.text(at("FeaturedOffer/Expiry"))->starts_with("Next in ")) << *driver.text(at("FeaturedOffer/Expiry"));

    // The button still takes the tap; it is the purchase that must not start.
    ASSERT_EQ(driver.tap(holder + "/Buy"), TapResult::Tapped);
    EXPECT_FALSE(driver.visible("StoreSheet")) << "no purchase was started";
    driver.landReplies();
    EXPECT_EQ(server().callCount("WritePlayerEvent"), 0) << "no purchase was initiated";
    // The same pack, no longer purchased, is the counter-check: the card loses its grey and the
    // same button starts a purchase.
    pack.purchased = false;
    ShopManager::Instance->loadItems();
    EXPECT_EQ(driver.find(holder + "/Card/Main")->get<Image>()->material, ImageMaterial::Normal);
    ASSERT_EQ(driver.tap(holder + "/Buy"), TapResult::Tapped);
    EXPECT_TRUE(driver.visible("StoreSheet")) << "the store asks the player";
    driver.landReplies();
    EXPECT_EQ(server().callCount("WritePlayerEvent"), 1) << "the purchase was initiated";
    ASSERT_EQ(driver.tap("StoreSheet/Card/Cancel"), TapResult::Tapped);
}

// Each caller's section comes to the top of the view, or the view ends there.
TEST_F(ShopManagerTest, OpensScrolledToTheSectionItsCallerAskedFor) {
    // The position picks the section: 1 the diamonds, 3 the daily rewards, 4 the tickets; 0,
    // opened after the loop, starts at the featured offer.
    for (const auto& [position, section] : {std::pair{1, "Diamonds"}, {3, "DailyRewards"}, {4, "Tickets"}}) {
        openShop(position);
        driver.frames(2);
        const Rect view = driver.find(at(""))->canvasRect();
        const Rect shown = driver.find(at(section))->canvasRect();
        // Both edges of the section have to lie inside the view, give or take one unit.
        EXPECT_GE(shown.y, view.y - 1) << section;
        EXPECT_LE(shown.y + shown.height, view.y + view.height + 1) << section;
        // Back to the library each time, so that the next section is reached by a new opening and
        // not by scrolling on.
        game().showPrefab(PrefabType::LIBRARY);
        ASSERT_TRUE(driver.framesUntil([this] { return home(); }));
    }
    openShop(0);
    driver.frames(2);
    EXPECT_EQ(driver.find(at(""))->canvasRect().y, driver.find(at("FeaturedOffer"))->canvasRect().y)
        << "at its top";
    // The chips move the shop that is already open. ToDiamonds comes last because the check after
    // the loop measures where it stopped.
    for (const auto& [chip, section] : {std::pair{"ToTickets", "Tickets/Grid/Item0"}, {"ToDiamonds", "Diamonds"}}) {
        ASSERT_EQ(driver.tap(std::string("Game/MainPanel/ShopPanel/") + chip), TapResult::Tapped);
        EXPECT_EQ(driver.reach(at(section)), TapResult::Tapped) << chip << " jumps to its section";
    }
    EXPECT_EQ(driver.find(at(""))->canvasRect().y, driver.find(at("Diamonds"))->canvasRect().y) << "at its top";
}

TEST_F(ShopManagerTest, TheLibrarysDailyGiftAndThePlusButtonsOpenTheShop) {
    const struct {
        const char* control;
        const char* section;
    } ways[] = {{"Game/MainPanel/LibraryPanel/DailyGift", "DailyRewards/Card/Watch"},
                {"Game/TopBar/Gems/Plus", "Diamonds/Grid/Item0"},
                {"Game/TopBar/Tickets/Plus", "Tickets/Grid/Item0"}};
    for (const auto& way : ways) {
        // The round before ends by asking for the library without waiting, so the wait is made
        // here.
        ASSERT_TRUE(driver.framesUntil([this] { return home() && !driver.visible("Game/LoadingScreen"); }));
        ASSERT_EQ(driver.tap(way.control), TapResult::Tapped) << way.control;
        ASSERT_TRUE(driver.framesUntil([this] { return shopLoaded() && !driver.visible("Game/LoadingScreen"); }));
        driver.frames(2);
        EXPECT_EQ(driver.reach(at(way.section)), TapResult::Tapped) << way.control << " shows its section";
        game().showPrefab(PrefabType::LIBRARY);
    }
}

TEST_F(ShopManagerTest, TheDailyAdBonusIsWatchedOnceAndLandsInTheTopBar) {
    openShop(3);
    const std::string card = at("DailyRewards/Card");
    EXPECT_EQ(driver.text(card + "/Description"), "Watch ad to get 5 Free Diamonds!");
    // No ad is loaded yet: the tap only changes the description and leaves no AD_UNIT tag behind.
    ASSERT_EQ(driver.tap(card + "/Watch"), TapResult::Tapped);
    EXPECT_EQ(driver.text(card + "/Description"), "No ad to watch just now: try again in a moment!");
    EXPECT_FALSE(game().isFlagOn(AD_UNIT));

    AdPlayer ads{runtime, driver};
    ads.load();
    ASSERT_EQ(driver.tap(card + "/Watch"), TapResult::Tapped);
    driver.frames(1);
    ASSERT_TRUE(ads.showing());
    EXPECT_EQ(*game().getFlagData(AD_UNIT), "shop") << "tagged before the ad shows";
    ASSERT_TRUE(ads.close());
    EXPECT_FALSE(game().isFlagOn(AD_UNIT)) << "closed early: untagged, and nothing paid";
    EXPECT_EQ(server().callCount("rewardPlayerViaRV"), 0);
    ASSERT_TRUE(game().maxManager().IsRewardedAdReady(RVAdUnits::MESSAGE_RV)) << "the next ad loaded at once";
    ASSERT_EQ(driver.tap(card + "/Watch"), TapResult::Tapped);
    const int gems = game().currentPlayer.gems;
    ASSERT_TRUE(ads.watchToEnd());
    EXPECT_FALSE(game().isFlagOn(AD_UNIT));
    driver.landReplies();
    driver.frames(2);
    // The count covers both showings: the ad closed early made no call, the one watched to the end
    // made one.
    EXPECT_EQ(server().callCount("rewardPlayerViaRV"), 1);
    ASSERT_TRUE(driver.visible("Game/MessagePopup"));
    EXPECT_EQ(driver.text("Game/MessagePopup/Card/Message/Text"), "Daily Ad Reward");
    // 0 means the bonus is used up, against the 1 of an available one; the card then locks its
    // button and shows the timer.
    EXPECT_EQ(game().currentPlayer.dailyAdReward, 0);
    EXPECT_EQ(driver.text(card + "/Description"), "Next rewarded ad will unlock soon");
    EXPECT_FALSE(driver.find(card + "/Watch")->get<Button>()->interactable);
    EXPECT_TRUE(shown(card + "/Timer"));
    driver.advance(2);
    ASSERT_EQ(driver.tap("Game/MessagePopup"), TapResult::Tapped);
    // The balance is awaited after the popup is dismissed, and the top bar gets two more seconds,
    // since it counts up to the new value.
    ASSERT_TRUE(driver.framesUntil([&] { return game().currentPlayer.gems == gems + 5; }));
    driver.advance(2);
    EXPECT_EQ(driver.text("Game/TopBar/Gems/Value"), std::to_string(gems + 5)) << "the counter counted to it";
}

TEST_F(ShopManagerTest, ARefusedOrFailedAdBonusKeepsItAvailable) {
    openShop(3);
    const int gems = game().currentPlayer.gems;
    // getAdsRewards is called directly, so the answer is tested without an ad. Here the request
    // itself succeeds but its status refuses the reward: no popup shows and the bonus stays at 1.
    server().setSwitch("rewardPlayerViaRV", {Switch::ScriptAnswer{R"({"status":"alreadyRewarded"})"}});
    ShopManager::Instance->getAdsRewards();
    driver.landReplies();
    EXPECT_FALSE(driver.visible("Game/MessagePopup"));
    EXPECT_EQ(game().currentPlayer.dailyAdReward, 1);
    // This time the call fails; the player sees a general message and not the error's own text.
    server().setSwitch("rewardPlayerViaRV", {Switch::ScriptError{"the ad network is down"}});
    ShopManager::Instance->getAdsRewards();
    driver.landReplies();
    EXPECT_EQ(driver.text("Game/ErrorPopup/Card/Message/Text"), "UNKNOWN ERROR");
    EXPECT_EQ(game().currentPlayer.dailyAdReward, 1);
    EXPECT_EQ(game().currentPlayer.gems, gems);
}

}  // namespace
}  // namespace kav::test
