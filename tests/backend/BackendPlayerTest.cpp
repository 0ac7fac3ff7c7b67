/*
 * Checks the player record the backend hands the game: its members and their kinds, the values a
 * new player starts with, and how the record changes with calls, clock moves and a server restart.
 * Tests take a session ticket, run scripts with it and read JSON back; `result` gives a script's
 * own answer, while `script` and `call` give the whole reply with its status. The fixture's clock
 * moves only through `advance`, so countdowns are compared to the exact millisecond.
 */
#include "platform/data/Files.h"
#include "tests/backend/BackendFixture.h"

namespace kav::test {
namespace {

using BackendPlayer = BackendFixture;

// A member may carry its record as JSON text; the client reads both forms.
Json unpacked(const Json& value) {
    // Text that parses to an object or array is replaced by the parsed value. Text such as "5000"
    // parses too, but to a number, so it stays a string and does not pass for the number 5000.
    if (!value.is_string()) return value;
    auto parsed = parseJson(value.get<std::string>());
    return parsed && (parsed->is_object() || parsed->is_array()) ? *parsed : value;
}

// The JSON library keeps signed, unsigned and floating numbers as separate types, so 20 from a
// literal and 20 from parsed text can differ in `type()`; numbers are therefore matched as one
// kind.
bool sameKind(const Json& a, const Json& b) { return (a.is_number() && b.is_number()) || a.type() == b.type(); }

// Every member the fixture has is in `actual` with the same kind of value, down through records.
// Maps that a new player has not filled yet (an empty object) have nothing to compare.
void expectShapeOf(const Json& fixture, const Json& actual, const std::string& path) {
    // Both sides are unpacked before comparing, so a record sent as text on one side matches a
    // plain object on the other. The check runs one way only: members that `actual` has beyond the
    // fixture pass unnoticed.
    const Json expected = unpacked(fixture);
    const Json got = unpacked(actual);
    // A failed ASSERT returns from this call alone. The caller goes on with its next member, so
    // one run can report several mismatches.
    ASSERT_TRUE(sameKind(expected, got)) << path << ": " << expected.type_name() << " vs " << got.type_name();
    // Only the first elements are compared, taking arrays to hold one kind of record; an empty
    // array on either side ends the check here.
    if (expected.is_array() && !expected.empty() && !got.empty()) expectShapeOf(expected[0], got[0], path + "[0]");
    if (!expected.is_object() || got.empty()) return;
    for (const auto& [name, value] : expected.items()) {
        ASSERT_TRUE(got.contains(name)) << path << "." << name << " is missing";
        expectShapeOf(value, got[name], path + "." + name);
    }
}

TEST_F(BackendPlayer, ResultHasEveryMemberTheGameReads) {
    auto fixture = parseJson(readFile(std::string(KAV_FIXTURES_DIR) + "/getPlayer.json").value_or(""));
    // The fixture is dereferenced from here on, so a file that does not parse has to end the test.
    ASSERT_TRUE(fixture) << fixture.error();
    // Members a result carries only on some days or for some players.
    for (const char* optional : {"loyaltyReward", "loyaltyRewardList", "loyaltyRewardDay", "oldDisplayName"})
        fixture->erase(optional);
    const std::string ticket = ticketFor("device-1");
    // The pack offers open at later levels; opened now, their records show.
    result(ticket, "unlockStarterpack");
    result(ticket, "unlockFeaturedPack");
    // The creation script runs first, so getPlayer is checked on a player who is already named.
    // Both answers are held to the same fixture.
    for (const char* name : {"postCreationService", "getPlayer"}) {
        const Json player = result(ticket, name, {{"playerName", "Guest1234"}});
        expectShapeOf(*fixture, player, name);
        EXPECT_FALSE(player.contains("oldDisplayName")) << "nothing to rename";
    }
}

// No postCreationService call comes first, which is why level 1 and 0 social points are expected
// here; that script moves the player to level 2 with 20 points.
TEST_F(BackendPlayer, NewPlayerStartsAtTheOnboarding) {
    const Json player = result(ticketFor("device-1"), "getPlayer");
    // The links hold the port of the running test server, so the expected ones are put together at
    // run time.
    const std::string content = "http://127.0.0.1:" + std::to_string(port) + "/content/";
    struct Case {
        const char* pointer;
        Json value;
    };
    // Times are in milliseconds left, not moments: the clock starts at 10:00 UTC, so midnight is
    // 14 hours or 50,400,000 ms away.
    const Case cases[] = {
        {"/virtualCurrency/CS", 5000},
        {"/virtualCurrency/GM", 20},
        {"/virtualCurrency/TK", 3},
        {"/level", 1},
        {"/socialPoints", 0},
        {"/nextChestRewardTime", 0},  // the free chest is ready from the start
        {"/dailyIncome", 0},
        {"/currentStoryId", ""},
        {"/storyOnBoardingLink", content + "chapters/STORY_X_0_1.zip"},
        {"/getStoryRewardsByChest", false},
        {"/nextLoyaltyReward", 14 * 3600 * 1000},
        {"/starterPackCatalog/status", "locked"},  // the offers open at later levels
        {"/featuredPackInfo/status", "locked"},
        {"/userIdentities/CustomId", "device-1"},
        {"/storiesState/STORY_B_LIGHTHOUSE/storyTitle", "The Lighthouse Keeper"},
        {"/storiesState/STORY_B_LIGHTHOUSE/chapterId", 1},
        {"/storiesState/STORY_B_LIGHTHOUSE/chapterCount", 2},
        {"/storiesState/STORY_B_LIGHTHOUSE/chapterUnlocked", false},
        {"/storiesState/STORY_B_LIGHTHOUSE/coverUrl", content + "covers/lighthouse.png"},
        {"/storiesState/STORY_C_BAKERY/storyTitle", "Second Rise Bakery"},
        {"/storiesState/STORY_C_BAKERY/chapterData/fileName", "STORY_C_BAKERY_1"},
        {"/storiesState/STORY_C_BAKERY/chapterData/downloadLink", content + "chapters/STORY_C_BAKERY_1.zip"},
    };
    for (const Case& c : cases) {
        const Json::json_pointer pointer(c.pointer);
        // Reading an absent path from a const value is not allowed by the JSON library, so
        // presence is asserted before the lookup below.
        ASSERT_TRUE(player.contains(pointer)) << c.pointer;
        EXPECT_EQ(player[pointer], c.value) << c.pointer;
    }
    // The pointers above would not notice an extra story, so the count is checked too.
    EXPECT_EQ(player["storiesState"].size(), 2u);
}

// The tutorial after the onboarding points at the investments tab, which opens at level 2.
TEST_F(BackendPlayer, TheFirstScriptGivesTheOnboardingCardOnce) {
    const std::string ticket = ticketFor("device-1");
    // The second pass repeats the call with the same name: level and points must stay at 2 and 20,
    // not grow by another card.
    for (int call = 0; call < 2; ++call) {
        const Json player = result(ticket, "postCreationService", {{"playerName", "Guest1234"}});
        EXPECT_EQ(player["level"], 2) << call;
        EXPECT_EQ(player["socialPoints"], 20) << call;
    }
    EXPECT_FALSE(result(ticket, "getPlayer").contains("server"));
}

TEST_F(BackendPlayer, CountdownsFollowTheServerClock) {
    const std::string ticket = ticketFor("device-1");
    // A new player's starter pack is locked; unlocking it gives the offer a running expiry to
    // measure.
    result(ticket, "unlockStarterpack");
    const Json before = result(ticket, "getPlayer");
    advance(std::chrono::hours(15));
    const Json after = result(ticket, "getPlayer");
    // 10:00 plus 15 hours is 01:00 of the next day, which leaves 23 hours, or 82,800,000 ms.
    EXPECT_EQ(after["nextLoyaltyReward"], 23 * 3600 * 1000) << "the next midnight after 01:00";
    EXPECT_EQ(after["nextChestRewardTime"], 0) << "the first chest is ready after an hour";
    // The pack's full duration does not matter here, only that the remaining time shrank by
    // exactly the 15 hours advanced.
    EXPECT_EQ(before["starterPackCatalog"]["expirationRemainingTime"].get<std::int64_t>() -
                  after["starterPackCatalog"]["expirationRemainingTime"].get<std::int64_t>(),
              15 * 3600 * 1000);
}

TEST_F(BackendPlayer, PostCreationNamesAPlayerOnlyOnce) {
    const std::string ticket = ticketFor("device-1");
    EXPECT_EQ(result(ticket, "postCreationService", {{"playerName", "Guest1234"}})["displayName"], "Guest1234");
    EXPECT_EQ(result(ticket, "postCreationService", {{"playerName", "Guest9999"}})["displayName"], "Guest1234");
    // Reads the name back through the account call, which must agree with what the script
    // answered.
    const Answer info = call("GetAccountInfo", Json::object(), ticket);
    EXPECT_EQ(info.data()["AccountInfo"]["TitleInfo"]["DisplayName"], "Guest1234");

    const std::string other = ticketFor("device-2");
    // The name differs from the first player's only in letter case, so names are compared without
    // regard to case.
    EXPECT_EQ(result(other, "postCreationService", {{"playerName", "GUEST1234"}})["displayName"], "")
        << "a name another player holds is not given twice";
    EXPECT_TRUE(script(other, "postCreationService", Json::object()).data().contains("Error"));
}

// A script that fails still gets status 200; the failure is told by an `Error` member standing in
// place of `FunctionResult`. Callers that look at the status alone would take it for a success.
TEST_F(BackendPlayer, ScriptFailuresAnswerInsideASuccessEnvelope) {
    const std::string ticket = ticketFor("device-1");
    const Answer answer = script(ticket, "noSuchScript");
    ASSERT_EQ(answer.status, 200);
    const Json data = answer.data();
    EXPECT_EQ(data["FunctionName"], "noSuchScript");
    EXPECT_FALSE(data.contains("FunctionResult"));
    EXPECT_EQ(data["Error"]["Error"], "JavascriptException");
    EXPECT_TRUE(data["Error"]["StackTrace"].is_string());
    EXPECT_EQ(data["Logs"], Json::array());
    EXPECT_TRUE(data["ExecutionTimeSeconds"].is_number());
    // The session remains usable after a failed script.
    EXPECT_EQ(result(ticket, "makePlayerInternalDataPublic")["status"], "succeeded");
}

TEST_F(BackendPlayer, RevisionSelectionPicksTheAnsweredRevision) {
    const std::string ticket = ticketFor("device-1");
    struct Case {
        Json selection;
        int status;
        Json revision;
    };
    // In each row the outer braces open the Case, the next pair the JSON object and the innermost
    // a name with its value. A specific revision is echoed as asked, even 7; without its number,
    // or with an unknown selection, the call is refused and the revision is null.
    const Case cases[] = {
        {{{"RevisionSelection", "Live"}}, 200, 1},
        {{{"RevisionSelection", "Latest"}}, 200, 1},
        {{{"RevisionSelection", "Specific"}, {"SpecificRevision", 7}}, 200, 7},
        {{{"RevisionSelection", "Specific"}}, 400, Json()},
        {{{"RevisionSelection", "Newest"}}, 400, Json()},
    };
    for (const Case& c : cases) {
        // The cases are const, so the script's name is added to a copy.
        Json body = c.selection;
        body["FunctionName"] = "getTicketInfo";
        const Answer answer = call("ExecuteCloudScript", body, ticket);
        EXPECT_EQ(answer.status, c.status) << c.selection;
        EXPECT_EQ(answer.data()["Revision"], c.revision) << c.selection;
    }
}

TEST_F(BackendPlayer, RecordsSurviveARestart) {
    const Answer first = login("device-1");
    const std::string ticket = first.data()["SessionTicket"];
    // Leaves two marks on the record to look for after the restart: 5 of the starting 20 gems
    // spent, and a new display name.
    result(ticket, "consumeResources", {{"Amount", 5}, {"VirtualCurrency", "GM"}});
    call("UpdateUserTitleDisplayName", {{"DisplayName", "Keeper"}}, ticket);

    restartServer();
    // The old ticket has to be refused here, so the checks below need a fresh login; the same id
    // with `NewlyCreated` false shows that it found the stored player.
    EXPECT_EQ(call("GetTitleData", Json::object(), ticket).error(), "InvalidSessionTicket") << "sessions end";
    const Answer again = login("device-1", false);
    EXPECT_EQ(again.data()["PlayFabId"], first.data()["PlayFabId"]);
    EXPECT_EQ(again.data()["NewlyCreated"], false);
    const Json player = result(again.data()["SessionTicket"].get<std::string>(), "getPlayer");
    // 20 gems at the start less the 5 spent.
    EXPECT_EQ(player["virtualCurrency"]["GM"], 15);
    EXPECT_EQ(player["displayName"], "Keeper");
}

}  // namespace
}  // namespace kav::test
