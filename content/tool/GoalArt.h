#pragma once

#include <expected>
#include <filesystem>
#include <string>

namespace kav {

// The goals screen's icons, one per goal type, into `rewards` beside the reward pictures: goal_instantTrading,
// goal_card, goal_mining, goal_chapter, goal_trading and goal_realEstate (.png).
std::expected<void, std::string> writeGoalPictures(const std::filesystem::path& rewards);

}  // namespace kav
