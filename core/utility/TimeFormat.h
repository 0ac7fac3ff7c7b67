#pragma once

#include <chrono>
#include <cstdint>
#include <string>

#include "platform/sched/WallClock.h"

namespace kav::Utility {

// Durations in milliseconds as the short texts of timers and count-downs. Units are cut, never rounded.
// "1d 3h 5min", "2h 5min", "5min 7s", "42s".
std::string getTimeForEvents(std::int64_t ms);
// As getTimeForEvents without seconds; under a minute (also zero or negative) "less than 1min".
std::string getTimeForLongEvents(std::int64_t ms);
// "1d03h05m07s" or "1 days " (days only with showDays), "26h05m07s", "2h05m", "5m07s", "7s".
std::string getTime(std::int64_t ms, bool showSeconds, bool showDays);
// Words, each unit followed by a space: "1 day 03 hours 05 minutes ". Seconds always show under an hour.
std::string getRemainingTime(std::int64_t ms, bool showSeconds);

// Milliseconds since 1970-01-01 00:00 on t's own clock, rounded half up.
std::int64_t GetTimeAsLong(std::chrono::system_clock::time_point t);
// The current UTC time in milliseconds since the epoch, with its fraction.
double dateToMiliseconds(const WallClock& clock);
// The UTC time `ms` milliseconds from now.
std::chrono::system_clock::time_point longToDateTime(const WallClock& clock, std::int64_t ms);

std::int32_t timeToSecond(std::int32_t hours, std::int32_t minutes, std::int32_t seconds);
std::int64_t timeToMiliseconds(std::int32_t days, std::int32_t hours, std::int32_t minutes, std::int32_t seconds);

}  // namespace kav::Utility
