/*
 * Opens the leaderboard from the top bar and checks its rows, the way back to the panel it was
 * opened from, the name a player must choose first, and the profile behind a row. The lists and
 * profiles are scripted answers, which must be set before the tap that asks for them. After a tap,
 * landReplies() delivers the answer and the advance lets the panel change finish. SetUp() prepares
 * a player with a chosen name, so the tests that need no name popup go straight to the lists.
 */
#include <gtest/gtest.h>

#include <string>

#include "backend/Switch.h"
#include "core/DragEventRedirecter.h"
#include "core/GameFixture.h"
#include "core/StatusPanel.h"
#include "online/LeaderboardsManager.h"
#include "online/OtherPlayerManager.h"
#include "online/PlayerRankManager.h"
#include "platform/ui/Image.h"
#include "platform/ui/Node.h"
#include "platform/ui/Text.h"

namespace kav::test {
namespace {

constexpr const char* kPanel = "Game/MainPanel/LeaderboardPanel";
constexpr const char* kNeighbourRows = "Game/MainPanel/LeaderboardPanel/MyRank/Rows";
constexpr const char* kProfile = "Game/OtherProfilePopup";

struct LeaderboardsTest : GameFixture, ::testing::Test {
    void SetUp() override {
        startGame();
        ASSERT_TRUE(homeShown);
        game().currentPlayer.level = 3;
        game().currentPlayer.displayNameChosen = true;
        // Four entries give the picture indexes 0 to 3 something to point at. The profile test
        // uses 99 to miss the table.
        game().cardsDataStorage.cardelements.resize(4);
    }
    // The neighbours as the backend would rank them: the player first, a nameless player fifth, and one whose
    // name looks like mark-up.
    void answerNeighbours() {
        // Position counts from zero, so the nameless player at 4 is the fifth.
        const Json list = Json::array({
            {{"PlayFabId", game().currentPlayer.id}, {"DisplayName", "Me"}, {"StatValue", 900}, {"Position", 0}},
            {{"PlayFabId", "B0B0B0B0B0B0B0B0"}, {"DisplayName", "<b>Bo</b>"}, {"StatValue", 400}, {"Position", 1}},
            {{"PlayFabId", "C0C0C0C0C0C0C0C0"}, {"DisplayName", ""}, {"StatValue", 12}, {"Position", 4}},
        });
        // The list is put in as a string of JSON inside the JSON answer, so it is encoded twice.
        server().setSwitch("getNeighbourPlayersBySocialPoints",
                           {Switch::ScriptAnswer{dumpJson(Json{{"Leaderboard", dumpJson(list)}})}});
    }
    void openLeaderboard() {
        // The lists open this way only for a player whose name is chosen. The panel is expected to
        // come up even when the list request fails.
        ASSERT_EQ(driver.tap("Game/TopBar/Trophee"), TapResult::Tapped);
        driver.landReplies();
        driver.advance(0.5);
        ASSERT_EQ(game().currentPrefabType, PrefabType::LEADERBOARD);
    }
    // Finds the row by its place among the children, while rowText() goes by the name "Row" and
    // the index; both count from zero.
    PlayerRankManager& row(std::size_t index) {
        return *driver.find(kNeighbourRows)->child(index)->get<PlayerRankManager>();
    }
    std::string rowText(std::size_t index, const char* part) {
        // A missing text gives "?", so the comparison fails with a readable value.
        return driver.text(std::string(kNeighbourRows) + "/Row" + std::to_string(index) + "/" + part).value_or("?");
    }
};

TEST_F(LeaderboardsTest, RowsShowNamesRanksAndTheOwnRowAndGoBackWhereTheyCameFrom) {
    answerNeighbours();
    openLeaderboard();
    EXPECT_FALSE(driver.visible("Game/Footer"));
    EXPECT_FALSE(driver.visible("Game/TopBar/Trophee"));
    EXPECT_FALSE(driver.visible("Game/TopBar/Level"));
    ASSERT_EQ(driver.find(kNeighbourRows)->childCount(), 3u);
    EXPECT_EQ(rowText(2, "Name"), "Guest_4");
    EXPECT_EQ(rowText(2, "Rank"), "#5");
    EXPECT_EQ(rowText(1, "Name"), "<b>Bo</b>") << "a name is shown as it is written";
    EXPECT_EQ(rowText(1, "SocialPoints"), "400");
    EXPECT_EQ(rowText(0, "Rank"), "#1");
    PlayerRankManager& own = row(0);
    // The player's own row gets a look of its own: sprite 2 and the second social bar. Another
    // player's row uses sprite 0.
    EXPECT_EQ(own.mainSpriteIndex, 2);
    EXPECT_EQ(own.topRankElementContainer->color, own.playersSprite[2]);
    EXPECT_EQ(own.topSocialPointsBarImage->color, own.socialBarSpriteList[1]);
    EXPECT_EQ(row(1).topRankElementContainer->color, row(1).playersSprite[0]);

    const int asked = server().callCount("getOtherProfile");
    ASSERT_EQ(driver.tap(std::string(kNeighbourRows) + "/Row0"), TapResult::Tapped);
    // Marks the row as being dragged, so the tap that follows counts as the end of a scroll and
    // not as a choice.
    row(1).redirecter().dragType = 1;
    ASSERT_EQ(driver.tap(std::string(kNeighbourRows) + "/Row1"), TapResult::Tapped);
    driver.landReplies();
    // Both taps landed on a row, so only the unchanged call count shows that they were ignored.
    EXPECT_EQ(server().callCount("getOtherProfile"), asked) << "neither the own row nor the end of a drag opens one";

    // Back leads to the panel from before, here the library, and brings back the footer, trophy
    // and level that the leaderboard hid.
    ASSERT_EQ(driver.tap(std::string(kPanel) + "/Back"), TapResult::Tapped);
    driver.landReplies();
    driver.advance(0.5);
    EXPECT_EQ(game().currentPrefabType, PrefabType::LIBRARY);
    EXPECT_TRUE(driver.visible("Game/Footer"));
    EXPECT_TRUE(driver.visible("Game/TopBar/Trophee"));
    EXPECT_TRUE(driver.visible("Game/TopBar/Level"));
}

TEST_F(LeaderboardsTest, BackToMiningFetchesItsStatusAgainAndAFailedListStillLetsThePlayerLeave) {
    showPanelWithStatus(game(), PrefabType::CRYPTOMINING);
    driver.landReplies();
    driver.advance(0.5);
    ASSERT_EQ(game().currentPrefabType, PrefabType::CRYPTOMINING);
    server().setSwitch("getNeighbourPlayersBySocialPoints", {Switch::ScriptError{"boom"}});
    openLeaderboard();
    EXPECT_EQ(driver.text("Game/ErrorPopup/Card/Message/Text"), "UNKNOWN ERROR");
    // The error is closed first, so that the way back is tried without a popup in front.
    game().displayErrorPop(ErrorPop::HIDE, "", ErrorPop::NO_RETRY, ErrorPop::NO_DYNAMIC_RETRY);
    // Opening mining has already fetched the status, so the return must add exactly one call to
    // this count.
    const int fetched = server().callCount("checkCryptoStatus");
    ASSERT_EQ(driver.tap(std::string(kPanel) + "/Back"), TapResult::Tapped);
    driver.landReplies();
    driver.advance(0.5);
    EXPECT_EQ(server().callCount("checkCryptoStatus"), fetched + 1);
    EXPECT_EQ(game().currentPrefabType, PrefabType::CRYPTOMINING);
}

TEST_F(LeaderboardsTest, APlayerWithoutAChosenNamePicksOneBeforeTheListsOpen) {
    // Undoes what SetUp() set, which puts the name popup between the trophy and the lists.
    game().currentPlayer.displayNameChosen = false;
    answerNeighbours();
    ASSERT_EQ(driver.tap("Game/TopBar/Trophee"), TapResult::Tapped);
    driver.landReplies();
    ASSERT_TRUE(driver.visible("Game/ChangeNamePopup"));
    EXPECT_NE(game().currentPrefabType, PrefabType::LEADERBOARD);
    ASSERT_EQ(driver.tap("Game/ChangeNamePopup/Card/NameField"), TapResult::Tapped);
    ASSERT_TRUE(driver.type("Marlowe"));
    ASSERT_EQ(driver.tap("Game/ChangeNamePopup/Card/Confirm"), TapResult::Tapped);
    driver.landReplies();
    driver.advance(0.5);
    EXPECT_TRUE(game().currentPlayer.displayNameChosen);
    // The lists open as soon as the name is confirmed, without a second tap on the trophy.
    EXPECT_EQ(game().currentPrefabType, PrefabType::LEADERBOARD);
}

// Builds one entry of the card table. The limit of 12 is the second number in the detail's "1/12".
Json goodCard(const std::string& name, int socialPoint, int cardIndex) {
    return {{"itemName", name}, {"type", "Good"}, {"socialPoint", socialPoint}, {"cardIndex", cardIndex},
            {"maxNumber", 12}};
}

TEST_F(LeaderboardsTest, AProfileShowsTheFiveBestCardsOfAKindAndTheirDetail) {
    answerNeighbours();
    // Eight goods worth copies x points: 10, 80, 30, 70, 20, 60, 50, 40; the one worth 80 has a picture the table
    // lacks.
    Json all = Json::object(), owned = Json::object();
    // Only Card1 is owned twice, 2 * 40 = 80, which lifts it from the middle to the top. The best
    // five are then Card1, Card3, Card5, Card6 and Card7, worth 80, 70, 60, 50 and 40.
    const int points[] = {10, 40, 30, 70, 20, 60, 50, 40};
    for (int i = 0; i < 8; ++i) {
        const std::string name = "Card" + std::to_string(i);
        // The remainder keeps the indexes within the four entries of the table, except for Card1.
        all[name] = goodCard(name, points[i], i == 1 ? 99 : i % 4);
        owned[name] = {{"number", i == 1 ? 2 : 1}};
    }
    // Both card lists are strings of JSON inside the answer, like the neighbour list.
    server().setSwitch("getOtherProfile", {Switch::ScriptAnswer{dumpJson(Json{{"status", "succeeded"},
                                                                              {"otherCards", dumpJson(owned)},
                                                                              {"allCards", dumpJson(all)},
                                                                              {"playerGender", "female"}})}});
    openLeaderboard();
    ASSERT_EQ(driver.tap(std::string(kNeighbourRows) + "/Row1"), TapResult::Tapped);
    driver.landReplies();
    driver.frames(3);
    ASSERT_NE(OtherPlayerManager::Instance, nullptr);
    OtherPlayerManager& profile = *OtherPlayerManager::Instance;
    EXPECT_EQ(driver.text(std::string(kProfile) + "/Card/Name"), "<b>Bo</b>");
    EXPECT_EQ(driver.text(std::string(kProfile) + "/Card/SocialPoints/Value"), "400");
    EXPECT_EQ(profile.genderImage->text, profile.genderSprites[1]);
    const std::string slots = std::string(kProfile) + "/Card/GOODSCards/Slot";
    // A card without a picture keeps its slot, so the others do not move up and slot 1 still holds
    // the second best.
    EXPECT_FALSE(driver.visible(slots + "0/Card")) << "the best card's picture is not in the table: the empty look";
    for (int i = 1; i < 5; ++i) EXPECT_TRUE(driver.visible(slots + std::to_string(i) + "/Card")) << i;
    // All eight cards are goods, so the donations have nothing to show and their first slot stays
    // empty.
    EXPECT_FALSE(driver.visible(std::string(kProfile) + "/Card/DONATIONSCards/Slot0/Card"));

    ASSERT_EQ(driver.tap(slots + "1"), TapResult::Tapped);
    EXPECT_EQ(profile.cardDetailTitle->text, "CARD3") << "the second best, worth 70";
    // Copies owned over the limit: one Card3 out of 12.
    EXPECT_EQ(profile.cardDetailNumber->text, "1/12");
    EXPECT_EQ(profile.cardDetailType->text, "GOOD");
    EXPECT_FALSE(driver.visible(std::string(kProfile) + "/Card/Close"));
    // The detail hides the profile's close button, so it has to be tapped away before the profile
    // can be closed.
    ASSERT_EQ(driver.tap(std::string(kProfile) + "/CardDetail"), TapResult::Tapped);
    ASSERT_EQ(driver.tap(std::string(kProfile) + "/Card/Close"), TapResult::Tapped);
    driver.frames(2);
    // A closed profile is removed from the scene, not just hidden, so the lookup finds nothing.
    EXPECT_EQ(driver.find(kProfile), nullptr);
}

}  // namespace
}  // namespace kav::test
