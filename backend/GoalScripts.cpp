#include "backend/GoalScripts.h"

#include <string>

#include "backend/PlayerGoals.h"
#include "backend/StoryRecord.h"

namespace kav {
namespace {

// Each script has its own success word, as the game tests them.
constexpr const char* kListed = "successful";
constexpr const char* kCollected = "sucessful";

ScriptResult getAllAchievement(ScriptCall& call) {
    const auto& goals = goalTable();
    if (!goals) return std::unexpected("getAllAchievement: " + goals.error());
    return Json{{"status", kListed}, {"myAchievements", myAchievements(call.player.record, *goals)}};
}

// The rewards go as text, the form the game parses them from.
ScriptResult collectAchievementReward(ScriptCall& call) {
    const auto& goals = goalTable();
    if (!goals) return std::unexpected("collectAchievementReward: " + goals.error());
    Json& record = call.player.record;
    const auto paid = collectGoal(record, *goals, textMember(call.argument, "type"));
    if (!paid) return Json{{"status", "failed"}, {"error", paid.error()}};
    return Json{{"status", kCollected},
                {"myAchievements", myAchievements(record, *goals)},
                {"gemsReward", std::to_string(paid->gemsReward)},
                {"ticketReward", std::to_string(paid->ticketsReward)}};
}

}  // namespace

void addGoalScripts(ScriptRegistry& registry) {
    registry.add("getAllAchievement", getAllAchievement);
    registry.add("collectAchievementReward", collectAchievementReward);
}

}  // namespace kav
