/*
 * Plays the animated chest screen frame by frame and checks what it reveals, what it credits and
 * what it starts once it closes. The fixture gives the player fixed balances and puts them five
 * points short of a level bound, so small rewards have predictable effects. playToClose() collects
 * the reveals until the screen's node is gone, and the tests then read the player, the top bar and
 * the recorded analytics. Several tests set game flags before the chest opens, because work held
 * back by those flags is picked up when it closes.
 */
#include "progression/ChestAnimatedManager.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "core/GameFixture.h"
#include "core/GameFlags.h"
#include "core/utility/EconomyFormulas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "support/RecordingServices.h"

namespace kav::test {
namespace {

constexpr const char* kScreen = "Game/ChestReward";

struct ChestAnimatedManagerTest : GameFixture, ::testing::Test {
    // The recorder is installed before startGame(), so it is already in place when the game
    // starts.
    ChestAnimatedManagerTest() : analytics(recordAnalytics(runtime)) {
        startGame();
        PlayerBean& player = game().currentPlayer;
        player.cash = 1000;
        player.gems = 10;
        player.tickets = 1;
        player.level = 1;
        // Five points under the bound: a card worth 30 points ends 25 above it and raises the
        // level, while a chest without points leaves the level alone.
        player.socialPoints = static_cast<std::int32_t>(Utility::levelBoundaries(1) - 5);
        game().cardsDataStorage.cardelements.resize(3);
        // Each picture's name carries its index, so a test can tell from the sprite name which
        // entry was chosen.
        for (std::size_t i = 0; i < 3; ++i) {
            Sprite sprite;
            sprite.name = "card_" + std::to_string(i);
            game().cardsDataStorage.cardelements[i].cardImage = std::make_shared<const Sprite>(sprite);
        }
    }

    static CardInfo card(std::int32_t index) {
        CardInfo info;
        info.itemName = "Steel Watch";
        info.maxNumber = 12;
        info.socialPoint = 25;
        info.cardIndex = index;
        return info;
    }

    // Returns null once the screen's node has left the scene, which is how the tests recognise
    // that it has closed.
    chestAnimatedManager* screen() {
        Node* node = runtime.scene().find(kScreen);
        return node != nullptr ? node->get<chestAnimatedManager>() : nullptr;
    }

    std::string text(const char* path) { return driver.text(std::string(kScreen) + "/Container/" + path).value_or(""); }

    // Plays frames until the screen has gone, noting each reveal (the caption and the card's text) as it shows.
    std::vector<std::string> playToClose() {
        std::vector<std::string> reveals;
        driver.framesUntil([&] {
            if (screen() == nullptr) return true;
            // Latched on each frame because the flag may be cleared again before the screen
            // closes; reading it afterwards could miss it.
            levelUpFlagged = levelUpFlagged || game().isFlagOn(LEVELUP_ANIMATION);
            const std::string shown = text("Caption") + " " + text("Card/Label");
            // A caption stays up for many frames, so a reveal is stored when it differs from the
            // last one. Frames with an empty caption are skipped.
            if (text("Caption") != "" && (reveals.empty() || reveals.back() != shown))
                reveals.push_back(shown);
            return false;
        });
        return reveals;
    }

    RecordingAnalytics& analytics;
    bool levelUpFlagged = false;
};

TEST_F(ChestAnimatedManagerTest, AStoryChestRevealsInOrderCountsIntoTheRecordAndRaisesTheLevel) {
    game().showChestRewardDisplay(500, 20, 0, card(1), 30, ChestType::STORY_CHEST, 3);
    ASSERT_NE(screen(), nullptr);
    EXPECT_EQ(text("Count/Number"), "3");

    const auto reveals = playToClose();
    // The chest holds no tickets, so no ticket reveal appears between the gems and the card. The
    // item name is shown in capitals.
    EXPECT_EQ(reveals, (std::vector<std::string>{"YOUR CASH : +500", "YOUR GEMS: +20",
                                                 "YOUR SOCIALPOINTS: STEEL WATCH"}));
    const PlayerBean& player = game().currentPlayer;
    EXPECT_EQ(player.cash, 1500);
    EXPECT_EQ(player.gems, 30);
    EXPECT_EQ(player.tickets, 1);
    // The start was the bound minus 5, and the card adds 30, which leaves the bound plus 25.
    EXPECT_EQ(player.socialPoints, Utility::levelBoundaries(1) + 25);
    EXPECT_EQ(player.level, 2);
    EXPECT_TRUE(levelUpFlagged);
    EXPECT_TRUE(driver.visible("Game/LevelRewardPanel")) << "the level-up follows the close";
    EXPECT_EQ(driver.text("Game/TopBar/Cash/Value"), "1500");
    EXPECT_EQ(driver.text("Game/TopBar/Gems/Value"), "30");

    const auto found = std::ranges::find(analytics.events, "prize_opened", &RecordingAnalytics::Event::name);
    ASSERT_NE(found, analytics.events.end());
    const auto& opened = *found;
    std::vector<std::string> keys;
    for (const auto& [key, value] : opened.parameters.items()) keys.push_back(key);
    // The vectors are compared in order, so moving a parameter fails this check just as dropping
    // one does.
    EXPECT_EQ(keys, (std::vector<std::string>{"episodes", "collectible_id", "points_reward", "cash_reward",
                                              "diamonds_reward", "type", "points_balance", "cash_balance",
                                              "diamonds_balance", "tickets_balance", "user_id", "level"}));
    EXPECT_EQ(opened.parameters["type"], "none");
    EXPECT_EQ(opened.parameters["cash_balance"], 1500);
    EXPECT_EQ(analytics.accruals, (std::vector<std::string>{"+500 cash none", "+20 diamonds none"}));
}

TEST_F(ChestAnimatedManagerTest, ACardPictureOutsideTheTableShowsTheFirstOrNone) {
    struct Case {
        std::int32_t index;
        std::size_t pictures;
        std::string shown;
    };
    // Index 1 is in range. Index 3 is one past the end of three pictures and -2 is below the
    // start, so both fall back to the first picture. With an empty table there is nothing to fall
    // back to and the sprite name stays empty.
    for (const Case& c : {Case{1, 3, "card_1"}, Case{3, 3, "card_0"}, Case{-2, 3, "card_0"}, Case{0, 0, ""}}) {
        game().cardsDataStorage.cardelements.resize(c.pictures);
        game().showChestRewardDisplay(0, 0, 0, card(c.index), 0, ChestType::FREE_CHEST, 0);
        // All amounts are zero, so the first label to fill in is the card's.
        driver.framesUntil([&] { return !text("Card/Label").empty(); });
        EXPECT_EQ(runtime.scene().find(std::string(kScreen) + "/Container/Card/Picture")->get<Image>()->spriteName,
                  c.shown)
            << c.index;
        // The corrected index is stored back into cardInfo as well. The last character of the
        // picture's name gives the expected value: for "card_1", '1' - '0' is 1.
        EXPECT_EQ(screen()->cardInfo.cardIndex, c.shown.empty() ? 0 : c.shown.back() - '0');
        // The screen must be gone before the next case opens another one under the same path.
        playToClose();
    }
}

TEST_F(ChestAnimatedManagerTest, ATapClosesOnlyOnceEverythingIsRevealed) {
    game().showChestRewardDisplay(500, 0, 0, std::nullopt, 0, ChestType::FREE_CHEST, 0);
    // Stops at the first reveal, while the cash is being shown and animationFinished is not yet
    // set.
    driver.framesUntil([&] { return text("Caption") == "YOUR CASH :"; });
    driver.tap(kScreen);
    driver.frames(2);
    ASSERT_NE(screen(), nullptr) << "a tap during the reveal does nothing";
    // From here on a tap is accepted. Closing by tap must still leave the full 500 credited, 1000
    // + 500 = 1500.
    driver.framesUntil([&] { return screen()->animationFinished; });
    driver.tap(kScreen);
    driver.frames(1);
    EXPECT_EQ(screen(), nullptr);
    EXPECT_EQ(game().currentPlayer.cash, 1500);
}

TEST_F(ChestAnimatedManagerTest, ALoyaltyChestWhoseCardTextDoesNotParseShowsNoCard) {
    game().addOrUpdateFlag(LOYALTY, true);
    // The card text breaks off in the middle of a value, so it can't be parsed. The cash must
    // still be paid, and the card and its points left out.
    game().showLoyaltyRewards(100, 0, 0, Json("{\"cardInfo\": {\"itemName\": \"Steel"));
    ASSERT_NE(screen(), nullptr);
    driver.advance(0.6);
    EXPECT_EQ(text("Count/Number"), "1");
    EXPECT_EQ(playToClose(), (std::vector<std::string>{"YOUR CASH : +100"}));
    EXPECT_EQ(game().currentPlayer.socialPoints, Utility::levelBoundaries(1) - 5);
    EXPECT_FALSE(game().isFlagOn(LOYALTY)) << "the loyalty chest's close ends the day's reward";
}

TEST_F(ChestAnimatedManagerTest, AChestClosedWhileItCountsCreditsTheFullAmountsOnce) {
    // Enough points to pass several level bounds at once, which a step of one level per credit
    // would get wrong.
    const std::int64_t points = Utility::levelBoundaries(4);
    game().showChestRewardDisplay(500, 20, 2, card(0), static_cast<std::int32_t>(points), ChestType::FREE_CHEST, 0);
    // Stops when the gems caption appears, so the gems, tickets and points have not been fully
    // shown when the screen goes.
    driver.framesUntil([&] { return text("Caption") == "YOUR GEMS:"; });
    // Removes the node directly, without a tap or the normal end of the animation, so the
    // outstanding amounts have to be settled as the screen is torn down.
    runtime.scene().find(kScreen)->destroy();
    driver.frames(2);
    ASSERT_EQ(screen(), nullptr);
    // Leaves time for any counting still under way to finish. If it credited again, the balances
    // below would be too high.
    driver.advance(5);
    const PlayerBean& player = game().currentPlayer;
    EXPECT_EQ(player.cash, 1500);
    EXPECT_EQ(player.gems, 30);
    EXPECT_EQ(player.tickets, 3);
    const std::int64_t final = Utility::levelBoundaries(1) - 5 + points;
    EXPECT_EQ(player.socialPoints, final);
    EXPECT_EQ(player.level, Utility::socialPointsToLevel(final)) << "several bounds in one step";
    EXPECT_EQ(driver.text("Game/TopBar/Tickets/Value"), "3");
}

TEST_F(ChestAnimatedManagerTest, ALoyaltyChestShowsTheOfferItHeldBackWhenItCloses) {
    game().addOrUpdateFlag(LOYALTY, true);
    // Both offers are pending. The close shows the starter offer and clears both flags, so the
    // featured one is dropped and not shown later.
    game().addOrUpdateFlag(STARTER_PACK_POP, std::int64_t{2 * 3600 * 1000});
    game().addOrUpdateFlag(FEATURED_PACK_POP, std::int64_t{5000});
    game().showLoyaltyRewards(100, 0, 0, Json());
    playToClose();
    EXPECT_TRUE(driver.visible("Game/SpecialPop/StarterPackPanel"));
    EXPECT_FALSE(driver.visible("Game/SpecialPop/FeaturedPackPanel")) << "one offer, the starter one first";
    EXPECT_FALSE(game().isFlagOn(STARTER_PACK_POP));
    EXPECT_FALSE(game().isFlagOn(FEATURED_PACK_POP));
}

// The day's first start pays the calendar's reward and the properties' income together: the income's popup waits
// for the chest.
TEST_F(ChestAnimatedManagerTest, ALoyaltyChestShowsThePropertiesIncomeItHeldBackWhenItCloses) {
    RealEstateInfo& estate = game().currentPlayer.realEstateInfo;
    // The total equals the revenue of the single asset, and the same 210 is expected in the
    // accrual.
    estate.totalDailyRevenue = 210;
    estate.assets.try_emplace("Small condo", RealEstateAsset{2, "residential", 210});
    game().addOrUpdateFlag(LOYALTY, true);
    game().addOrUpdateFlag(DELAYED_REAL_ESTATE_INFO, true);
    game().showLoyaltyRewards(100, 0, 0, Json());
    playToClose();
    EXPECT_FALSE(game().isFlagOn(DELAYED_REAL_ESTATE_INFO));
    // The income popup may need further frames after the chest has gone. Its accrual is the last
    // one recorded, which places it after the chest's own cash.
    ASSERT_TRUE(driver.framesUntil([&] { return driver.visible("Game/MessagePopup"); }));
    EXPECT_EQ(driver.text("Game/MessagePopup/Card/Message/Text"), "REAL ESTATE INCOME");
    EXPECT_EQ(analytics.accruals.back(), "+210 cash estate");
    EXPECT_TRUE(std::ranges::any_of(analytics.events, [](const auto& e) { return e.name == "estate_collect"; }));
}

TEST_F(ChestAnimatedManagerTest, AStoryChestsStarterUnlockWaitsForTheNextChapterPopupToClose) {
    game().addOrUpdateFlag(LEVELUP_DATA, TextMap{{"unlockStarterPack", "1"}});
    game().showChestRewardDisplay(100, 0, 0, std::nullopt, 0, ChestType::STORY_CHEST, 1);
    playToClose();
    driver.landReplies();
    ASSERT_TRUE(driver.visible("Game/MainPanel/LibraryPanel/StoryPopup"));
    EXPECT_FALSE(driver.visible("Game/SpecialPop"));
    // The flag is already used up while the offer is still hidden, so the unlock now depends on
    // the story popup being closed.
    EXPECT_FALSE(game().isFlagOn(LEVELUP_DATA));
    ASSERT_EQ(driver.tap("Game/MainPanel/LibraryPanel/StoryPopup/Card/Close"), TapResult::Tapped);
    EXPECT_TRUE(driver.visible("Game/SpecialPop/StarterPackPanel"));
}

}  // namespace
}  // namespace kav::test
