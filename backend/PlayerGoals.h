#pragma once

#include <cstdint>
#include <expected>
#include <string>
#include <string_view>

#include "backend/GoalTable.h"
#include "platform/data/Json.h"

namespace kav {

// The player's goals, kept in the record's "server"."goals": for each type the levels collected so far ("level")
// and the progress toward them ("progress", a total since the player began; "started" once a first step of the
// kind was taken, which reaches a target of 0).

// The goals as the game reads them: type to {"status", "valueToReach", "valueReached", "achievementLevel",
// "gemsReward", "ticketsReward"}. A goal whose ladder is all collected stays "collected" at its last level.
Json myAchievements(const Json& record, const GoalTable& table);

// Adds `amount` (0 or more) to a goal's progress; true when this reached the goal's current level.
bool advanceGoal(Json& record, const GoalTable& table, std::string_view type, std::int64_t amount);

// Pays a reached goal's diamonds and tickets and moves it to its next level; a goal not reached, or a type
// without goals, pays nothing and says why.
std::expected<GoalStep, std::string> collectGoal(Json& record, const GoalTable& table, std::string_view type);

}  // namespace kav
