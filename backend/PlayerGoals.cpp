/*
 * Keeps each goal's state in the player's record and moves it up a ladder of steps. The calls that
 * change a goal read its state with stateOf, alter the copy and write it back with keep, so a path
 * that returns early leaves the record as it was. advanceGoal adds progress, and collectGoal later
 * pays for one reached step at a time. Saving the record is left to the caller.
 */
#include "backend/PlayerGoals.h"

#include <algorithm>
#include <limits>

#include "backend/StoryRecord.h"
#include "backend/Wallet.h"

namespace kav {
namespace {

struct GoalState {
    std::size_t level = 0;  // the levels collected
    std::int64_t progress = 0;
    bool started = false;
};

// A type with no stored goal gives the default state, and reading it adds nothing to the record.
GoalState stateOf(const Json& record, std::string_view type) {
    const Json* server = findMember(record, "server");
    const Json* goals = server ? findMember(*server, "goals") : nullptr;
    const Json* goal = goals ? findMember(*goals, type) : nullptr;
    if (!goal) return {};
    const Json* started = findMember(*goal, "started");
    // Clamped before the cast: a stored -1 would otherwise become a huge unsigned level and pass
    // for a fully collected ladder.
    return {static_cast<std::size_t>(std::max<std::int64_t>(0, integerMember(*goal, "level"))),
            integerMember(*goal, "progress"), started && *started == true};
}

void keep(Json& record, std::string_view type, const GoalState& state) {
    record["server"]["goals"][std::string(type)] = {
        {"level", state.level}, {"progress", state.progress}, {"started", state.started}};
}

bool reached(const GoalState& state, const GoalStep& step) {
    // With a target of 0 the comparison alone would hold for an untouched goal, so the first step
    // taken decides instead.
    return step.valueToReach == 0 ? state.started : state.progress >= step.valueToReach;
}

Json goalJson(const GoalState& state, const std::vector<GoalStep>& ladder) {
    const bool allCollected = state.level >= ladder.size();
    // The ladder must have at least one step here. Once all are collected the index stays on the
    // last one.
    const GoalStep& step = ladder[std::min(state.level, ladder.size() - 1)];
    const char* status = allCollected           ? "collected"
                         : reached(state, step) ? "achieved"
                         : state.started        ? "on going"
                                                : "not started";
    return {{"status", status},
            {"valueToReach", step.valueToReach},
            {"valueReached", state.progress},
            {"achievementLevel", std::min(state.level + 1, ladder.size())},
            {"gemsReward", step.gemsReward},
            {"ticketsReward", step.ticketsReward}};
}

}  // namespace

Json myAchievements(const Json& record, const GoalTable& table) {
    Json goals = Json::object();
    for (const char* type : kGoalTypes) goals[type] = goalJson(stateOf(record, type), table.ladder(type));
    return goals;
}

bool advanceGoal(Json& record, const GoalTable& table, std::string_view type, std::int64_t amount) {
    const auto& ladder = table.ladder(type);
    if (ladder.empty() || amount < 0) return false;
    GoalState state = stateOf(record, type);
    const bool open = state.level < ladder.size();
    // Taken before the addition, so that only the call that crosses the target returns true: with
    // a target of 10, going from 8 to 11 does, and from 11 to 12 does not.
    const bool before = open && reached(state, ladder[state.level]);
    const std::int64_t room = std::numeric_limits<std::int64_t>::max() - state.progress;
    // The total stops at the largest 64-bit value instead of overflowing.
    state.progress += std::min(amount, room);
    state.started = true;
    keep(record, type, state);
    return open && !before && reached(state, ladder[state.level]);
}

std::expected<GoalStep, std::string> collectGoal(Json& record, const GoalTable& table, std::string_view type) {
    const auto& ladder = table.ladder(type);
    if (ladder.empty()) return std::unexpected("there is no goal \"" + std::string(type) + "\"");
    GoalState state = stateOf(record, type);
    if (state.level >= ladder.size()) return std::unexpected("every level of this goal is collected");
    const GoalStep step = ladder[state.level];
    if (!reached(state, step)) return std::unexpected("this goal is not reached yet");
    // Progress is not reset: with targets 5 and 10 and a progress of 12, two calls in a row
    // collect both steps.
    ++state.level;
    keep(record, type, state);
    earn(record, "GM", step.gemsReward);
    earn(record, "TK", step.ticketsReward);
    return step;
}

}  // namespace kav
