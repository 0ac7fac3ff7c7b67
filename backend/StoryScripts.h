#pragma once

#include "backend/ScriptRegistry.h"

namespace kav {

// "completeFirstPlayerData", "getStoryResult" and "failStory": the player's first answers and the ends of
// chapters.
void addStoryScripts(ScriptRegistry& registry);

}  // namespace kav
