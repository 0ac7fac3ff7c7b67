/*
 * Runs the story test tool in a shell scene against local HTTP servers and checks its list,
 * covers, popup and status text. One fixture starts the backend class with a developer key and a
 * content folder; the other answers with JSON that the test supplies. In both, the tool is
 * installed, the scene is built, and frames run until the TestStoriesManager singleton reports
 * IsLoaded; cells, files and log lines are checked after that. The last two tests use no scene and
 * call the settings, request and reply functions directly.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "backend/BackendServer.h"
#include "content/tool/PictureEncoding.h"
#include "library/testtool/TestStoriesManager.h"
#include "library/testtool/TestStoriesReply.h"
#include "library/testtool/TestToolScreen.h"
#include "platform/data/Files.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Node.h"
#include "platform/shell/ShellFixture.h"
#include "support/LogCapture.h"
#include "support/Loopback.h"
#include "support/TestPictures.h"

namespace kav::test {
namespace {

constexpr const char* kKey = "K0DEVELOPERKEY0FOR0THE0STORY0TEST0TOOL0TESTS000001";
constexpr const char* kTool = "StoryTestTool";
constexpr const char* kCells = "StoryTestTool/Scroll/Content/NewStories/Covers/Cells";

std::string cell(const char* storyId) { return std::string(kCells) + "/" + storyId; }

// The stand-in backend with a developer key, serving the lighthouse's cover and not the bakery's.
struct StoryTestToolTest : ShellFixture, ::testing::Test {
    StoryTestToolTest() {
        std::filesystem::create_directories(content / "covers");
        writeFileAtomic(content / "covers" / "lighthouse.png", encodePng(solidPicture(400, 520, 30, 60, 200)));
        BackendServerSettings settings;
        settings.dataDirectory = backendData;
        settings.contentDirectory = content.path();
        settings.developerKey = kKey;
        backend = std::make_unique<BackendServer>(settings);
        // The port is known only once the server has started, and settings() builds the tool's
        // address from it. A failed start leaves 0 here and shows up later, when the tool cannot
        // load.
        port = backend->start().value_or(0);
    }

    // Logs in over HTTP as a fixed custom id and lets the backend create the account, so the tool
    // is given a player the backend knows. No reply at all gives an empty id.
    std::string testPlayer() const {
        httplib::Client client("127.0.0.1", port);
        const auto reply = client.Post("/Client/LoginWithCustomID",
                                       R"({"TitleId": "KAV1", "CustomId": "tester", "CreateAccount": true})",
                                       "application/json");
        return reply ? parseJson(reply->body).value_or(Json())["data"].value("PlayFabId", "") : "";
    }

    // Calling this sends the login request of testPlayer(), so the backend has to be running
    // already.
    TestToolSettings settings(std::string key = kKey) const {
        return {"http://127.0.0.1:" + std::to_string(port), std::move(key), testPlayer()};
    }

    // IsLoaded also turns true when the list could not be fetched, which the wrong-key test relies
    // on, so a return from here does not mean that stories are shown. The return type is void
    // because the ASSERT macros need it.
    void open(const TestToolSettings& toolSettings) {
        installStoryTestTool(runtime, toolSettings);
        runtime.scene().build();
        ASSERT_TRUE(driver.framesUntil([] { return TestStoriesManager::Instance && TestStoriesManager::Instance->IsLoaded; }));
        driver.frames(2);
    }

    // Dereferences the singleton, so call it only after open() has succeeded.
    TestStoriesManager& tool() const { return *TestStoriesManager::Instance; }
    // The tool keeps one folder per story id in here, with the cover's file inside.
    std::filesystem::path covers() const { return folder.path() / "persistent" / "coverImages"; }

    // The order of these members matters: backendData is initialised from content, and destruction
    // runs in reverse, so the backend is gone before the folder it serves from.
    TempFolder content;
    std::filesystem::path backendData = content.path() / "backend";
    std::unique_ptr<BackendServer> backend;
    int port = 0;
};

TEST_F(StoryTestToolTest, ListsEveryTestStoryWithItsCoverAndAButtonAChapter) {
    // Capture starts before open(), so the check at the end that the key was not logged covers the
    // loading too.
    LogCapture log;
    open(settings());
    ASSERT_TRUE(driver.visible(cell("STORY_B_LIGHTHOUSE")));
    ASSERT_TRUE(driver.visible(cell("STORY_C_BAKERY")));
    EXPECT_TRUE(fileExists(covers() / "STORY_B_LIGHTHOUSE" / "lighthouse.png"));
    ASSERT_NE(tool().coverOf("STORY_B_LIGHTHOUSE"), nullptr);
    // The name is that of the cover file without its extension.
    EXPECT_EQ(tool().coverOf("STORY_B_LIGHTHOUSE")->name, "lighthouse");
    // No cover to be had: the cell shows the story's title instead.
    EXPECT_EQ(tool().coverOf("STORY_C_BAKERY"), nullptr);
    EXPECT_EQ(driver.text(cell("STORY_C_BAKERY") + "/Cover/Title"), "Second Rise Bakery");
    EXPECT_FALSE(driver.visible(cell("STORY_B_LIGHTHOUSE") + "/Cover/Title"));

    ASSERT_EQ(driver.tap(cell("STORY_B_LIGHTHOUSE") + "/Cover"), TapResult::Tapped);
    driver.frames(1);
    ASSERT_TRUE(driver.visible("StoryTestTool/StoryPopup"));
    EXPECT_EQ(driver.text("StoryTestTool/StoryPopup/Card/Chapters/Chapter1/Label"), "Chapter 1");
    EXPECT_EQ(driver.text("StoryTestTool/StoryPopup/Card/Chapters/Chapter2/Label"), "Chapter 2");
    // The exact count shows that there is a button for each of the two chapters and nothing else
    // in the row.
    EXPECT_EQ(driver.find("StoryTestTool/StoryPopup/Card/Chapters")->children().size(), 2u);
    ASSERT_EQ(driver.tap("StoryTestTool/StoryPopup/Card/Chapters/Chapter2"), TapResult::Tapped);
    driver.frames(1);
    const std::string link = "http://127.0.0.1:" + std::to_string(port) + "/content/chapters/STORY_B_LIGHTHOUSE_2.zip";
    // The prefix is part of the line the tool logs, so this check depends on its exact spelling.
    EXPECT_TRUE(log.contains("fgfg " + link));
    EXPECT_NE(driver.text("StoryTestTool/StoryPopup/Card/Link").value_or("").find(link), std::string::npos);

    ASSERT_EQ(driver.tap("StoryTestTool/StoryPopup/Card/Close"), TapResult::Tapped);
    driver.frames(1);
    EXPECT_FALSE(driver.visible("StoryTestTool/StoryPopup"));
    // Closing has to empty the row as well as hide the popup; otherwise the buttons of one story
    // could still be there when the next one opens.
    EXPECT_TRUE(driver.find("StoryTestTool/StoryPopup/Card/Chapters")->children().empty());
    EXPECT_FALSE(log.contains(kKey));
}

// The pointer goes down and up at the same point, the centre of the cover, so comparing only those
// two positions would take this for a tap. What makes it a drag is the distance covered in
// between: 60 units out, then back to 20. The real tap at the end shows that the cover does
// respond, so the first check cannot pass merely because nothing is listening.
TEST_F(StoryTestToolTest, ADragThatEndsOverACoverOpensNoPopup) {
    open(settings());
    const Rect cover = driver.find(cell("STORY_B_LIGHTHOUSE") + "/Cover")->canvasRect();
    const Vec2 start{cover.x + cover.width / 2, cover.y + cover.height / 2};
    EventSystem& events = runtime.scene().events();
    events.pointerDown(start);
    events.pointerMove({start.x + 60, start.y + 5});
    events.pointerMove({start.x + 20, start.y + 5});
    events.pointerUp(start);
    driver.frames(2);
    EXPECT_FALSE(driver.visible("StoryTestTool/StoryPopup"));
    ASSERT_EQ(driver.tap(cell("STORY_B_LIGHTHOUSE") + "/Cover"), TapResult::Tapped);
    driver.frames(1);
    EXPECT_TRUE(driver.visible("StoryTestTool/StoryPopup"));
}

TEST_F(StoryTestToolTest, ACachedCoverIsKeptAndANewDownloadFirstEmptiesTheStorysFolder) {
    const std::filesystem::path lighthouse = covers() / "STORY_B_LIGHTHOUSE";
    const std::filesystem::path bakery = covers() / "STORY_C_BAKERY";
    std::filesystem::create_directories(lighthouse);
    std::filesystem::create_directories(bakery / "old");
    // These colour values differ from those of the picture the backend serves, so equal bytes
    // afterwards prove that the cached file was not downloaded again.
    const std::string cached = encodePng(solidPicture(400, 520, 200, 30, 30));
    writeFileAtomic(lighthouse / "lighthouse.png", cached);
    // The bakery's folder holds a file and a subfolder but no current cover, so the tool tries a
    // download. The backend has no such picture, and the folder must still end up empty, with both
    // old entries gone.
    writeFileAtomic(bakery / "older.png", "x");
    open(settings());
    EXPECT_EQ(readFile(lighthouse / "lighthouse.png"), cached);
    EXPECT_EQ(backend->callCount("GetAllStoriesForTest"), 1);
    EXPECT_TRUE(listFolder(bakery).empty()) << "the failed download leaves nothing behind";
}

TEST_F(StoryTestToolTest, AWrongKeyLeavesTheListHiddenAndSaysWhyWithoutTheKey) {
    LogCapture log;
    const std::string wrong = "W0RONGKEY0000000000000000000000000000000000000000Z";
    // The settings are filled in directly, without testToolSettings(), so nothing checks the key
    // beforehand and the refusal comes from the backend's reply.
    open(settings(wrong));
    EXPECT_FALSE(driver.visible("StoryTestTool/Scroll/Content/NewStories"));
    const std::string status = driver.text("StoryTestTool/Status").value_or("");
    EXPECT_NE(status.find("could not be fetched"), std::string::npos) << status;
    EXPECT_NE(status.find("developer key"), std::string::npos) << status;
    EXPECT_EQ(status.find(wrong), std::string::npos);
    EXPECT_FALSE(log.contains(wrong));
    EXPECT_FALSE(log.contains(kKey));
}

// A server that answers with the stories it is given, for replies the stand-in never sends.
struct CraftedReplyTest : ShellFixture, ::testing::Test {
    CraftedReplyTest() {
        server = std::make_unique<LoopbackServer>([this](httplib::Server& http) {
            // The game's client outlives this server: a kept-alive connection would hold its stop.
            http.set_keep_alive_max_count(1);
            // The handler reads data when a request arrives, not when it is registered, which lets
            // openWith() set it after the server is up. The text is spliced in unquoted, so it
            // must itself be a JSON value.
            http.Post("/Server/ExecuteCloudScript", [this](const httplib::Request&, httplib::Response& response) {
                response.set_content(R"({"code":200,"status":"OK","data":{"FunctionResult":{"Data":)" + data + "}}}",
                                     "application/json");
            });
            http.Get("/cover.png", [](const httplib::Request&, httplib::Response& response) {
                response.set_content(encodePng(solidPicture(20, 20, 1, 2, 3)), "image/png");
            });
        });
    }

    // Answers with `stories` as the reply's "Data" and opens the tool on it.
    void openWith(std::string stories) {
        data = std::move(stories);
        // This server does not look at the player id, so a fixed one of the right form will do and
        // no login is needed.
        installStoryTestTool(runtime, {server->url(), kKey, "0123456789ABCDEF"});
        runtime.scene().build();
        ASSERT_TRUE(driver.framesUntil([] { return TestStoriesManager::Instance && TestStoriesManager::Instance->IsLoaded; }));
    }

    std::string data;  // set before the tool asks
    // Declared after data so that it is destroyed first, since its handler reads data.
    std::unique_ptr<LoopbackServer> server;
};

TEST_F(CraftedReplyTest, HostileStoryIdsAndCoverNamesAreRefusedBeforeAnyDeleteOrWrite) {
    LogCapture log;
    const std::filesystem::path victim = folder.path() / "persistent" / "keep.txt";
    // The folder has to exist for coverImages/.. to resolve to the persistent folder on disk;
    // otherwise the refused paths might miss the file for that reason alone.
    std::filesystem::create_directories(victim.parent_path() / "coverImages");
    writeFileAtomic(victim, "mine");
    // Both refused entries aim at keep.txt. The id ".." would make the persistent folder itself
    // the story's folder, to be emptied before a download, and "../../keep.txt" climbs from
    // coverImages/STORY_OK to the same file. The third entry has no storyId, so its key in the map
    // has to serve as the id, and it must load although its neighbours are refused.
    openWith(R"({"..": {"storyId": "..", "coverName": "keep.txt", "coverUrl": ")" + server->url("/cover.png") +
             R"("}, "STORY_OK": {"storyId": "STORY_OK", "coverName": "../../keep.txt", "coverUrl": ")" +
             server->url("/cover.png") + R"("}, "STORY_FINE": {"coverName": "fine.png", "coverUrl": ")" +
             server->url("/cover.png") + R"(", "chapters": [{"downloadLink": "a"}, "not a chapter"]}})");
    EXPECT_EQ(readFile(victim), "mine");
    EXPECT_TRUE(log.contains("refused a test story whose id or cover name is no plain file name"));
    EXPECT_FALSE(fileExists(folder.path() / "keep.txt"));
    EXPECT_TRUE(fileExists(folder.path() / "persistent" / "coverImages" / "STORY_FINE" / "fine.png"));
    // The list holds an object and a string; the string is dropped without costing the story its
    // one valid chapter.
    EXPECT_EQ(TestStoriesManager::Instance->allStories.at("STORY_FINE").chapters.size(), 1u);
}

// An empty object counts as a successful answer with nothing in it, unlike the empty array that
// readTestStories() rejects.
TEST_F(CraftedReplyTest, AnEmptyListKeepsTheContainerHiddenAndTheToolLoaded) {
    openWith("{}");
    EXPECT_FALSE(driver.visible("StoryTestTool/Scroll/Content/NewStories"));
    EXPECT_EQ(driver.text("StoryTestTool/Status"), "The backend has no test stories.");
}

TEST(TestToolSettingsTest, RefusesToRunWithoutAWellFormedKeyAndPlayerAndNeverRepeatsThem) {
    const std::string key(50, 'A');
    const std::string player = "0123456789ABCDEF";
    // An absent key and an empty one are separate cases with the same message, which names the
    // variable to set.
    struct Case {
        std::optional<std::string> key;
        std::optional<std::string> player;
        const char* problem;
    };
    // Each row spoils one value and keeps the other valid, so the message can only be about that
    // one. Three keys cover length and alphabet: 49 characters is one short, while 49 plus "a" or
    // a line break has the right length but a wrong last character. The last player id is one
    // digit too long, at 17.
    const Case cases[] = {
        {std::nullopt, player, "KAV_DEVELOPER_KEY"},
        {"", player, "KAV_DEVELOPER_KEY"},
        {std::string(49, 'A'), player, "50 upper-case letters and digits"},
        {std::string(49, 'A') + "a", player, "50 upper-case letters and digits"},
        {std::string(49, 'A') + "\n", player, "50 upper-case letters and digits"},
        {key, std::nullopt, "KAV_TEST_PLAYER_ID"},
        {key, "0123456789abcdef", "16 upper-case hexadecimal digits"},
        {key, "0123456789ABCDEF0", "16 upper-case hexadecimal digits"},
    };
    for (const Case& c : cases) {
        const auto settings = testToolSettings("http://127.0.0.1:1", c.key, c.player);
        ASSERT_FALSE(settings) << c.problem;
        EXPECT_NE(settings.error().find(c.problem), std::string::npos) << settings.error();
        // An empty key is left out because searching for an empty string finds it at position 0 in
        // any text, so the check would fail for no reason.
        if (c.key && !c.key->empty()) {
            EXPECT_EQ(settings.error().find(*c.key), std::string::npos);
        }
    }
    const auto settings = testToolSettings("http://h", key, player);
    ASSERT_TRUE(settings);
    const HttpRequest request = testStoriesRequest(*settings);
    EXPECT_EQ(request.url, "http://h/Server/ExecuteCloudScript");
    EXPECT_NE(std::ranges::find(request.headers, std::pair<std::string, std::string>{"X-SecretKey", key}),
              request.headers.end());
    // Comparing the whole body also shows that the key travels in the header alone.
    EXPECT_EQ(parseJson(request.body).value_or(Json()),
              (Json{{"PlayFabId", player}, {"FunctionName", "GetAllStoriesForTest"}, {"RevisionSelection", "Latest"}}));
}

TEST(TestStoriesReplyTest, SaysWhatIsWrongWithAReplyThatHoldsNoStories) {
    struct Case {
        const char* body;
        const char* problem;
    };
    // The rows go from the outside of the reply inwards: text cut off in the middle, an error code
    // from the backend, a script error inside a reply with code 200, and a result whose Data is an
    // array where an object is needed.
    const Case cases[] = {
        {R"({"code":200,"data":{"FunctionResult":)", "not JSON"},
        {R"({"code":401,"errorMessage":"the developer key is missing or wrong"})", "the backend refused: the developer"},
        {R"({"code":200,"data":{"Error":{"Message":"boom"}}})", "the script failed: boom"},
        {R"({"code":200,"data":{"FunctionResult":{"Data":[]}}})", "holds no stories"},
    };
    for (const Case& c : cases) {
        const auto read = readTestStories(c.body);
        ASSERT_FALSE(read) << c.body;
        EXPECT_NE(read.error().find(c.problem), std::string::npos) << read.error();
    }
}

}  // namespace
}  // namespace kav::test
