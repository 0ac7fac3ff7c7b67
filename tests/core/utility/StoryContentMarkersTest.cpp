/*
 * Follows stories through the markers kept in preferences: finished, new content and already met.
 * The markers are JSON maps from story id to 1, and the functions compare them with the player's
 * story states, store the result and return the map. A finished story moves to new content once
 * its next chapter exists, and opening a story clears that mark. Tests therefore change the state
 * first, call the function, then check both the returned map and the stored text.
 */
#include "core/utility/StoryContentMarkers.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/utility/PreferenceKeys.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace kav::Utility {
namespace {

class StoryContentMarkers : public ::testing::Test {
protected:
    // Creates the state map on first use. A known id is changed in place, so a second call can
    // raise its chapter count.
    void setStory(const std::string& id, int chapterId, int chapterCount) {
        if (!player.storiesState) player.storiesState.emplace();
        StoryState& state = (*player.storiesState)[id];
        state.chapterId = chapterId;
        state.chapterCount = chapterCount;
    }
    // The fallback text tells a missing key from one that holds "{}".
    std::string stored(const char* key) const { return preferences.getString(key, "<absent>"); }

    // Must stay above preferences: members are built in order of declaration, and the path comes
    // from the folder.
    test::TempFolder folder;
    Preferences preferences{folder / "prefs.json"};
    PlayerBean player;
};

TEST_F(StoryContentMarkers, AStoryIsFinishedWhenItsNextChapterIsNotPublished) {
    struct Case {
        const char* name;
        std::optional<std::pair<int, int>> state;  // chapterId, chapterCount
        bool finished;
    };
    // chapterId is the chapter to play next, so 6 of 5 is finished while 5 of 5 still has one to
    // play.
    const Case cases[] = {
        {"next chapter past the last", std::pair{6, 5}, true},
        {"at the last chapter", std::pair{5, 5}, false},
        {"in the middle", std::pair{2, 5}, false},
        {"no state for the story", std::nullopt, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The rows share one fixture, so marks and states of the previous row have to go first.
        preferences.deleteAll();
        player.storiesState.reset();
        if (c.state) setStory("s1", c.state->first, c.state->second);
        const Counts finished = updateFinishedStories(preferences, player, "s1");
        EXPECT_EQ(finished.contains("s1"), c.finished);
        EXPECT_EQ(stored(FINISHED_CONTENT_STORIES), c.finished ? R"({"s1":1})" : "<absent>");
    }
}

TEST_F(StoryContentMarkers, NewChaptersMoveAFinishedStoryToNewContent) {
    setStory("s1", 6, 5);
    setStory("s2", 3, 2);
    updateFinishedStories(preferences, player, "s1");
    updateFinishedStories(preferences, player, "s2");
    EXPECT_EQ(checkNewStoriesContent(preferences, player), Counts{});

    // Chapter 6 now exists, so s1 has something to play again and moves over; s2 is still at 3 of
    // 2 and stays finished.
    setStory("s1", 6, 6);
    EXPECT_EQ(checkNewStoriesContent(preferences, player), (Counts{{"s1", 1}}));
    EXPECT_EQ(stored(FINISHED_CONTENT_STORIES), R"({"s2":1})");
    EXPECT_EQ(stored(NEW_CONTENT_STORIES), R"({"s1":1})");

    EXPECT_EQ(removeNewContentBadge(preferences, "s1"), Counts{});
    EXPECT_EQ(stored(NEW_CONTENT_STORIES), "{}");
}

TEST_F(StoryContentMarkers, NothingMovesWithoutFinishedStoriesOrStoryStates) {
    // An older mark must come through both calls untouched.
    preferences.setString(NEW_CONTENT_STORIES, R"({"old":1})");
    setStory("s1", 1, 5);
    EXPECT_EQ(checkNewStoriesContent(preferences, player), (Counts{{"old", 1}}));
    EXPECT_FALSE(preferences.has(FINISHED_CONTENT_STORIES));

    preferences.setString(FINISHED_CONTENT_STORIES, R"({"s1":1})");
    // Without story states there is no chapter count to compare, so the finished mark has to stay.
    player.storiesState.reset();
    EXPECT_EQ(checkNewStoriesContent(preferences, player), (Counts{{"old", 1}}));
    EXPECT_EQ(stored(FINISHED_CONTENT_STORIES), R"({"s1":1})");
}

// A story is new the first time the device meets it not started; opening it takes the mark away for good.
TEST_F(StoryContentMarkers, StoriesMetForTheFirstTimeNotStartedAreNew) {
    // Only "fresh" counts as not started: "begun" is at chapter 2 and "paid" has its first chapter
    // unlocked.
    setStory("fresh", 1, 3);
    setStory("begun", 2, 3);
    setStory("paid", 1, 3);
    (*player.storiesState)["paid"].chapterUnlocked = true;
    EXPECT_EQ(markNewStories(preferences, player), (Counts{{"fresh", 1}}));
    EXPECT_EQ(removeNewContentBadge(preferences, "fresh"), Counts{});
    // "fresh" is still at chapter 1; it is its entry under MET_STORIES that keeps the mark from
    // returning.
    EXPECT_EQ(markNewStories(preferences, player), Counts{}) << "a story met before stays as the player left it";
    setStory("added", 1, 1);
    EXPECT_EQ(markNewStories(preferences, player), (Counts{{"added", 1}})) << "a story the catalogue gained later";
    // Stories are recorded as met whether or not they were marked as new.
    EXPECT_EQ(stored(MET_STORIES), R"({"added":1,"begun":1,"fresh":1,"paid":1})");
}

TEST_F(StoryContentMarkers, RemovingAnAbsentBadgeStillStoresTheMap) {
    EXPECT_EQ(removeNewContentBadge(preferences, "nowhere"), Counts{});
    EXPECT_EQ(stored(NEW_CONTENT_STORIES), "{}");
}

TEST_F(StoryContentMarkers, DamagedMarkersReadAsEmptyAndAreReplaced) {
    test::LogCapture log;
    preferences.setString(FINISHED_CONTENT_STORIES, R"({"s1":"yes")");
    setStory("s2", 4, 3);
    // The update starts from an empty map, so the unreadable mark for s1 is gone and just s2 is
    // stored.
    EXPECT_EQ(updateFinishedStories(preferences, player, "s2"), (Counts{{"s2", 1}}));
    EXPECT_EQ(stored(FINISHED_CONTENT_STORIES), R"({"s2":1})");
    EXPECT_TRUE(log.contains("\"FINISHED_CONTENT_STORIES\" is damaged"));
}

}  // namespace
}  // namespace kav::Utility
