#pragma once

#include <string_view>

#include "core/player/PlayerBean.h"
#include "core/utility/StoredJson.h"
#include "platform/data/Preferences.h"

namespace kav::Utility {

// Stories the player has finished (FINISHED_CONTENT_STORIES) and finished stories that have received new
// chapters since (NEW_CONTENT_STORIES), each kept as a map from story id to 1. A story is finished when the
// player's next chapter lies past the published ones (chapterId > chapterCount).

// Marks `storyId` finished when the player's state in it says so. Returns the finished stories.
Counts updateFinishedStories(Preferences& preferences, const PlayerBean& player, std::string_view storyId);
// Moves the finished stories whose next chapter is now published to the new-content map. Returns that map.
Counts checkNewStoriesContent(Preferences& preferences, const PlayerBean& player);
// Stories this device meets for the first time (MET_STORIES keeps those met) that the player has not started yet,
// a new player's or one added to the catalogue later, get the new-content marker too. Returns that map.
Counts markNewStories(Preferences& preferences, const PlayerBean& player);
// The story has been opened: its new-content marker goes. Returns the new-content map.
Counts removeNewContentBadge(Preferences& preferences, std::string_view storyId);

}  // namespace kav::Utility
