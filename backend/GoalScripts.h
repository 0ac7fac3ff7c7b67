#pragma once

#include "backend/ScriptRegistry.h"

namespace kav {

// "getAllAchievement" (the player's goals) and "collectAchievementReward" (a reached goal paid once).
void addGoalScripts(ScriptRegistry& registry);

}  // namespace kav
