/*
 * Runs the demo catalogue through the game's own routines after a normal start. One test
 * downloads, unpacks and parses the current chapter of each listed story; the other loads the
 * featured pictures and looks them up by story id.
 */
#include <gtest/gtest.h>

#include "core/GameFixture.h"
#include "platform/data/Files.h"
#include "story/data/ChapterDocumentReader.h"

namespace kav::test {
namespace {

// The demo stories as a player gets them: the backend lists them, serves their covers and archives, and the game
// caches, downloads and unpacks them.
struct DemoContentTest : GameFixture, ::testing::Test {};

TEST_F(DemoContentTest, EveryChapterOfTheCatalogueDownloadsUnpacksAndReads) {
    startGame();
    ASSERT_TRUE(homeShown);
    const auto& stories = *game().currentPlayer.storiesState;
    ASSERT_EQ(stories.size(), 2u);
    for (const auto& [id, story] : stories) {
        // The folder joins the story id and the chapter number, so chapter 1 of STORY_A would go
        // to STORY_A_1.
        const std::string folderName = id + "_" + std::to_string(story.chapterId);
        const std::string archive = story.chapterData.fileName + ".zip";
        ASSERT_TRUE(runToEnd(game().DownloadStoryFile(archive, story.chapterData.downloadLink, folderName)));
        ASSERT_TRUE(runToEnd(game().decompressChapter(archive, folderName, false)));
        // Unpacking makes a folder named after the archive without ".zip", and source.json lies at
        // its top.
        const auto document =
            readChapterDocumentFile(game().ppath / folderName / story.chapterData.fileName / "source.json");
        // Has to be an ASSERT, as the next line dereferences the document.
        ASSERT_TRUE(document) << id << ": " << document.error();
        EXPECT_FALSE(document->storyNodes.empty()) << id;
    }
}

TEST_F(DemoContentTest, TheFeaturedPicturesAndTheirStoriesCoversLoad) {
    startGame();
    ASSERT_TRUE(homeShown);
    ASSERT_TRUE(runToEnd(game().downloadAllAvailableCoverFeaturedStories()));
    // With an empty list the loop below would pass without checking a thing.
    ASSERT_FALSE(game().currentPlayer.storiesFeaturedCover.empty());
    for (const CoverFeaturedStoryInfo& featured : game().currentPlayer.storiesFeaturedCover) {
        EXPECT_TRUE(game().storyFeaturedCovers.contains(featured.storyId)) << featured.storyId;
        EXPECT_TRUE(game().storyAvailableCovers.contains(featured.storyId)) << featured.storyId;
    }
}

}  // namespace
}  // namespace kav::test
