/*
 * Plays the cards and goals panels through a running game and compares three views of the result:
 * what the panels show, what the client holds and what the backend has stored. Tests set the
 * player's level, open a panel, tap or call into it, then let time pass, since panel switches,
 * purchases and rewards finish only as the driver advances. Buying a card is the shared path: it
 * changes cash, card counts and badges, moves the card goal forward and is reported to analytics.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GameFixture.h"
#include "core/GameFlags.h"
#include "core/utility/CollectiblesBadges.h"
#include "platform/ui/Node.h"
#include "support/RecordingServices.h"
#include "platform/ui/Text.h"
#include "core/Wallet.h"
#include "progression/AchievementElementManager.h"
#include "progression/AchievementManager.h"
#include "progression/CollectibleCatalogManager.h"
#include "progression/CollectibleManager.h"

namespace kav::test {
namespace {

constexpr const char* kCards = "Game/MainPanel/CardsPanel";
constexpr const char* kGoals = "Game/MainPanel/AchievementPanel/Scroll/Rows";

struct CardsAndGoalsTest : GameFixture, ::testing::Test {
    void SetUp() override {
        startGame();
        ASSERT_TRUE(homeShown);
    }
    // Lets 0.6 s pass, which the tests use as enough for a panel switch to finish. Checks made
    // straight after a tap would come too early.
    void settle() { driver.advance(0.6); }
    // Asks the backend anew on each call, so the result reflects the moment of the call. A missing
    // player or a player without a record gives an empty object, and the comparison made on it
    // then fails instead of the lookup.
    Json stored() {
        return server().playerRecord(game().currentPlayer.id).value_or(Json::object()).value("Record", Json::object());
    }
    // The level comes first because the cards tab opens at level 6 and the footer is refreshed
    // from it. A failed ASSERT leaves only this helper, not the test that called it.
    void openCards() {
        game().currentPlayer.level = 6;
        game().enableFooterButtons(true);
        ASSERT_EQ(driver.tap("Game/Footer/Cards"), TapResult::Tapped);
        settle();
        ASSERT_EQ(game().currentPrefabType, PrefabType::CARDS);
    }
    // Reads the types from the rows on screen, in display order, so it shows what the panel built
    // and not what the game data holds. The goals panel must be open, since the found node is used
    // without a check.
    std::vector<std::string> rowTypes() {
        std::vector<std::string> types;
        for (const auto& row : driver.find(kGoals)->children())
            types.push_back(row->get<AchievementElementManager>()->myAchievementType);
        return types;
    }
};

TEST_F(CardsAndGoalsTest, TheCatalogueListsItsTabsPaddedAndBuysACopyThroughTheBackend) {
    CardInfo seen;
    seen.itemName = "Steel Watch";
    seen.type = "Good";
    // Stored before the panel opens, so the badge is already waiting when the catalogue is built.
    Utility::addCardToCollectiblesBadge(runtime.preferences(), seen, [] {});
    openCards();
    auto& catalogue = *CollectibleCatalogManager::Instance;
    for (const auto& list : catalogue.allCardInfoList) EXPECT_EQ(list.size(), 15u) << "padded to five rows";
    EXPECT_EQ(catalogue.categoryText->text, "GOODS");
    EXPECT_TRUE(driver.visible(std::string(kCards) + "/Tabs/GOODS/Badge"));
    // Opening the panel has used 0.6 s, which leaves the badge visible above. These 1.4 s bring
    // the total to 2.0, past the 1.3 s after which it counts as seen.
    driver.advance(1.4);
    EXPECT_FALSE(driver.visible(std::string(kCards) + "/Tabs/GOODS/Badge")) << "seen after 1.3 s";
    EXPECT_FALSE(runtime.preferences().has(Utility::COLLECTIBLES_BADGES));

    const std::int64_t cash = game().currentPlayer.cash;
    // Taken before the purchase because the count doesn't start at zero; later checks expect this
    // number plus one.
    const int owned = catalogue.allCardInfoList[0][0].myCard.number;  // the onboarding gave one
    ASSERT_EQ(driver.tap(std::string(kCards) + "/ScrollGOODS/Grid/Card"), TapResult::Tapped);
    EXPECT_TRUE(driver.visible(std::string(kCards) + "/Popup"));
    EXPECT_EQ(catalogue.popupTypeText->text, std::to_string(owned) + "/80");
    ASSERT_EQ(driver.tap(std::string(kCards) + "/Popup/Buy"), TapResult::Tapped);
    settle();
    driver.advance(1.0);
    EXPECT_FALSE(driver.visible(std::string(kCards) + "/Popup"));
    EXPECT_EQ(game().currentPlayer.cash, cash - 1500);
    EXPECT_EQ(stored()["virtualCurrency"]["CS"], game().currentPlayer.cash) << "the record and the backend agree";
    // The count is kept in three places, the game's cards, the catalogue's cell and the backend
    // record, and a purchase has to raise each of them.
    EXPECT_EQ((*game().myCards)["Steel Watch"].number, owned + 1);
    EXPECT_EQ(catalogue.allCardInfoList[0][0].myCard.number, owned + 1);
    EXPECT_EQ(stored()["server"]["myCards"]["Steel Watch"]["number"], owned + 1);
    EXPECT_EQ(game().currentPlayer.socialPoints, stored()["socialPoints"]);
    // The transaction flag must be off again once the purchase is over.
    EXPECT_FALSE(game().isFlagOn(VIRTUAL_CURRENCY_TRANSACTION));
}

TEST_F(CardsAndGoalsTest, GoalRowsFollowTheLevelAndACollectionTheBackendRefusesPaysNothing) {
    game().currentPlayer.level = 4;
    game().enableFooterButtons(true);
    ASSERT_EQ(driver.tap("Game/Footer/Goals"), TapResult::Tapped);
    settle();
    ASSERT_EQ(game().currentPrefabType, PrefabType::ACHIEVEMENT);
    EXPECT_EQ(rowTypes(), (std::vector<std::string>{"instantTrading", "card", "mining", "chapter"}));
    game().currentPlayer.level = 10;
    // Changing the level alone doesn't alter the rows; they are loaded again here and read after a
    // frame. Level 10 adds two rows at the end and keeps the first four in place.
    AchievementManager::Instance->loadAchievements();
    driver.frames(1);
    EXPECT_EQ(rowTypes(), (std::vector<std::string>{"instantTrading", "card", "mining", "chapter", "trading",
                                                     "realEstate"}));

    // The client believes the adventure goal reached; the backend knows better.
    game().allAchievements["chapter"].status = "achieved";
    // Only the client's status was changed, which is enough to swap the Go button for Collect.
    AchievementManager::Instance->loadAchievements();
    driver.frames(1);
    EXPECT_TRUE(driver.visible(std::string(kGoals) + "/chapter/Collect"));
    EXPECT_FALSE(driver.visible(std::string(kGoals) + "/chapter/Go"));
    const std::int32_t gems = game().currentPlayer.gems;
    // Child 3 is the chapter row, fourth in the order checked above. The key and the row element
    // have to belong to the same goal.
    AchievementManager::Instance->collectAchievement("chapter", *driver.find(kGoals)->child(3)->get<AchievementElementManager>());
    settle();
    EXPECT_EQ(game().currentPlayer.gems, gems) << "the backend has no reached chapter goal: nothing is paid";
}

TEST_F(CardsAndGoalsTest, AReachedGoalFliesItsTicketsThenDiamondsAndTheRecordAgreesWithTheBackend) {
    // Buys the 1500 cash card first, as the goal can only be collected once enough has been spent;
    // 1500 passes the first target of 1000.
    openCards();
    ASSERT_EQ(driver.tap(std::string(kCards) + "/ScrollGOODS/Grid/Card"), TapResult::Tapped);
    ASSERT_EQ(driver.tap(std::string(kCards) + "/Popup/Buy"), TapResult::Tapped);
    settle();
    driver.advance(3.0);  // the goal banner
    ASSERT_EQ(driver.tap("Game/Footer/Goals"), TapResult::Tapped);
    settle();
    const std::string collect = std::string(kGoals) + "/card/Collect";
    ASSERT_TRUE(driver.visible(collect)) << "1500 cash spent on cards reaches the first card goal";
    EXPECT_EQ(driver.text(std::string(kGoals) + "/card/Progress/Label").value_or(""), "1500/1000");
    const std::int32_t gems = game().currentPlayer.gems;
    const std::int32_t tickets = game().currentPlayer.tickets;
    ASSERT_EQ(driver.tap(collect), TapResult::Tapped);
    driver.frames(2);
    // Stops between the two rewards: the ticket has been added and the diamonds have not. A longer
    // step would hide their order.
    driver.advance(0.5);
    EXPECT_EQ(game().currentPlayer.tickets, tickets + 1) << "the tickets fly first";
    EXPECT_EQ(game().currentPlayer.gems, gems);
    driver.advance(1.0);
    EXPECT_EQ(game().currentPlayer.gems, gems + 5);
    // Gives the backend time to catch up before its currency totals are compared with the
    // client's.
    driver.advance(1.0);
    EXPECT_EQ(stored()["virtualCurrency"]["GM"], game().currentPlayer.gems);
    EXPECT_EQ(stored()["virtualCurrency"]["TK"], game().currentPlayer.tickets);
    EXPECT_TRUE(driver.visible(std::string(kGoals) + "/card/Go")) << "the next level is under way";
    // Progress carries over: the 1500 already spent counts towards the next target of 6000.
    EXPECT_EQ(driver.text(std::string(kGoals) + "/card/Progress/Label").value_or(""), "1500/6000");
    EXPECT_EQ(game().allAchievements["card"].achievementLevel, 2);
}

TEST_F(CardsAndGoalsTest, EachTabIsPaddedToWholeRowsAndAnUnknownTypeIsListedWithTheGoods) {
    const auto card = [](std::string name, std::string type) {
        CardInfo info;
        info.itemName = std::move(name);
        info.type = std::move(type);
        info.lvlToUnlock = 1;
        info.acquiredMethod = "0";
        return info;
    };
    // Emptied so the cell counts below depend only on the cards added here.
    game().allCardsAvailable.clear();
    for (int i = 0; i < 10; ++i) game().allCardsAvailable["Good " + std::to_string(i)] = card("Good " + std::to_string(i), "Good");
    // No tab matches this type, so the card falls back to the goods and makes eleven of them.
    game().allCardsAvailable["Heirloom"] = card("Heirloom", "Valuable");
    for (int i = 0; i < 3; ++i)
        game().allCardsAvailable["Gift " + std::to_string(i)] = card("Gift " + std::to_string(i), "Donation");
    // Vehicles is not a kind the catalogue still has, so opening the panel should remove the
    // stored badges.
    runtime.preferences().setString(Utility::COLLECTIBLES_BADGES, R"({"Vehicles": {"Old Car": 2}})");
    game().currentPlayer.level = 6;
    game().showPrefab(PrefabType::CARDS);
    settle();
    auto& catalogue = *CollectibleCatalogManager::Instance;
    // Counts real cards only, as padding cells are part of the list size.
    const auto cards = [](const std::vector<CardInfoGroup>& list) {
        return std::ranges::count_if(list, [](const CardInfoGroup& cell) { return !cell.isEmpty; });
    };
    EXPECT_EQ(catalogue.allCardInfoList[0].size(), 16u) << "11 goods and 5 padding cells";
    // The ten goods fill cells 0 to 9, so this is the last card before the padding.
    EXPECT_EQ(catalogue.allCardInfoList[0][10].cardInfo->itemName, "Heirloom");
    EXPECT_EQ(catalogue.allCardInfoList[1].size(), 15u) << "3 donations and 12 padding cells";
    EXPECT_EQ(cards(catalogue.allCardInfoList[1]), 3);
    EXPECT_EQ(catalogue.allCardInfoList[2].size(), 15u) << "no experiences: 15 padding cells";
    EXPECT_FALSE(runtime.preferences().has(Utility::COLLECTIBLES_BADGES)) << "an old kind's badges are dropped";

    catalogue.addCard(card("New Gift", "Donation"), MyCardInfo{}, true);
    EXPECT_EQ(catalogue.allCardInfoList[1][3].cardInfo->itemName, "New Gift") << "before the padding";
    // The size grows from 15 to 16, so the new card is inserted at index 3 and doesn't replace a
    // padding cell.
    EXPECT_EQ(catalogue.allCardInfoList[1].size(), 16u);
}

TEST_F(CardsAndGoalsTest, AGoButtonLeadsToItsGameOrSaysWhyNot) {
    game().currentPlayer.level = 4;
    game().enableFooterButtons(true);
    ASSERT_EQ(driver.tap("Game/Footer/Goals"), TapResult::Tapped);
    settle();
    // The refused button is tried first because it leaves the goals panel open for the second one.
    // At level 4 the cards tab is still closed, so a tip appears instead.
    ASSERT_EQ(driver.tap(std::string(kGoals) + "/card/Go"), TapResult::Tapped);
    settle();
    EXPECT_EQ(game().currentPrefabType, PrefabType::ACHIEVEMENT) << "the cards tab opens at level 6";
    EXPECT_TRUE(driver.visible("Game/Footer/CardsTip"));
    ASSERT_EQ(driver.tap(std::string(kGoals) + "/instantTrading/Go"), TapResult::Tapped);
    settle();
    EXPECT_EQ(game().currentPrefabType, PrefabType::INSTANT_TRADING);
}

TEST_F(CardsAndGoalsTest, OnlyAFirstCopyIsReportedAsACollectiblePurchaseAndEveryCopyAsAPayment) {
    // Set up before the purchases, so that both are recorded.
    RecordingAnalytics& analytics = recordAnalytics(runtime);
    openCards();
    for (int copy = 0; copy < 2; ++copy) {
        // The second cell of the goods: the grid's cells share a name, so the test opens it from its view.
        auto& cell = *driver.find(std::string(kCards) + "/ScrollGOODS/Grid")->child(1)->get<CollectibleManager>();
        cell.showCardInfo();
        ASSERT_EQ(driver.tap(std::string(kCards) + "/Popup/Buy"), TapResult::Tapped);
        settle();
        driver.advance(1.0);
    }
    EXPECT_EQ(std::ranges::count(analytics.events, "collectible_purchase", &RecordingAnalytics::Event::name), 1);
    const auto first = std::ranges::find(analytics.events, "collectible_purchase", &RecordingAnalytics::Event::name);
    // Stops the test here if no event was found, since the lines below read through the iterator.
    ASSERT_NE(first, analytics.events.end());
    EXPECT_EQ(first->parameters["collectible_id"], "Leather Briefcase");
    EXPECT_EQ(first->parameters["cash_spent"], 2500);
    EXPECT_EQ(first->parameters["diamonds_spent"], 0);
    // Both copies count as payments, while the collectible event above is expected once, for the
    // copy that was new to the player.
    EXPECT_EQ(std::ranges::count(analytics.payments, "-2500 cash collectible_Leather Briefcase"), 2);
    // Two purchases end at 2, so the player owned none before and the first really was a first
    // copy.
    EXPECT_EQ(stored()["server"]["myCards"]["Leather Briefcase"]["number"], 2);
}

}  // namespace
}  // namespace kav::test
