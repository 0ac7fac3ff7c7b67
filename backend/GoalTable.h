#pragma once

#include <array>
#include <cstdint>
#include <expected>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/data/Json.h"

namespace kav {

// The goal types, in the order the goals screen lists them.
inline constexpr std::array<const char*, 6> kGoalTypes = {"instantTrading", "card",    "mining",
                                                          "chapter",        "trading", "realEstate"};

// One level of a goal: its target (0: the first step of the kind counts) and what collecting it pays.
struct GoalStep {
    std::int64_t valueToReach = 0;
    std::int64_t gemsReward = 0;
    std::int64_t ticketsReward = 0;
};

// Every goal type's ladder of levels, the first level first; targets are totals since the player began.
class GoalTable {
public:
    // A table with a non-empty ladder for each goal type, whose targets never go down.
    static std::expected<GoalTable, std::string> parse(std::string_view text);

    const std::vector<GoalStep>& ladder(std::string_view type) const;

private:
    std::map<std::string, std::vector<GoalStep>, std::less<>> ladders_;
};

// The table built into the stand-in (backend/data/goals.json), read once; the scripts that need it fail with the
// error when it is broken.
const std::expected<GoalTable, std::string>& goalTable();

}  // namespace kav
