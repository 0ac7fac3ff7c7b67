#pragma once

#include <any>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "core/GameFlags.h"
#include "platform/sched/WallClock.h"

namespace kav::Utility {

// The last ten panels shown, oldest first, kept as text in the generic flag "actionQueue" for crash reports:
// "LIBRARY@3:07:09 PM-SHOP@3:07:15 PM".
inline constexpr std::size_t ACTION_TRAIL_LENGTH = 10;

// Appends "<action>@<UTC time as h:mm:ss tt>" to the trail in `flags` (the game manager's generic flags),
// dropping the oldest entry past ten. Returns the new trail.
std::string pushAction(std::map<std::string, std::any, std::less<>>& flags, const WallClock& clock,
                       std::string_view action);

}  // namespace kav::Utility
