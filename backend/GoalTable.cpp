/*
 * Turns the goal table's JSON text into one checked ladder of levels per goal type and keeps the
 * outcome for the rest of the run. Parsing is all or nothing: the first type with a missing or
 * malformed ladder fails the whole table. Callers get the table from goalTable(), test it for an
 * error, then ask ladder() for a type.
 */
#include "backend/GoalTable.h"

#include "backend/EmbeddedData.h"
#include "backend/StoryRecord.h"

namespace kav {
namespace {

std::expected<std::vector<GoalStep>, std::string> readLadder(const Json& steps, const std::string& type) {
    if (!steps.is_array() || steps.empty()) return std::unexpected("goal \"" + type + "\" has no levels");
    std::vector<GoalStep> ladder;
    for (const Json& step : steps) {
        // The -1 defaults make a missing member fail the check below, while a 0 written in the
        // table is accepted.
        const GoalStep read{integerMember(step, "valueToReach", -1), integerMember(step, "gemsReward", -1),
                            integerMember(step, "ticketsReward", -1)};
        if (read.valueToReach < 0 || read.gemsReward < 0 || read.ticketsReward < 0)
            return std::unexpected("goal \"" + type + "\" has a level without its target and rewards");
        // Equal neighbours pass: targets 5, 5, 8 are accepted, 5, 4 is refused.
        if (!ladder.empty() && read.valueToReach < ladder.back().valueToReach)
            return std::unexpected("goal \"" + type + "\" has a target below the one before");
        ladder.push_back(read);
    }
    return ladder;
}

}  // namespace

std::expected<GoalTable, std::string> GoalTable::parse(std::string_view text) {
    auto document = parseJson(text);
    if (!document) return std::unexpected("goal table: " + document.error());
    const Json* goals = findMember(*document, "goals");
    if (!goals || !goals->is_object()) return std::unexpected("goal table: no \"goals\" object");
    GoalTable table;
    for (const char* type : kGoalTypes) {
        const Json* steps = findMember(*goals, type);
        // A type missing from the table goes in as a null Json, which is no array, so readLadder
        // reports it as having no levels.
        auto ladder = readLadder(steps ? *steps : Json(), type);
        if (!ladder) return std::unexpected("goal table: " + ladder.error());
        table.ladders_[type] = std::move(*ladder);
    }
    return table;
}

const std::vector<GoalStep>& GoalTable::ladder(std::string_view type) const {
    // Static because a reference is returned: the empty ladder for an unknown type must outlive
    // the call.
    static const std::vector<GoalStep> none;
    const auto found = ladders_.find(type);
    return found == ladders_.end() ? none : found->second;
}

const std::expected<GoalTable, std::string>& goalTable() {
    static const std::expected<GoalTable, std::string> table = GoalTable::parse(goalTableText());
    return table;
}

}  // namespace kav
