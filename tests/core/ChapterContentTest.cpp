/*
 * Drives the game's chapter download, unpacking and expiry from end to end against a local server.
 * A test writes zips into the served folder, the server hands them out, and the game downloads and
 * unpacks them below its ppath. The results are read in two places: the files left on disk and the
 * CHAPTERS_LAST_OPEN preference, a comma-separated list of folder:time entries. The last test
 * needs no archive; it steps the progress routine frame by frame.
 */
#include <gtest/gtest.h>

#include "core/GameFixture.h"
#include "core/utility/PreferenceKeys.h"
#include "core/utility/UtilityValues.h"
#include "platform/data/Files.h"
#include "platform/data/ZipWrite.h"
#include "platform/ui/Image.h"
#include "support/Loopback.h"

namespace kav::test {
namespace {

namespace fs = std::filesystem;

// Chapter archives served over loopback, downloaded and unpacked into the game's data folder.
struct ChapterContentTest : GameFixture, ::testing::Test {
    // The server member is already built when this body runs. Its handler looks at served only
    // when a request comes in, so the folder must be set before the first fetch.
    ChapterContentTest() {
        startGame();
        served = folder / "served";
        makeFolders(served);
    }

    // A failed ASSERT returns from this helper only; the test that called it goes on.
    void serve(const std::string& name, const std::vector<ZipEntry>& entries) {
        ASSERT_TRUE(writeZip(served / name, entries));
    }
    // Download comes first because unpacking works on the archive it leaves behind. A true from
    // runToEnd means that the routine ended, not that it succeeded: the refused archive and the
    // 404 pass through here as well.
    void fetchAndUnpack(const std::string& folderName, const std::string& archive) {
        ASSERT_TRUE(runToEnd(game().DownloadStoryFile(archive, content.url("/" + archive), folderName)));
        ASSERT_TRUE(runToEnd(game().decompressChapter(archive, folderName, false)));
    }
    std::string openTimes() { return runtime.preferences().getString(Utility::CHAPTERS_LAST_OPEN); }

    // Declared before the server so that it is destroyed after it, since the handler reads this
    // path.
    fs::path served;
    LoopbackServer content{[this](httplib::Server& server) {
        // The server goes before the game's client: no connection may stay open to hold it.
        server.set_keep_alive_max_count(1);
        // The capture takes all that follows the first slash, so "/ok.zip" looks up "ok.zip" in
        // served. A name that was never served becomes a 404.
        server.Get(R"(/(.+))", [this](const httplib::Request& request, httplib::Response& response) {
            const auto bytes = readFile(served / request.matches[1].str());
            if (!bytes) {
                response.status = 404;
                return;
            }
            response.set_content(*bytes, "application/zip");
        });
    }};
};

TEST_F(ChapterContentTest, AChapterIsDownloadedUnpackedAndItsOpenTimeRecorded) {
    serve("STORY_B_LIGHTHOUSE_1.zip", {{"source.json", "{}"}, {"bg/", ""}, {"bg/harbour.jpg", "jpeg bytes"}});
    // Leftovers of an earlier chapter, one folder and one archive, which the new download has to
    // clear away.
    makeFolders(game().ppath / "STORY_B_1" / "old_chapter");
    ASSERT_TRUE(writeFileAtomic(game().ppath / "STORY_B_1" / "old.zip", "old"));

    fetchAndUnpack("STORY_B_1", "STORY_B_LIGHTHOUSE_1.zip");
    const fs::path chapter = game().ppath / "STORY_B_1" / "STORY_B_LIGHTHOUSE_1";
    EXPECT_EQ(readFile(chapter / "source.json").value_or(""), "{}");
    EXPECT_EQ(readFile(chapter / "bg" / "harbour.jpg").value_or(""), "jpeg bytes");
    EXPECT_EQ(listFolder(game().ppath / "STORY_B_1"), std::vector<std::string>{"STORY_B_LIGHTHOUSE_1"})
        << "the older chapter and both archives are gone";
    EXPECT_TRUE(openTimes().starts_with("STORY_B_1:"));
}

TEST_F(ChapterContentTest, AHostileArchiveOrAFailedDownloadLeavesNothingAndRecordsNoTime) {
    // The first entry is well formed, so a missing "evil" folder shows that one bad name rejects
    // the whole archive and not just its own entry.
    serve("evil.zip", {{"source.json", "{}"}, {.name = "../escaped.txt", .bytes = "x", .rawName = true}});
    fetchAndUnpack("STORY_E_1", "evil.zip");
    EXPECT_FALSE(fs::exists(game().ppath / "STORY_E_1" / "evil"));
    // From STORY_E_1/evil the name "../escaped.txt" leads to STORY_E_1; the next line looks one
    // level higher.
    EXPECT_FALSE(fs::exists(game().ppath / "STORY_E_1" / "escaped.txt"));
    EXPECT_FALSE(fs::exists(game().ppath / "escaped.txt"));

    fetchAndUnpack("STORY_M_1", "missing.zip");
    EXPECT_EQ(listFolder(game().ppath / "STORY_M_1"), std::vector<std::string>{}) << "a 404 writes nothing";
    EXPECT_EQ(openTimes(), "") << "no time for a chapter that is not there";
}

TEST_F(ChapterContentTest, HostileNamesAreRefusedBeforeAnyDeleteOrWrite) {
    ASSERT_TRUE(writeFileAtomic(game().ppath / "keep.txt", "mine"));
    serve("ok.zip", {{"source.json", "{}"}});
    // Joined to a path, these names would mean the parent, the folder itself, a deeper level and
    // again the folder itself. Each one is tried as the target folder, as the archive to save and
    // as the archive to unpack.
    for (const char* name : {"..", ".", "a/b", ""}) {
        ASSERT_TRUE(runToEnd(game().DownloadStoryFile("ok.zip", content.url("/ok.zip"), name)));
        ASSERT_TRUE(runToEnd(game().DownloadStoryFile(name, content.url("/ok.zip"), "STORY_S_1")));
        ASSERT_TRUE(runToEnd(game().decompressChapter(name, "STORY_S_1", false)));
    }
    // This file lies directly in ppath, so a delete that resolved to ppath itself would have taken
    // it.
    EXPECT_EQ(readFile(game().ppath / "keep.txt").value_or(""), "mine");
    EXPECT_FALSE(fs::exists(game().ppath / "STORY_S_1"));
    EXPECT_EQ(openTimes(), "");
}

TEST_F(ChapterContentTest, OldFoldersExpireAndTheDeleteAllFormKeepsLooseFiles) {
    const auto now = static_cast<std::int64_t>(
        std::chrono::duration_cast<std::chrono::milliseconds>(wallClock->utcNow().time_since_epoch()).count());
    for (const char* name : {"OLD_1", "EDGE_1", "ODD_1"}) makeFolders(game().ppath / name);
    // OLD_1 is one millisecond past the time-out and goes, while EDGE_1 is exactly at it and
    // stays, so the limit itself does not count as expired.
    runtime.preferences().setString(Utility::CHAPTERS_LAST_OPEN,
                                    "OLD_1:" + std::to_string(now - Utility::DELETE_CONTENT_TIMEOUT - 1) +
                                        ",EDGE_1:" + std::to_string(now - Utility::DELETE_CONTENT_TIMEOUT) +
                                        ",ODD_1:yesterday,../x:0");
    game().deleteOldChapterFolders(false);
    EXPECT_FALSE(fs::exists(game().ppath / "OLD_1"));
    EXPECT_TRUE(fs::exists(game().ppath / "EDGE_1"));
    EXPECT_TRUE(fs::exists(game().ppath / "ODD_1")) << "a time that is no number deletes nothing";
    EXPECT_EQ(openTimes().find("OLD_1"), std::string::npos);
    EXPECT_NE(openTimes().find("ODD_1:yesterday"), std::string::npos);

    // This replaces the whole list, dropping ODD_1's entry too. EDGE_1 is now one millisecond too
    // old, so its expiry leaves no entry.
    runtime.preferences().setString(Utility::CHAPTERS_LAST_OPEN,
                                    "EDGE_1:" + std::to_string(now - Utility::DELETE_CONTENT_TIMEOUT - 1));
    game().deleteOldChapterFolders(false);
    EXPECT_FALSE(runtime.preferences().has(Utility::CHAPTERS_LAST_OPEN)) << "no entries left: no key";

    ASSERT_TRUE(writeFileAtomic(game().ppath / "loose.txt", "stays"));
    // ODD_1 still exists but has no entry any more, so this form must work from the folders on
    // disk and not from the recorded times.
    game().deleteOldChapterFolders(true);
    EXPECT_EQ(listFolder(game().ppath), std::vector<std::string>{"loose.txt"});
}

TEST_F(ChapterContentTest, ADownloadWithoutProgressOpensTheNetworkPopupAfterTheStallSteps) {
    Utility::TIMEOUT_DOWNLOAD = 0.01f;  // ten steps of 0.001
    auto progress = std::make_shared<ChapterContent::Progress>();
    game().dwnldDone = false;
    game().startRoutine(game().showProgress(progress, 0, -1, -1));
    // Five frames stay below the ten steps. After the progress changes, eight more would make
    // thirteen in all, so the popup stays away only if the count restarted; the last five bring
    // the new count to thirteen and open it.
    driver.frames(5);
    EXPECT_FALSE(driver.visible("Game/ErrorPopup"));
    progress->value = 0.5f;
    driver.frames(8);
    EXPECT_FALSE(driver.visible("Game/ErrorPopup")) << "bytes arrived: the count starts again";
    EXPECT_FLOAT_EQ(game().loadingBarImage->fillAmount, 0.5f);
    driver.frames(5);
    EXPECT_TRUE(driver.visible("Game/ErrorPopup"));
    EXPECT_EQ(driver.text("Game/ErrorPopup/Card/Message/Text").value_or(""), "NO NETWORK CONNECTION DETECTED");
    game().dwnldDone = true;
}

}  // namespace
}  // namespace kav::test
