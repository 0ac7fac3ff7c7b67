/*
 * Fetches files and a player's links over HTTP from a server whose content folder sits inside the
 * test's temporary folder. The constructor lays out the files and settings before SetUp starts the
 * server. One test reads an archive and tries paths that must give 404; the other checks that
 * links in getPlayer are whole addresses under /content/.
 */
#include "backend/BackendFixture.h"
#include "platform/data/Files.h"

namespace kav::test {
namespace {

struct BackendContentTest : BackendFixture {
    BackendContentTest() {
        settings.contentDirectory = folder.path() / "content";
        makeFolders(folder.path() / "content" / "chapters");
        writeFileAtomic(folder.path() / "content" / "chapters" / "STORY_B_LIGHTHOUSE_1.zip", "zip bytes");
        // Lies one level above the content folder, so the climbing paths below name a file that
        // exists and their 404 can't come from a missing file.
        writeFileAtomic(folder.path() / "secret.txt", "not content");
    }
    httplib::Result get(const std::string& path) const {
        httplib::Client client("127.0.0.1", port);
        return client.Get(path);
    }
};

TEST_F(BackendContentTest, ContentIsServedAndNothingOutsideIt) {
    const auto archive = get("/content/chapters/STORY_B_LIGHTHOUSE_1.zip");
    ASSERT_TRUE(archive);
    EXPECT_EQ(archive->status, 200);
    EXPECT_EQ(archive->body, "zip bytes");
    EXPECT_EQ(archive->get_header_value("Content-Type"), "application/zip");
    for (const char* path : {"/content/../secret.txt", "/content/chapters/../../secret.txt", "/content/chapters/",
                             "/content/chapters/missing.zip", "/content/%2e%2e/secret.txt"}) {
        const auto refused = get(path);
        // A lost connection stops the test here, before the status is read through an empty
        // result.
        ASSERT_TRUE(refused) << path;
        EXPECT_EQ(refused->status, 404) << path;
    }
}

TEST_F(BackendContentTest, PlayerResultsCarryWholeContentAddresses) {
    const std::string ticket = ticketFor("content-player");
    // The new variable already hides the fixture's method in its own initializer, hence this->.
    const Json result = this->result(ticket, "getPlayer");
    const std::string base = "http://127.0.0.1:" + std::to_string(port) + "/content/";
    EXPECT_TRUE(result["storyOnBoardingLink"].get<std::string>().starts_with(base));
    const Json& story = result["storiesState"]["STORY_B_LIGHTHOUSE"];
    EXPECT_EQ(story["chapterData"]["downloadLink"], base + "chapters/STORY_B_LIGHTHOUSE_1.zip");
    EXPECT_TRUE(story["coverUrl"].get<std::string>().starts_with(base + "covers/"));
    for (const Json& cover : result["storiesFeaturedCover"])
        EXPECT_TRUE(cover["coverUrl"].get<std::string>().starts_with(base + "featured/"));
}

}  // namespace
}  // namespace kav::test
