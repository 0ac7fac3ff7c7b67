#pragma once

#include "core/MessageInfo.h"

namespace kav {

struct StoryReward;

// The reward popup of a finished chapter paid without the story chest: its cash, diamonds and tickets, each flying
// to the top bar as the popup closes, under "ADVENTURE COMPLETED" once the story is finished, else "CHAPTER
// COMPLETED". It offers no video of its own: the chapter's ad offer follows it.
MessageInfo chapterRewardMessage(const StoryReward& reward, bool storyFinished);

}  // namespace kav
