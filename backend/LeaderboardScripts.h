#pragma once

#include "backend/ScriptRegistry.h"

namespace kav {

// "getNeighbourPlayersBySocialPoints" and "getTopPlayersBySocialPoints" (the ranking around the player and at the
// top) and "getOtherProfile" (another player's public profile and cards).
void addLeaderboardScripts(ScriptRegistry& registry);

}  // namespace kav
