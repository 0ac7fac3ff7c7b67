#pragma once

namespace kav {

class Node;

// "GoalAchieved": the banner that says a goal was reached, built hidden near the top of the screen.
Node& buildGoalBanner(Node& parent);

}  // namespace kav
