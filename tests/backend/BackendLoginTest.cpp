/*
 * Checks who may talk to the server and what it tells them: logins by custom id and by platform
 * code, session tickets, and title data. A login returns a player id and a ticket, and the later
 * calls send that ticket in a header. Platform codes are issued by calling the server object
 * directly and are then redeemed over HTTP. The manual clock lets a test age a code, and the title
 * data file is read again by restarting the server.
 */
#include <regex>

#include "support/LogCapture.h"
#include "tests/backend/BackendFixture.h"

namespace kav::test {
namespace {

using BackendLogin = BackendFixture;

TEST_F(BackendLogin, CreatesAPlayerOnceAndFindsItAgain) {
    const Answer created = login("device-1");
    ASSERT_EQ(created.status, 200) << created.text;
    const std::string id = created.data()["PlayFabId"];
    // Player ids are sixteen upper-case hex digits.
    EXPECT_TRUE(std::regex_match(id, std::regex("[0-9A-F]{16}"))) << id;
    EXPECT_EQ(created.data()["NewlyCreated"], true);

    // Logging in without CreateAccount proves that the player was found and not made again.
    const Answer known = login("device-1", false);
    ASSERT_EQ(known.status, 200) << known.text;
    EXPECT_EQ(known.data()["PlayFabId"], id);
    EXPECT_EQ(known.data()["NewlyCreated"], false);
    // Each of these logins hands out its own ticket, though the player is the same.
    EXPECT_NE(known.data()["SessionTicket"], created.data()["SessionTicket"]);
    EXPECT_NE(login("device-2").data()["PlayFabId"], id);
}

TEST_F(BackendLogin, RefusesWhatItCannotServe) {
    struct Case {
        const char* what;
        Json body;
        const char* error;
        int errorCode;
    };
    // The first body leaves out CreateAccount, which must count as false. In the others it is true
    // or the body is no object, so the named error has to come from the check of the title, the id
    // or the body.
    const Case cases[] = {
        {"unknown id, no account made", {{"TitleId", "KAV1"}, {"CustomId", "nobody"}}, "AccountNotFound", 1001},
        {"another title", {{"TitleId", "OTHER"}, {"CustomId", "d"}, {"CreateAccount", true}}, "InvalidTitleId", 1004},
        {"no title", {{"CustomId", "d"}, {"CreateAccount", true}}, "InvalidParams", 1000},
        {"no custom id", {{"TitleId", "KAV1"}, {"CreateAccount", true}}, "InvalidParams", 1000},
        {"custom id not text", {{"TitleId", "KAV1"}, {"CustomId", 7}, {"CreateAccount", true}}, "InvalidParams", 1000},
        {"body not an object", Json::array({1, 2}), "InvalidParams", 1000},
    };
    for (const Case& c : cases) {
        const Answer answer = call("LoginWithCustomID", c.body);
        EXPECT_EQ(answer.status, 400) << c.what;
        // The HTTP status is repeated in the body as a number and as a name, next to the error's
        // own name and code.
        EXPECT_EQ(answer.member("code"), 400) << c.what;
        EXPECT_EQ(answer.member("status"), "BadRequest") << c.what;
        EXPECT_EQ(answer.error(), c.error) << c.what;
        EXPECT_EQ(answer.member("errorCode"), c.errorCode) << c.what;
        EXPECT_TRUE(answer.member("errorMessage").is_string()) << c.what;
    }
    // The same unknown id was refused in the first case; had that made a player, this login would
    // find it.
    EXPECT_EQ(login("nobody", false).error(), "AccountNotFound") << "a refused login makes no account";
}

TEST_F(BackendLogin, EveryOtherCallNeedsAKnownTicket) {
    const std::string ticket = ticketFor("device-1");
    struct Case {
        const char* what;
        std::string ticket;
        int status;
        const char* error;
    };
    // A missing ticket and an unknown one share status 401 but differ in the error name.
    const Case cases[] = {
        {"no ticket", "", 401, "NotAuthenticated"},
        {"made-up ticket", "0123456789ABCDEF-00", 401, "InvalidSessionTicket"},
        {"the login's ticket", ticket, 200, ""},
    };
    for (const char* name : {"GetTitleData", "ExecuteCloudScript", "GetAccountInfo"})
        for (const Case& c : cases) {
            // One body serves all three calls, so they differ in nothing but the name and the
            // ticket. On success error() gives an empty text.
            const Answer answer = call(name, {{"FunctionName", "getPlayer"}}, c.ticket);
            EXPECT_EQ(answer.status, c.status) << name << ": " << c.what;
            EXPECT_EQ(answer.error(), c.error) << name << ": " << c.what;
        }
}

TEST_F(BackendLogin, NeverLogsTicketsOrLoginIds) {
    // Must exist before the login, or the lines written during it would not be checked.
    LogCapture log;
    const std::string ticket = ticketFor("secret-device-id");
    call("GetTitleData", Json::object(), ticket);
    call("GetTitleData", Json::object(), "forged-ticket-text");
    // With no line captured, the checks below would pass without proving anything.
    ASSERT_FALSE(log.lines.empty());
    for (const std::string& secret : {ticket, std::string("secret-device-id"), std::string("forged-ticket-text")})
        EXPECT_FALSE(log.contains(secret)) << secret;
}

// Both platform sign-ins: a code names one platform account, works once, and expires.
TEST_F(BackendLogin, PlatformCodesLogInOnceWithinFiveMinutes) {
    struct Platform {
        const char* call;
        const char* codeMember;
        // A member pointer lets one loop drive both platforms, each with its own way of issuing
        // codes.
        std::string (BackendServer::*issue)(std::string);
        const char* refusal;
    };
    const Platform platforms[] = {
        {"LoginWithGoogleAccount", "ServerAuthCode", &BackendServer::issueGoogleAuthCode, "InvalidGoogleToken"},
        {"LoginWithGameCenter", "PlayerId", &BackendServer::issueGameCenterId, "InvalidParams"},
    };
    for (const Platform& p : platforms) {
        const auto logIn = [&](const std::string& code, bool create) {
            return call(p.call, {{"TitleId", "KAV1"}, {p.codeMember, code}, {"CreateAccount", create}});
        };
        // A raw pointer is needed because unique_ptr has no ->* operator.
        const std::string code = (server.get()->*p.issue)("platform-account-1");
        // Uses up a code of its own, so the one issued above is still fresh for the first login.
        // In the second round this also shows that the same account name on the other platform is
        // a different account.
        EXPECT_EQ(logIn((server.get()->*p.issue)("platform-account-1"), false).error(), "AccountNotFound") << p.call;
        const Answer first = logIn(code, true);
        ASSERT_EQ(first.status, 200) << p.call << first.text;
        EXPECT_EQ(first.data()["NewlyCreated"], true);
        EXPECT_EQ(logIn(code, true).error(), p.refusal) << p.call << ": a code works once";
        EXPECT_EQ(logIn("made-up-code", true).error(), p.refusal) << p.call;

        // A new code for the same platform account leads to the same player.
        const Answer again = logIn((server.get()->*p.issue)("platform-account-1"), false);
        EXPECT_EQ(again.data()["PlayFabId"], first.data()["PlayFabId"]) << p.call;
        const std::string late = (server.get()->*p.issue)("platform-account-1");
        // A code exactly five minutes old is already refused. The account exists by now, so its
        // age is the one reason left.
        advance(std::chrono::minutes(5));
        EXPECT_EQ(logIn(late, false).error(), p.refusal) << p.call << ": expired";
    }
}

TEST_F(BackendLogin, TitleDataValuesAreJsonTexts) {
    const std::string ticket = ticketFor("device-1");
    // An unknown key is left out of the answer and is no error, hence two entries for three keys.
    const Answer all = call("GetTitleData", {{"Keys", {"liveVersions", "config", "absent"}}}, ticket);
    ASSERT_EQ(all.status, 200) << all.text;
    const Json data = all.data()["Data"];
    EXPECT_EQ(data.size(), 2u);
    ASSERT_TRUE(data["liveVersions"].is_string());
    // Each value is a text that holds JSON, so it has to be parsed a second time.
    EXPECT_EQ(parseJson(data["liveVersions"].get<std::string>()).value(), Json::parse(R"({"1.0.0": {"revision": 1}})"));
    const Json config = parseJson(data["config"].get<std::string>()).value();
    EXPECT_EQ(config["timeoutServer"], "30");
    EXPECT_EQ(config["reviewCounters"], "3-9");
    EXPECT_EQ(config["playfabServerCallsEnabled"], "false");

    const Answer one = call("GetTitleData", {{"Keys", {"config"}}}, ticket);
    EXPECT_EQ(one.data()["Data"].size(), 1u);
    // Keys must be a list; a single text is refused even when it names a known key.
    EXPECT_EQ(call("GetTitleData", {{"Keys", "config"}}, ticket).error(), "InvalidParams");
}

TEST_F(BackendLogin, TitleDataComesFromAFileWhenGiven) {
    // The file mixes both forms: liveVersions is already a text and is passed on unchanged, while
    // config is an object and is turned into compact JSON text.
    settings.titleDataFile = folder.write(
        "title.json", R"({"liveVersions": "{\"2.0.0\": {\"revision\": 4}}", "config": {"timeoutServer": 12}})");
    // The running server was built from the old settings, so the file takes effect with a new one.
    restartServer();
    const Json data = call("GetTitleData", Json::object(), ticketFor("device-1")).data()["Data"];
    EXPECT_EQ(data["liveVersions"], R"({"2.0.0": {"revision": 4}})") << "a text stays as it is";
    EXPECT_EQ(data["config"], R"({"timeoutServer":12})");

    BackendServerSettings broken = settings;
    broken.titleDataFile = folder.write("broken.json", "{not json");
    BackendServer refusing(broken);
    // Unreadable title data shows up as a failed start(), not as an exception from the
    // constructor.
    EXPECT_FALSE(refusing.start());
}

}  // namespace
}  // namespace kav::test
