/*
 * Downloads story covers from a small local server into the game's cover folders and checks the
 * files, the sprites cut from them and the number of requests made. story() ties a cover name to
 * the server's address, a download routine is run to its end, and the result is read from the two
 * cover maps and, through cover(), from disk. The shared request counter tells a download from a
 * load out of the cache.
 */
#include <gtest/gtest.h>

#include <atomic>

#include "content/tool/PictureEncoding.h"
#include "core/GameFixture.h"
#include "platform/data/Files.h"
#include "support/Loopback.h"
#include "support/TestPictures.h"

namespace kav::test {
namespace {

namespace fs = std::filesystem;

// Covers served over loopback into the game's cover caches.
struct StoryCoversTest : GameFixture, ::testing::Test {
    StoryCoversTest() {
        startGame();
        // The home set-up fetched the player's covers; each test starts from an empty cache.
        game().storyAvailableCovers.clear();
        game().storyFeaturedCovers.clear();
    }

    StoryState story(const std::string& id, const std::string& coverName) {
        StoryState state;
        state.storyId = id;
        state.coverName = coverName;
        state.coverUrl = pictures.url("/" + coverName);
        return state;
    }
    fs::path cover(const char* cache, const std::string& story, const std::string& name) {
        return game().ppath / cache / story / name;
    }

    // Atomic because the handler counts on the server's own threads while the test reads; declared
    // ahead of the server, so it exists before the first request and outlives the last.
    std::atomic<int> requests = 0;
    LoopbackServer pictures{[this](httplib::Server& server) {
        server.set_keep_alive_max_count(1);
        // The captured kind picks the reply: a 1200 by 1100 picture, a 400 by 520 one, or bytes
        // that are no picture although they are sent as image/png.
        server.Get(R"(/(wide|narrow|broken)\.png)",
                   [this](const httplib::Request& request, httplib::Response& response) {
                       ++requests;
                       const std::string kind = request.matches[1].str();
                       const std::string bytes = kind == "broken" ? std::string("not a picture")
                                                 : kind == "wide" ? encodePng(solidPicture(1200, 1100, 200, 30, 30))
                                                                  : encodePng(solidPicture(400, 520, 30, 200, 30));
                       response.set_content(bytes, "image/png");
                   });
    }};
};

TEST_F(StoryCoversTest, ACoverIsCachedLoadedAndCutByItsWidth) {
    ASSERT_TRUE(runToEnd(game().downloadSingleAvailableCoverStory(story("STORY_W", "wide.png"))));
    ASSERT_TRUE(runToEnd(game().downloadSingleAvailableCoverStory(story("STORY_N", "narrow.png"))));
    ASSERT_TRUE(game().storyAvailableCovers.contains("STORY_W"));
    const Sprite& wide = game().storyAvailableCovers.at("STORY_W").sprite;
    EXPECT_EQ(wide.pixels.width, 741);
    EXPECT_EQ(wide.pixels.height, 1017);
    // 1100 - 7 - 1017 is 76: seven rows lie above the cut and 76 below it.
    EXPECT_EQ(wide.pixels.y, 1100 - 7 - 1017) << "measured from the bottom-left corner";
    const Sprite& narrow = game().storyAvailableCovers.at("STORY_N").sprite;
    EXPECT_EQ(narrow.pixels.x, 4);
    EXPECT_EQ(narrow.pixels.width, 369);
    EXPECT_EQ(narrow.name, "narrow");
    EXPECT_TRUE(fs::exists(cover("coverImages", "STORY_W", "wide.png")));

    // Cached: no second download.
    const int before = requests;
    // Emptying the map leaves the file on disk, which the next run has to load without asking the
    // server.
    game().storyAvailableCovers.clear();
    ASSERT_TRUE(runToEnd(game().downloadSingleAvailableCoverStory(story("STORY_W", "wide.png"))));
    EXPECT_EQ(requests, before);
    EXPECT_TRUE(game().storyAvailableCovers.contains("STORY_W"));
}

TEST_F(StoryCoversTest, ANewCoverNameReplacesTheOldFileAndABrokenOneIsDropped) {
    ASSERT_TRUE(runToEnd(game().downloadSingleAvailableCoverStory(story("STORY_A", "narrow.png"))));
    // The same story under another cover name: the old file goes, and the new bytes do not decode,
    // so neither file is left.
    ASSERT_TRUE(runToEnd(game().downloadSingleAvailableCoverStory(story("STORY_A", "broken.png"))));
    EXPECT_FALSE(fs::exists(cover("coverImages", "STORY_A", "narrow.png")));
    EXPECT_FALSE(fs::exists(cover("coverImages", "STORY_A", "broken.png"))) << "a cover that does not decode goes";
    EXPECT_EQ(game().storyAvailableCovers.at("STORY_A").sprite.name, "narrow") << "the placeholder stays as it was";
}

TEST_F(StoryCoversTest, HostileNamesAreRefusedAndEmptyNamesSkipped) {
    // A story id of ".." would turn coverImages/.. into the game's own folder, so this file shows
    // whether clearing an old cover reaches outside the cache.
    ASSERT_TRUE(writeFileAtomic(game().ppath / "keep.txt", "mine"));
    for (const auto& [id, name] : {std::pair<std::string, std::string>{"..", "narrow.png"},
                                   {"STORY_X", ".."},
                                   {"STORY_X", "a/b"},
                                   {"", "narrow.png"},
                                   {"STORY_X", ""}})
        ASSERT_TRUE(runToEnd(game().downloadSingleAvailableCoverStory(story(id, name))));
    EXPECT_EQ(requests, 0);
    EXPECT_EQ(readFile(game().ppath / "keep.txt").value_or(""), "mine");
    EXPECT_TRUE(game().storyAvailableCovers.empty());
}

TEST_F(StoryCoversTest, FeaturedPicturesComeFirstAndOnlyForKnownStories) {
    PlayerBean& player = game().currentPlayer;
    // Only STORY_F is in the player's states, so the second featured entry belongs to a story the
    // game does not know.
    player.storiesState = StoryStates{{"STORY_F", story("STORY_F", "narrow.png")}};
    player.storiesFeaturedCover = {{"wide.png", pictures.url("/wide.png"), "STORY_F"},
                                   {"wide.png", pictures.url("/wide.png"), "STORY_UNKNOWN"}};
    game().newStories = {story("STORY_F", "narrow.png"), story("STORY_1", "narrow.png"),
                         story("STORY_2", "narrow.png"), story("STORY_3", "narrow.png"),
                         story("STORY_4", "narrow.png"), story("STORY_5", "narrow.png")};
    ASSERT_TRUE(runToEnd(game().downloadAllAvailableCoverFeaturedStories()));
    EXPECT_TRUE(game().storyFeaturedCovers.contains("STORY_F"));
    // The same 1200 wide picture is cut to 741 as an available cover, so featured covers have a
    // cut of their own.
    EXPECT_EQ(game().storyFeaturedCovers.at("STORY_F").sprite.pixels.width, 1016);
    EXPECT_TRUE(game().storyAvailableCovers.contains("STORY_F"));
    EXPECT_FALSE(game().storyFeaturedCovers.contains("STORY_UNKNOWN"));

    ASSERT_TRUE(runToEnd(game().downloadAllAvailableCoverStories()));
    ASSERT_TRUE(driver.framesUntil([this] { return game().storyAvailableCovers.size() == 4; }));
    // Ten more frames give a surplus cover time to arrive, so the count is checked once settled
    // and not as it passes four.
    driver.frames(10);
    EXPECT_EQ(game().storyAvailableCovers.size(), 4u) << "STORY_F by the featured pass, then the first four others";
    EXPECT_FALSE(game().storyAvailableCovers.contains("STORY_4"));
}

}  // namespace
}  // namespace kav::test
