/*
 * Posts to the backend's /Server/ interface over real HTTP and checks who is let in and what comes
 * back. The fixture puts a developer key in the settings, serverCall sends a key of the test's
 * choice in the X-SecretKey header, and storiesRequest logs a player in first so that the body
 * names an existing account. One test reads the story list, one walks through the refusals, and
 * one takes the key out of the settings and starts the server again.
 */
#include "backend/BackendFixture.h"
#include "support/LogCapture.h"

namespace kav::test {
namespace {

constexpr const char* kKey = "K0DEVELOPERKEY0FOR0THE0STAND0IN0BACKEND0TESTS00001";

struct BackendServerCallTest : BackendFixture {
    // The key is set in the constructor because GoogleTest runs SetUp after it, so the setting is
    // there before any set-up code reads it.
    BackendServerCallTest() { settings.developerKey = kKey; }

    Answer serverCall(const std::string& key, const Json& body, const std::string& name = "ExecuteCloudScript") const {
        httplib::Client client("127.0.0.1", port);
        httplib::Headers headers;
        // An empty key sends no header at all, which is how the missing-key case differs from the
        // wrong-key cases.
        if (!key.empty()) headers.emplace("X-SecretKey", key);
        const auto result = client.Post(("/Server/" + name).c_str(), headers, dumpJson(body), "application/json");
        if (!result) return {};
        return {result->status, parseJson(result->body).value_or(Json()), result->body};
    }

    std::string playFabId() const { return login("tester").data().value("PlayFabId", ""); }

    Json storiesRequest() const {
        return {{"PlayFabId", playFabId()}, {"FunctionName", "GetAllStoriesForTest"}, {"RevisionSelection", "Latest"}};
    }
};

TEST_F(BackendServerCallTest, ListsEveryCatalogueStoryWithItsChaptersAndCoverForTheRightKey) {
    const Answer answer = serverCall(kKey, storiesRequest());
    ASSERT_EQ(answer.status, 200) << answer.text;
    const Json stories = answer.data()["FunctionResult"]["Data"];
    ASSERT_TRUE(stories.contains("STORY_B_LIGHTHOUSE")) << answer.text;
    const Json& story = stories["STORY_B_LIGHTHOUSE"];
    EXPECT_EQ(story["coverName"], "lighthouse.png");
    EXPECT_EQ(story["coverUrl"], "http://127.0.0.1:" + std::to_string(port) + "/content/covers/lighthouse.png");
    ASSERT_EQ(story["chapters"].size(), 2u);
    // The array counts from 0 and the archive names from 1, so chapters[1] is the file ending in
    // _2.
    EXPECT_EQ(story["chapters"][1]["downloadLink"],
              "http://127.0.0.1:" + std::to_string(port) + "/content/chapters/STORY_B_LIGHTHOUSE_2.zip");
    EXPECT_EQ(story["storyCompleted"], false);
}

TEST_F(BackendServerCallTest, RefusesAWrongOrMissingKeyAnUnknownPlayerAndOtherCallsAndNeverLogsTheKey) {
    LogCapture log;
    struct Case {
        std::string key;
        Json body;
        std::string name;
        int status;
        const char* error;
    };
    const Json request = storiesRequest();
    Json stranger = request;
    stranger["PlayFabId"] = "0123456789ABCDEF";
    // The two altered keys catch different mistakes in a comparison: one has the right length but
    // is shifted by a character, the other begins with the whole right key. The last three rows
    // send the right key, so their errors come from the body or the call name.
    const Case cases[] = {
        {"", request, "ExecuteCloudScript", 401, "NotAuthenticated"},
        {std::string(kKey).substr(1) + "X", request, "ExecuteCloudScript", 401, "NotAuthenticated"},
        {std::string(kKey) + "0", request, "ExecuteCloudScript", 401, "NotAuthenticated"},
        {kKey, stranger, "ExecuteCloudScript", 400, "AccountNotFound"},
        {kKey, Json{{"FunctionName", "GetAllStoriesForTest"}}, "ExecuteCloudScript", 400, "InvalidParams"},
        {kKey, request, "GrantItemsToUser", 404, "NotFound"},
    };
    for (const Case& c : cases) {
        const Answer answer = serverCall(c.key, c.body, c.name);
        EXPECT_EQ(answer.status, c.status) << c.key << " " << answer.text;
        EXPECT_EQ(answer.error(), c.error) << answer.text;
    }
    // The longer key contains the right one, so logging that refused key would fail here too.
    EXPECT_FALSE(log.contains(kKey));
}

TEST_F(BackendServerCallTest, ABackendWithoutAKeyKeepsTheServerInterfaceClosed) {
    settings.developerKey.reset();
    restartServer();
    const Answer answer = serverCall(kKey, storiesRequest());
    EXPECT_EQ(answer.status, 401);
    EXPECT_EQ(answer.error(), "NotAuthenticated");
}

}  // namespace
}  // namespace kav::test
