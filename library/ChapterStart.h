#pragma once

#include <string>

#include "platform/sched/Routine.h"

namespace kav {

class GameManager;
struct StoryState;

// The two Play buttons start a chapter alike and report it a little differently.
enum class ChapterStartStyle {
    Library,  // the story popup: "tickets_used" on every start, and the unlock's "lastTimeRead" is kept
    Card,     // a story card: "tickets_used" only when the chapter was not unlocked yet
};

// A chapter costs a ticket until the backend unlocked it; a story's first chapter is free unless the story says.
bool mustBePaid(const StoryState& story);
// Whether the story has no chapter left to play.
bool finished(const StoryState& story);

// Pays the chapter when it must be paid, unlocks it with the backend without waiting, fetches and unpacks it when
// it is not on the device, and opens it.
Routine startStoryChapter(GameManager& game, std::string storyId, ChapterStartStyle style);
// Asks the backend to unlock the story's chapter; the answer unlocks it in the record and brings the tickets.
void verifyUnlockingChapter(GameManager& game, const std::string& storyId, ChapterStartStyle style);

}  // namespace kav
