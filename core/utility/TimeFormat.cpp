/*
 * Turns millisecond durations into display texts and converts between clock times, time parts and
 * counts. The text functions first call split, then choose a layout by the largest unit above
 * zero, testing days before hours before minutes. Below a day totalHours equals the hour of the
 * day, so the hour layouts can use it directly.
 */
#include "core/utility/TimeFormat.h"

#include <optional>
#include <string_view>

namespace kav::Utility {

namespace {

struct Duration {
    std::int64_t days;
    std::int64_t totalHours;
    std::int64_t hoursOfDay;
    std::int64_t minutes;  // of the hour
    std::int64_t seconds;  // of the minute
};

// Integer division drops what is left of each unit. 93,784,000 ms gives 1 day, 26 total hours, 2
// hours of the day, 3 minutes and 4 seconds. Zero or negative input leaves no field above zero, so
// callers fall through to their last layout.
Duration split(std::int64_t ms) {
    const std::int64_t days = ms / 86'400'000;
    const std::int64_t totalHours = ms / 3'600'000;
    return {days, totalHours, totalHours - 24 * days, ms / 60'000 % 60, ms / 1000 % 60};
}

std::string number(std::int64_t n) { return std::to_string(n); }
std::string pad(std::int64_t n) { return n < 10 ? "0" + number(n) : number(n); }

// "1d 3h 5min" or "2h 5min"; nullopt under an hour.
std::optional<std::string> hoursAndMinutes(const Duration& d) {
    if (d.days > 0) return number(d.days) + "d " + number(d.hoursOfDay) + "h " + number(d.minutes) + "min";
    if (d.totalHours > 0) return number(d.totalHours) + "h " + number(d.minutes) + "min";
    return std::nullopt;
}

// "3 hours ", "1 minute ", "0 second ": the plural only above 1.
std::string unitWords(std::string digits, std::int64_t n, std::string_view unit) {
    return digits + " " + std::string(unit) + (n > 1 ? "s " : " ");
}
std::string firstUnit(std::int64_t n, std::string_view unit) { return unitWords(number(n), n, unit); }
// Padding affects only the digits, while the plural still follows n: 1 gives "01 hour ", 5 gives
// "05 hours ".
std::string nextUnit(std::int64_t n, std::string_view unit) { return unitWords(pad(n), n, unit); }

}  // namespace

std::string getTimeForEvents(std::int64_t ms) {
    const Duration d = split(ms);
    if (auto text = hoursAndMinutes(d)) return *text;
    if (d.minutes > 0) return number(d.minutes) + "min " + number(d.seconds) + "s";
    return number(d.seconds) + "s";
}

// Shares the hour layouts with getTimeForEvents, so the two differ only below one hour.
std::string getTimeForLongEvents(std::int64_t ms) {
    const Duration d = split(ms);
    if (auto text = hoursAndMinutes(d)) return *text;
    if (d.minutes > 0) return number(d.minutes) + "min";
    return "less than 1min";
}

std::string getTime(std::int64_t ms, bool showSeconds, bool showDays) {
    const Duration d = split(ms);
    const std::string secondsText = showSeconds ? pad(d.seconds) + "s" : "";
    if (d.days > 0 && showDays) {
        // Without seconds the day layout drops hours and minutes as well, so 26 hours reads "1
        // days ".
        if (!showSeconds) return number(d.days) + " days ";
        return number(d.days) + "d" + pad(d.hoursOfDay) + "h" + pad(d.minutes) + "m" + secondsText;
    }
    // Also reached by durations of a day or more when showDays is off, hence the total hours: 26
    // hours 5 minutes starts "26h05m".
    if (d.totalHours > 0) return number(d.totalHours) + "h" + pad(d.minutes) + "m" + secondsText;
    // Below an hour showSeconds is ignored, since the text would otherwise lose its finest unit.
    if (d.minutes > 0) return number(d.minutes) + "m" + pad(d.seconds) + "s";
    return number(d.seconds) + "s";
}

// The leading unit is unpadded and later ones have two digits. Each unit brings its own trailing
// space, so an empty secondsText needs no separator handling.
std::string getRemainingTime(std::int64_t ms, bool showSeconds) {
    const Duration d = split(ms);
    const std::string secondsText = showSeconds ? nextUnit(d.seconds, "second") : "";
    if (d.days > 0)
        return firstUnit(d.days, "day") + nextUnit(d.hoursOfDay, "hour") + nextUnit(d.minutes, "minute") + secondsText;
    if (d.totalHours > 0) return firstUnit(d.totalHours, "hour") + nextUnit(d.minutes, "minute") + secondsText;
    if (d.minutes > 0) return firstUnit(d.minutes, "minute") + nextUnit(d.seconds, "second");
    return firstUnit(d.seconds, "second");
}

std::int64_t GetTimeAsLong(std::chrono::system_clock::time_point t) {
    const double ms = std::chrono::duration<double, std::milli>(t.time_since_epoch()).count();
    // The cast truncates, so adding 0.5 first rounds times after the epoch: 1234.4 gives 1234 and
    // 1234.5 gives 1235.
    return static_cast<std::int64_t>(ms + 0.5);
}

double dateToMiliseconds(const WallClock& clock) {
    return std::chrono::duration<double, std::milli>(clock.utcNow().time_since_epoch()).count();
}

// Here ms is an offset from the clock's present, not a stamp such as GetTimeAsLong returns; a
// negative value gives a past time.
std::chrono::system_clock::time_point longToDateTime(const WallClock& clock, std::int64_t ms) {
    return clock.utcNow() + std::chrono::milliseconds(ms);
}

std::int32_t timeToSecond(std::int32_t hours, std::int32_t minutes, std::int32_t seconds) {
    // Wraps like 32-bit arithmetic would, without its undefined overflow.
    return static_cast<std::int32_t>(std::int64_t{hours} * 3600 + std::int64_t{minutes} * 60 + seconds);
}

// Widening each factor before multiplying keeps the result within 64 bits for all 32-bit
// arguments. 1 day, 1 hour, 1 minute and 1 second make 90,061 s, so 90,061,000.
std::int64_t timeToMiliseconds(std::int32_t days, std::int32_t hours, std::int32_t minutes, std::int32_t seconds) {
    return (std::int64_t{days} * 86'400 + std::int64_t{hours} * 3600 + std::int64_t{minutes} * 60 + seconds) * 1000;
}

}  // namespace kav::Utility
