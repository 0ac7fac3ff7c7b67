/*
 * Checks the ranking by social points twice: first on the player store, with points written
 * straight into the accounts, then through the scripts the game calls. The store part settles
 * order, ties and the edges of the list. The script part earns its points by buying cards, then
 * reads the lists and a public profile as another player.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "backend/BackendFixture.h"
#include "backend/PlayerStore.h"
#include "support/TempFolder.h"

namespace kav::test {
namespace {

// Writes each row as "id@position", so that one comparison covers both order and place. A failed
// query gives an empty list, just as one without rows does.
std::vector<std::string> ids(const Stored<std::vector<RankedRow>>& rows) {
    std::vector<std::string> names;
    if (rows)
        for (const RankedRow& row : *rows) names.push_back(row.playFabId + "@" + std::to_string(row.position));
    return names;
}

// Points as the records hold them: a missing or damaged value counts as none; equal points go to the earlier
// player.
TEST(PlayerStoreRanking, PlayersRankBySocialPointsWithTiesToTheEarlierOne) {
    // Declared before the store, so it is destroyed after it, when the database in the folder is
    // already closed.
    TempFolder folder;
    auto store = PlayerStore::open(folder / "backend.sqlite3");
    ASSERT_TRUE(store);
    const struct {
        const char* id;
        // JSON rather than a number, so that a player can have no points (null) or a damaged value
        // ("lots").
        Json points;
    } players[] = {{"A", 40}, {"B", 900}, {"C", Json()}, {"D", 40}, {"E", "lots"}, {"F", 7}, {"G", 1200}};
    std::int64_t created = 1000;
    for (const auto& player : players) {
        Account account;
        account.playFabId = player.id;
        // Each player is created one millisecond after the one before, which decides ties: A comes
        // before D at 40 points.
        account.createdMs = created++;
        if (!player.points.is_null()) account.record["socialPoints"] = player.points;
        ASSERT_TRUE(store->insert(account));
    }
    // The full order is G, B, A, D, F, C, E. C and E count as 0 points and so come after F with 7,
    // C first because it is older.
    EXPECT_EQ(ids(store->topBySocialPoints(4)), (std::vector<std::string>{"G@0", "B@1", "A@2", "D@3"}));
    EXPECT_EQ(store->topBySocialPoints(1)->front().socialPoints, 1200);
    // The number is the count of neighbours on each side, so 2 gives up to five rows, fewer at an
    // end of the list. Positions stay those of the whole ranking.
    EXPECT_EQ(ids(store->aroundBySocialPoints("G", 2)), (std::vector<std::string>{"G@0", "B@1", "A@2"}))
        << "the leader has nobody above";
    EXPECT_EQ(ids(store->aroundBySocialPoints("D", 1)), (std::vector<std::string>{"A@2", "D@3", "F@4"}));
    EXPECT_EQ(ids(store->aroundBySocialPoints("E", 1)), (std::vector<std::string>{"C@5", "E@6"}))
        << "the last place has nobody below";
    EXPECT_TRUE(ids(store->aroundBySocialPoints("nobody", 5)).empty());
}

struct LeaderboardScriptsTest : BackendFixture {
    // The list arrives as a text inside the JSON answer and has to be parsed a second time. Text
    // that does not parse gives a null value, which then fails the caller's checks.
    Json ranking(const std::string& ticket, const char* script) {
        const Json reply = result(ticket, script);
        EXPECT_TRUE(reply["Leaderboard"].is_string()) << "the game reads the list from a JSON text";
        return parseJson(reply.value("Leaderboard", "")).value_or(Json());
    }
};

TEST_F(LeaderboardScriptsTest, TheListsRankThePlayersAndAProfileShowsOnlyWhatIsPublic) {
    const std::string first = ticketFor("first-player");
    const std::string collector = ticketFor("collector");
    const Json buy = {{"index", 1}, {"cardType", "Good"}, {"cardName", "Steel Watch"}};
    ASSERT_EQ(result(collector, "addCardToPlayer", buy)["status"], "succeeded");
    ASSERT_EQ(result(collector, "addCardToPlayer", buy)["status"], "succeeded");
    // The choice 1 is what the profile below reports as "female".
    result(collector, "completeFirstPlayerData", {{"age", 30}, {"sexChosen", 1}, {"skip", false}});
    // A further login of the same player leads to the same account, and its answer holds the id
    // that the ranking shows.
    const std::string collectorId = login("collector").data().value("PlayFabId", "");

    const Json top = ranking(first, "getTopPlayersBySocialPoints");
    // Stops here on a wrong size, because the lines below read both rows by index.
    ASSERT_EQ(top.size(), 2u);
    EXPECT_EQ(top[0]["PlayFabId"], collectorId) << "two cards brought 40 points";
    EXPECT_EQ(top[0]["StatValue"], 40);
    EXPECT_EQ(top[0]["Position"], 0);
    EXPECT_EQ(top[1]["Position"], 1);
    EXPECT_EQ(ranking(first, "getNeighbourPlayersBySocialPoints"), top) << "two players are all neighbours";

    const Json profile = result(first, "getOtherProfile", {{"otherPlayfabId", collectorId}});
    EXPECT_EQ(profile["status"], "succeeded");
    EXPECT_EQ(profile["playerGender"], "female");
    const Json cards = parseJson(profile.value("otherCards", "")).value_or(Json());
    EXPECT_EQ(cards["Steel Watch"]["number"], 2);
    EXPECT_TRUE(parseJson(profile.value("allCards", "")).value_or(Json()).contains("Steel Watch"));
    // The four are status, playerGender, otherCards and allCards. A field added to the profile
    // fails here, so its being public has to be decided on purpose.
    EXPECT_EQ(profile.size(), 4u) << "nothing of the account or the wallet: " << profile.dump();

    // An unknown id, an empty one and a missing argument all get an ordinary "failed" answer.
    for (const Json& argument : {Json{{"otherPlayfabId", "0000000000000000"}}, Json{{"otherPlayfabId", ""}}, Json()})
        EXPECT_EQ(result(first, "getOtherProfile", argument)["status"], "failed") << argument.dump();
}

}  // namespace
}  // namespace kav::test
