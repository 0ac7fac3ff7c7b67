/*
 * Keeps a short history of actions as one text in a flag map. pushAction splits the stored text at
 * its dashes, adds the new entry with its time, trims the front and writes the joined text back.
 * The dash is the separator, so an action's name must not contain one.
 */
#include "core/utility/ActionTrail.h"

#include <chrono>
#include <cstdio>
#include <vector>

namespace kav::Utility {
namespace {

// "h:mm:ss tt": the hour on the 12-hour clock without a leading zero, then "AM" or "PM".
std::string clockTime(std::chrono::system_clock::time_point utc) {
    // Flooring to whole days gives UTC midnight; what is left is the time of day.
    const auto sinceMidnight = utc - std::chrono::floor<std::chrono::days>(utc);
    const std::chrono::hh_mm_ss time(std::chrono::floor<std::chrono::seconds>(sinceMidnight));
    const long hour = time.hours().count();
    // The longest text, such as "12:59:59 PM", takes 11 characters and the terminator.
    char text[16];
    // Hours 0 and 12 both show as 12, and 15 as 3.
    std::snprintf(text, sizeof text, "%ld:%02ld:%02ld %s", hour % 12 == 0 ? 12 : hour % 12,
                  static_cast<long>(time.minutes().count()), static_cast<long>(time.seconds().count()),
                  hour < 12 ? "AM" : "PM");
    return text;
}

// "A-B" gives two entries, but an empty text gives one empty entry, which is why pushAction tests
// for it first.
std::vector<std::string> splitEntries(const std::string& trail) {
    std::vector<std::string> entries;
    std::size_t begin = 0;
    for (std::size_t dash = trail.find('-'); dash != std::string::npos; dash = trail.find('-', begin)) {
        entries.push_back(trail.substr(begin, dash - begin));
        begin = dash + 1;
    }
    entries.push_back(trail.substr(begin));
    return entries;
}

std::string joinEntries(const std::vector<std::string>& entries) {
    std::string trail;
    for (std::size_t i = 0; i < entries.size(); ++i) trail += (i == 0 ? "" : "-") + entries[i];
    return trail;
}

}  // namespace

std::string pushAction(std::map<std::string, std::any, std::less<>>& flags, const WallClock& clock,
                       std::string_view action) {
    const auto flag = flags.find(ACTION_QUEUE.name);
    // The pointer form of any_cast gives null instead of throwing when the flag holds another
    // type; the trail then starts afresh.
    const std::string* previous = flag == flags.end() ? nullptr : std::any_cast<std::string>(&flag->second);
    std::vector<std::string> entries =
        previous && !previous->empty() ? splitEntries(*previous) : std::vector<std::string>{};
    entries.push_back(std::string(action) + "@" + clockTime(clock.utcNow()));
    // Keeps the newest entries: with 11 of them the first one goes.
    if (entries.size() > ACTION_TRAIL_LENGTH)
        entries.erase(entries.begin(), entries.end() - static_cast<std::ptrdiff_t>(ACTION_TRAIL_LENGTH));
    const std::string trail = joinEntries(entries);
    flags[std::string(ACTION_QUEUE.name)] = trail;
    return trail;
}

}  // namespace kav::Utility
