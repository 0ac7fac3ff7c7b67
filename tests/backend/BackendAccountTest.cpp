/*
 * Drives the backend's account calls through the fixture and checks both the answers and what the
 * server keeps. Players are made by logging in with a device id, and the ticket from that login
 * says who is calling. Each test uses one or two such players and runs its calls in a fixed order,
 * since later expectations rest on the state left by earlier ones.
 */
#include "tests/backend/BackendFixture.h"

namespace kav::test {
namespace {

using BackendAccount = BackendFixture;

std::string playFabIdOf(const BackendAnswer& login) { return login.data()["PlayFabId"]; }

TEST_F(BackendAccount, DisplayNamesHoldThreeToTwentyFiveCharactersAndAreUnique) {
    const std::string ticket = ticketFor("device-1");
    // Another player takes "Harbour" first, so the "harbour" row below collides with it and shows
    // that letter case does not make a name different.
    call("UpdateUserTitleDisplayName", {{"DisplayName", "Harbour"}}, ticketFor("device-2"));
    struct Case {
        Json name;
        const char* error;
    };
    // The rows run in order on one account. Lengths 2 and 3, then 25 and 26, stand on either side
    // of the limits. The second "Keeper" shows that a player's own current name does not count as
    // taken.
    const Case cases[] = {
        {"ab", "InvalidParams"},
        {"abc", ""},
        {std::string(25, 'x'), ""},
        {std::string(26, 'x'), "InvalidParams"},
        {"Zoë", ""},
        {42, "InvalidParams"},
        {"harbour", "NameNotAvailable"},
        {"Keeper", ""},
        {"Keeper", ""},
    };
    for (const Case& c : cases) {
        const Answer answer = call("UpdateUserTitleDisplayName", {{"DisplayName", c.name}}, ticket);
        EXPECT_EQ(answer.error(), c.error) << c.name;
        if (answer.status == 200) {
            EXPECT_EQ(answer.data()["DisplayName"], c.name);
        }
    }
    // Reads the name back through another call, so the update must have been stored and not merely
    // echoed.
    EXPECT_EQ(result(ticket, "getPlayer")["displayName"], "Keeper");
}

TEST_F(BackendAccount, AccountInfoShowsLoginIdsOnlyToTheirOwner) {
    const Answer me = login("device-1");
    const Answer other = login("device-2");
    const std::string ticket = me.data()["SessionTicket"];
    const Json own = call("GetAccountInfo", Json::object(), ticket).data()["AccountInfo"];
    EXPECT_EQ(own["PlayFabId"], playFabIdOf(me));
    EXPECT_EQ(own["CustomIdInfo"]["CustomId"], "device-1");
    // Naming one's own id must give the same answer as naming none, login ids included.
    EXPECT_EQ(call("GetAccountInfo", {{"PlayFabId", playFabIdOf(me)}}, ticket).data()["AccountInfo"], own);

    const Json theirs = call("GetAccountInfo", {{"PlayFabId", playFabIdOf(other)}}, ticket).data()["AccountInfo"];
    EXPECT_EQ(theirs["PlayFabId"], playFabIdOf(other));
    EXPECT_FALSE(theirs.contains("CustomIdInfo"));
    EXPECT_EQ(call("GetAccountInfo", {{"PlayFabId", "0000000000000000"}}, ticket).error(), "AccountNotFound");
}

TEST_F(BackendAccount, StoresStatisticsEventsAndThePushToken) {
    const Answer me = login("device-1");
    const std::string ticket = me.data()["SessionTicket"];
    const Json statistics = {{{"StatisticName", "completedChapters"}, {"Value", 3}},
                             {{"StatisticName", "lastStoryID"}, {"Value", 2}}};
    EXPECT_EQ(call("UpdatePlayerStatistics", {{"Statistics", statistics}}, ticket).status, 200);
    EXPECT_EQ(call("WritePlayerEvent", {{"EventName", "getPlayer_event"}, {"Body", {{"parameters", "none"}}}}, ticket)
                  .data()["EventId"]
                  .is_string(),
              true);
    EXPECT_EQ(call("AndroidDevicePushNotificationRegistration", {{"DeviceToken", "push-token-1"}}, ticket).status, 200);

    // One broken thing per row: an empty list, a value sent as text, a value above the 32-bit
    // limit of 2147483647, an event name with parentheses, a body that is no object, and a missing
    // token.
    const Json bad[][2] = {
        {"UpdatePlayerStatistics", {{"Statistics", Json::array()}}},
        {"UpdatePlayerStatistics", {{"Statistics", {{{"StatisticName", "x"}, {"Value", "3"}}}}}},
        {"UpdatePlayerStatistics", {{"Statistics", {{{"StatisticName", "x"}, {"Value", 3000000000LL}}}}}},
        {"WritePlayerEvent", {{"EventName", "buy(x)"}}},
        {"WritePlayerEvent", {{"EventName", "ok"}, {"Body", "text"}}},
        {"AndroidDevicePushNotificationRegistration", Json::object()},
    };
    for (const auto& [name, body] : bad) EXPECT_EQ(call(name, body, ticket).error(), "InvalidParams") << name << body;

    // Read after the refused calls on purpose: the statistics and the single event below also
    // prove that none of those calls left anything behind.
    const Json record = server->playerRecord(playFabIdOf(me)).value();
    EXPECT_EQ(record["Statistics"], Json({{"completedChapters", 3}, {"lastStoryID", 2}}));
    // Stops the test here if the count is off, since the next checks index the first event.
    ASSERT_EQ(record["Events"].size(), 1u);
    EXPECT_EQ(record["Events"][0]["EventName"], "getPlayer_event");
    EXPECT_EQ(record["Events"][0]["Body"], Json({{"parameters", "none"}}));
    EXPECT_EQ(record["PushDeviceToken"], "push-token-1");
}

// Both platforms link the same way: a fresh code per link, one holder per platform account.
TEST_F(BackendAccount, LinksMoveOnlyWhenForced) {
    struct Platform {
        const char* link;
        const char* unlink;
        const char* codeMember;
        // A member pointer lets one loop get codes for either platform.
        std::string (BackendServer::*issue)(std::string);
        const char* identity;
    };
    const Platform platforms[] = {
        {"LinkGoogleAccount", "UnlinkGoogleAccount", "ServerAuthCode", &BackendServer::issueGoogleAuthCode, "GoogleId"},
        {"LinkGameCenterAccount", "UnlinkGameCenterAccount", "GameCenterId", &BackendServer::issueGameCenterId,
         "GameCenterId"},
    };
    // Both players serve both rounds, so the second platform is linked on accounts that have
    // already been through the first.
    const std::string mine = ticketFor("device-1");
    const std::string theirs = ticketFor("device-2");
    for (const Platform& p : platforms) {
        // Issues a new code on every call, so a refusal comes from who holds the account and not
        // from a code used before.
        const auto link = [&](const std::string& ticket, const std::string& account, bool force) {
            return call(p.link, {{p.codeMember, (server.get()->*p.issue)(account)}, {"ForceLink", force}}, ticket);
        };
        // The order matters: this link makes the next two fail, first because the player already
        // has an account on this platform, then because another player holds "platform-1".
        EXPECT_EQ(link(mine, "platform-1", false).status, 200) << p.link;
        EXPECT_EQ(result(mine, "getPlayer")["userIdentities"][p.identity], "platform-1");
        EXPECT_EQ(link(mine, "platform-2", false).error(), "AccountAlreadyLinked") << p.link;
        EXPECT_EQ(link(theirs, "platform-1", false).error(), "LinkedAccountAlreadyClaimed") << p.link;
        EXPECT_EQ(call(p.link, {{p.codeMember, "made-up"}}, theirs).status, 400) << p.link;
        // Forcing moves the account, so the former holder must lose it, as the next check
        // confirms.
        EXPECT_EQ(link(theirs, "platform-1", true).status, 200) << p.link;
        EXPECT_FALSE(result(mine, "getPlayer")["userIdentities"].contains(p.identity)) << p.link << ": moved";
        EXPECT_EQ(call(p.unlink, Json::object(), theirs).status, 200) << p.unlink;
        // The same call again has nothing left to remove and must say so.
        EXPECT_EQ(call(p.unlink, Json::object(), theirs).error(), "AccountNotLinked") << p.unlink;
    }
}

TEST_F(BackendAccount, ALinkedGoogleAccountRestoresThePlayer) {
    const Answer me = login("device-1");
    const std::string ticket = me.data()["SessionTicket"];
    call("LinkGoogleAccount", {{"ServerAuthCode", server->issueGoogleAuthCode("google-7")}}, ticket);
    // With CreateAccount false the login can only succeed by finding the player linked above. It
    // takes a second code for the same Google account and no ticket, as a new device would.
    const Answer restored = call(
        "LoginWithGoogleAccount",
        {{"TitleId", "KAV1"}, {"ServerAuthCode", server->issueGoogleAuthCode("google-7")}, {"CreateAccount", false}});
    EXPECT_EQ(restored.data()["PlayFabId"], playFabIdOf(me));
    const Json player = result(restored.data()["SessionTicket"].get<std::string>(), "getPlayer");
    EXPECT_EQ(player["userIdentities"]["CustomId"], "device-1") << "the restored device learns its login id";
}

}  // namespace
}  // namespace kav::test
