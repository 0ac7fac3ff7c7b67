/*
 * Pushes action names into a flag map under a hand-set clock and checks the trail that comes back.
 * An entry is the name, "@" and the UTC time, and entries are joined by "-". The trail lives in
 * the map itself, so a test that reuses one map builds on its earlier pushes.
 */
#include "core/utility/ActionTrail.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

namespace kav::Utility {
namespace {

using namespace std::chrono;
using Flags = std::map<std::string, std::any, std::less<>>;

// 2024-03-01 00:00 UTC.
const system_clock::time_point kMidnight = sys_days{year{2024} / 3 / 1};

TEST(ActionTrail, EntriesCarryTheUtcTimeOnTheTwelveHourClock) {
    const std::pair<seconds, const char*> cases[] = {
        {hours(0) + minutes(5) + seconds(9), "SHOP@12:05:09 AM"},
        {hours(9) + minutes(30) + seconds(15), "SHOP@9:30:15 AM"},
        {hours(12), "SHOP@12:00:00 PM"},
        {hours(13) + minutes(7), "SHOP@1:07:00 PM"},
        {hours(23) + minutes(59) + seconds(59), "SHOP@11:59:59 PM"},
    };
    for (const auto& [sinceMidnight, expected] : cases) {
        // The local offset plays no part.
        ManualWallClock clock(kMidnight + sinceMidnight, hours(5));
        // A new map per case keeps the result to a single entry.
        Flags flags;
        EXPECT_EQ(pushAction(flags, clock, "SHOP"), expected);
        // The stored flag must hold a std::string, as any_cast throws on another type.
        EXPECT_EQ(std::any_cast<std::string>(flags.find(ACTION_QUEUE.name)->second), expected);
    }
}

TEST(ActionTrail, KeepsTheLastTenOldestFirst) {
    ManualWallClock clock(kMidnight + hours(15));
    Flags flags;
    std::string trail;
    // Eleven pushes, one second apart: P1 from 3:00:00 drops out and P2 from 3:00:01 leads.
    for (int i = 1; i <= 11; ++i) {
        trail = pushAction(flags, clock, "P" + std::to_string(i));
        clock.advance(seconds(1));
    }
    EXPECT_EQ(trail,
              "P2@3:00:01 PM-P3@3:00:02 PM-P4@3:00:03 PM-P5@3:00:04 PM-P6@3:00:05 PM-P7@3:00:06 PM-P8@3:00:07 PM-"
              "P9@3:00:08 PM-P10@3:00:09 PM-P11@3:00:10 PM");
}

TEST(ActionTrail, AnEmptyOrForeignFlagStartsANewTrail) {
    ManualWallClock clock(kMidnight);
    for (std::any previous : {std::any(std::string()), std::any(42)}) {
        Flags flags{{std::string(ACTION_QUEUE.name), previous}};
        EXPECT_EQ(pushAction(flags, clock, "LIBRARY"), "LIBRARY@12:00:00 AM");
    }
}

}  // namespace
}  // namespace kav::Utility
