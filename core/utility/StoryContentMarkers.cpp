/*
 * Tracks which stories are finished, met or marked as having new content, using three maps in the
 * preferences. Each function reads its maps, changes them in memory, stores them and returns one
 * for the caller to show. A story's mark moves from finished to new content when its chapter count
 * catches up with the player's next chapter.
 */
#include "core/utility/StoryContentMarkers.h"

#include <string>

#include "core/utility/PreferenceKeys.h"

namespace kav::Utility {
namespace {

Counts readMarks(const Preferences& preferences, const char* key) {
    return readStoredJson<Counts>(preferences, key, countsFrom);
}

void storeMarks(Preferences& preferences, const char* key, const Counts& marks) {
    storeJson(preferences, key, Json(marks));
}

}  // namespace

Counts updateFinishedStories(Preferences& preferences, const PlayerBean& player, std::string_view storyId) {
    Counts finished = readMarks(preferences, FINISHED_CONTENT_STORIES);
    const std::string id(storyId);
    const StoryState* state = stateOf(player, id);
    // With 5 chapters published, a next chapter of 6 is finished and 5 is not. A story without
    // state is left as it was.
    if (state && state->chapterCount < state->chapterId) {
        finished[id] = 1;
        storeMarks(preferences, FINISHED_CONTENT_STORIES, finished);
    }
    return finished;
}

Counts checkNewStoriesContent(Preferences& preferences, const PlayerBean& player) {
    Counts newContent = readMarks(preferences, NEW_CONTENT_STORIES);
    if (preferences.getString(FINISHED_CONTENT_STORIES).empty() || !player.storiesState) return newContent;
    Counts finished = readMarks(preferences, FINISHED_CONTENT_STORIES);
    const std::size_t finishedBefore = finished.size();
    std::erase_if(finished, [&](const auto& entry) {
        const StoryState* state = stateOf(player, entry.first);
        // A finished story at chapter 6 stays while 5 are published and moves once there are 6.
        // One without state keeps its mark.
        if (!state || state->chapterId > state->chapterCount) return false;
        newContent[entry.first] = 1;
        return true;
    });
    // Entries only ever leave finished here, and each one leaving marks newContent, so an equal
    // size means neither map needs storing.
    if (finished.size() != finishedBefore) {
        storeMarks(preferences, FINISHED_CONTENT_STORIES, finished);
        storeMarks(preferences, NEW_CONTENT_STORIES, newContent);
    }
    return newContent;
}

Counts markNewStories(Preferences& preferences, const PlayerBean& player) {
    Counts newContent = readMarks(preferences, NEW_CONTENT_STORIES);
    if (!player.storiesState) return newContent;
    Counts met = readMarks(preferences, MET_STORIES);
    const std::size_t metBefore = met.size();
    for (const auto& [id, state] : *player.storiesState) {
        // A story already met is skipped, so a badge removed earlier is not set again.
        if (!met.emplace(id, 1).second) continue;
        // A story already begun is recorded as met but gets no marker.
        if (state.chapterId == 1 && !state.chapterUnlocked) newContent[id] = 1;
    }
    if (met.size() != metBefore) {
        storeMarks(preferences, MET_STORIES, met);
        storeMarks(preferences, NEW_CONTENT_STORIES, newContent);
    }
    return newContent;
}

Counts removeNewContentBadge(Preferences& preferences, std::string_view storyId) {
    Counts newContent = readMarks(preferences, NEW_CONTENT_STORIES);
    // Erasing an id that has no marker changes nothing, though the map is stored all the same.
    newContent.erase(std::string(storyId));
    storeMarks(preferences, NEW_CONTENT_STORIES, newContent);
    return newContent;
}

}  // namespace kav::Utility
