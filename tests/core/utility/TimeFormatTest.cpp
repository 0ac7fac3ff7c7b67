/*
 * Checks how millisecond durations become display text in three styles, and how time points,
 * clocks and separate units become numbers. The formatting tests run tables that pin truncation,
 * zero padding, singular forms and the effect of the show flags. The clock test uses a manually
 * set clock, so its results don't depend on when it runs.
 */
#include "core/utility/TimeFormat.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <limits>

#include "platform/sched/WallClock.h"

namespace kav::Utility {
namespace {

using namespace std::chrono_literals;

// Hours, minutes and seconds convert to milliseconds without loss, so sums such as 2h + 5min + 7s
// can be passed directly.
constexpr std::int64_t ms(std::chrono::milliseconds d) { return d.count(); }

TEST(TimeFormat, EventTimers) {
    struct Case {
        std::int64_t ms;
        const char* events;
        const char* longEvents;
    };
    // Partial seconds are cut off, not rounded: 59999 stays at 59s and 999 is 0s. From an hour up
    // both styles drop the seconds; below an hour the long style shows minutes alone, and below a
    // minute, negative values included, a fixed phrase.
    const Case cases[] = {
        {ms(24h + 3h + 5min + 7s), "1d 3h 5min", "1d 3h 5min"},
        {ms(25h), "1d 1h 0min", "1d 1h 0min"},
        {ms(2h + 5min + 7s), "2h 5min", "2h 5min"},
        {ms(1h), "1h 0min", "1h 0min"},
        {ms(5min + 7s), "5min 7s", "5min"},
        {60000, "1min 0s", "1min"},
        {59999, "59s", "less than 1min"},
        {42000, "42s", "less than 1min"},
        {999, "0s", "less than 1min"},
        {0, "0s", "less than 1min"},
        {-5000, "-5s", "less than 1min"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ms);
        EXPECT_EQ(getTimeForEvents(c.ms), c.events);
        EXPECT_EQ(getTimeForLongEvents(c.ms), c.longEvents);
    }
}

TEST(TimeFormat, CompactTime) {
    struct Case {
        std::int64_t ms;
        bool showSeconds;
        bool showDays;
        const char* text;
    };
    // The first unit is unpadded and the later ones take two digits. Hiding seconds has an effect
    // from one hour up: 5min 7s is 5m07s with either flag. With days shown and seconds hidden, a
    // duration past a day shrinks to its day count, with a trailing space and no singular form.
    const Case cases[] = {
        {ms(24h + 3h + 5min + 7s), true, true, "1d03h05m07s"},
        {ms(24h + 3h + 5min + 7s), false, true, "1 days "},
        {ms(24h + 3h + 5min + 7s), true, false, "27h05m07s"},  // total hours without days
        {ms(24h + 3h + 5min + 7s), false, false, "27h05m"},
        {ms(48h + 10h + 30min + 45s), true, true, "2d10h30m45s"},
        {ms(26h), false, false, "26h00m"},
        {ms(2h + 5min + 7s), true, true, "2h05m07s"},
        {ms(2h + 5min + 7s), false, true, "2h05m"},
        {ms(5min + 7s), false, true, "5m07s"},
        {ms(5min + 7s), true, false, "5m07s"},
        {7000, true, true, "7s"},
        {0, false, false, "0s"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(getTime(c.ms, c.showSeconds, c.showDays), c.text);
    }
}

TEST(TimeFormat, RemainingTimeInWords) {
    struct Case {
        std::int64_t ms;
        bool showSeconds;
        const char* text;
    };
    // Every text ends with a space. Zero takes the singular like one does, hence 00 minute and 0
    // second, and units after the first are padded to two digits.
    const Case cases[] = {
        {ms(24h + 3h + 5min), false, "1 day 03 hours 05 minutes "},
        {ms(24h + 3h + 5min + 7s), true, "1 day 03 hours 05 minutes 07 seconds "},
        {ms(48h + 1h + 1min + 1s), true, "2 days 01 hour 01 minute 01 second "},
        {ms(12h), false, "12 hours 00 minute "},
        {ms(2h + 5min + 7s), false, "2 hours 05 minutes "},
        {ms(2h + 5min + 7s), true, "2 hours 05 minutes 07 seconds "},
        {61000, false, "1 minute 01 second "},  // seconds always shown under an hour
        {ms(15min + 30s), true, "15 minutes 30 seconds "},
        {5000, false, "5 seconds "},
        {1000, false, "1 second "},
        {0, false, "0 second "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(getRemainingTime(c.ms, c.showSeconds), c.text);
    }
}

TEST(TimeFormat, TimePointToMillisecondsRoundsHalfUp) {
    const std::chrono::system_clock::time_point epoch{};
    EXPECT_EQ(GetTimeAsLong(epoch), 0);
    EXPECT_EQ(GetTimeAsLong(epoch + 1500ms), 1500);
    // 1234.499 ms falls to 1234, while exactly 1234.5 ms goes up to 1235.
    EXPECT_EQ(GetTimeAsLong(epoch + 1234499us), 1234);
    EXPECT_EQ(GetTimeAsLong(epoch + 1234500us), 1235);
}

TEST(TimeFormat, WallClockConversions) {
    const auto now = std::chrono::system_clock::time_point{} + 1'700'000'000'123'456us;
    const ManualWallClock clock(now, std::chrono::hours(2));  // the local offset plays no part
    // The result is a double, so the 456 microseconds survive as the fraction .456. longToDateTime
    // below counts from the clock's present time, not from the epoch, and a negative count lies in
    // the past.
    EXPECT_DOUBLE_EQ(dateToMiliseconds(clock), 1'700'000'000'123.456);
    EXPECT_EQ(longToDateTime(clock, 90'000), now + 90s);
    EXPECT_EQ(longToDateTime(clock, -1), now - 1ms);
}

TEST(TimeFormat, UnitsToSecondsAndMilliseconds) {
    EXPECT_EQ(timeToSecond(1, 2, 3), 3723);
    EXPECT_EQ(timeToSecond(0, 0, 0), 0);
    // 86,400,000 for the day, 7,200,000 for the hours, 180,000 for the minutes and 4,000 for the
    // seconds add up to 93,784,000.
    EXPECT_EQ(timeToMiliseconds(1, 2, 3, 4), 93'784'000);
    EXPECT_EQ(timeToMiliseconds(30, 0, 0, 0), 2'592'000'000);  // past 32 bits
    // The largest day count gives about 1.86e17, which fits in 64 bits as long as the factors are
    // widened before they are multiplied.
    const std::int32_t most = std::numeric_limits<std::int32_t>::max();
    EXPECT_EQ(timeToMiliseconds(most, 0, 0, 0), std::int64_t{most} * 86'400'000);
}

}  // namespace
}  // namespace kav::Utility
