/*
 * Reads the system clock for UTC and asks localtime_r for the offset at this moment, daylight
 * saving included when in force.
 */
#include "platform/sched/WallClock.h"

#include <ctime>

namespace kav {

std::chrono::system_clock::time_point SystemWallClock::utcNow() const { return std::chrono::system_clock::now(); }

std::chrono::seconds SystemWallClock::localOffset() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return std::chrono::seconds(local.tm_gmtoff);
}

}  // namespace kav
