/*
 * Runs tables of stored answers, chapter counts and days of the year through the gate that decides
 * whether the rating popup is due. Each case writes one answer into a fresh preferences file, then
 * asks ratingPopupDue, or first lets postponeRating and stopAskingForRating rewrite that answer. A
 * postponement is kept as text, chapters then day, so "6-40" means from 6 chapters and after day
 * 40. The counter limits are process-wide, so a test that changes them restores them.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <variant>

#include "core/RateUsGate.h"
#include "core/utility/PreferenceKeys.h"
#include "core/utility/UtilityValues.h"
#include "platform/data/Preferences.h"
#include "support/TempFolder.h"

namespace kav::test {
namespace {

using Stored = std::optional<std::variant<int, std::string>>;

// An empty value leaves the key unwritten, which is how "never asked" looks to the gate.
void store(Preferences& preferences, const Stored& stored) {
    if (!stored) return;
    if (const int* number = std::get_if<int>(&*stored))
        preferences.setInt(Utility::SHOW_RATING, *number);
    else
        preferences.setString(Utility::SHOW_RATING, std::get<std::string>(*stored));
}

TEST(RateUsGate, TheAnswersAndTheCountsDecide) {
    // The defaults: first asked at 3 chapters, never past a postponement of more than 9.
    const struct {
        const char* what;
        Stored stored;
        int chapters;
        // Day of the year. A day smaller than the stored one counts as the next year, so day 1 is
        // past "6-365".
        int today;
        bool due;
    } cases[] = {
        {"never asked, too few chapters", std::nullopt, 2, 50, false},
        {"never asked, enough chapters", std::nullopt, 3, 50, true},
        {"never again", 0, 40, 50, false},
        {"the integer 1 reads as never asked", 1, 3, 50, true},
        {"postponed, a day not yet over", std::string("6-100"), 6, 100, false},
        {"postponed, the day has passed", std::string("6-100"), 6, 101, true},
        {"postponed, too few chapters", std::string("6-100"), 5, 200, false},
        {"postponed across the new year", std::string("6-365"), 6, 1, true},
        {"postponed late in December, early January", std::string("6-360"), 6, 3, true},
        {"a third postponement ends the asking", std::string("12-10"), 40, 200, false},
        {"a malformed text reads as never asked", std::string("soon"), 3, 50, true},
        {"a malformed text, too few chapters", std::string("6-"), 2, 50, false},
        {"another integer reads as never asked", 7, 3, 50, true},
    };
    for (const auto& c : cases) {
        TempFolder folder;
        Preferences preferences(folder.path() / "prefs.json");
        store(preferences, c.stored);
        EXPECT_EQ(ratingPopupDue(preferences, c.chapters, c.today), c.due) << c.what;
    }
}

TEST(RateUsGate, LaterPostponesByThreeChaptersMoreFromTodayAndNeverIsFinal) {
    const struct {
        const char* what;
        Stored stored;
        // Holds a value in each row, because the check below dereferences it without asking. An
        // int here means the answer must still be stored as an int.
        Stored later;  // after a "later" on day 40
    } cases[] = {
        {"never asked: from 6 chapters", std::nullopt, std::string("6-40")},
        {"postponed once: three more", std::string("6-10"), std::string("9-40")},
        {"a malformed text counts as never asked", std::string("soon"), std::string("6-40")},
        {"never again stays", 0, 0},
    };
    for (const auto& c : cases) {
        TempFolder folder;
        Preferences preferences(folder.path() / "prefs.json");
        store(preferences, c.stored);
        // The new threshold is the old one plus three and the day is replaced: "6-10" becomes
        // "9-40".
        postponeRating(preferences, 40);
        if (const int* number = std::get_if<int>(&*c.later))
            EXPECT_EQ(preferences.getInt(Utility::SHOW_RATING, -1), *number) << c.what;
        else
            EXPECT_EQ(preferences.getString(Utility::SHOW_RATING), std::get<std::string>(*c.later)) << c.what;
        stopAskingForRating(preferences);
        // With 100 chapters on day 300 a stored "6-40" would be due, so false here comes from the
        // final answer.
        EXPECT_FALSE(ratingPopupDue(preferences, 100, 300)) << c.what;
    }
    // With "reviewCounters" 2-5 the first "later" (always 6) is past the maximum: never asked again.
    TempFolder folder;
    Preferences preferences(folder.path() / "prefs.json");
    Utility::MINIMUM_COUNTER_REVIEW = 2;
    Utility::MAXIMUM_COUNTER_REVIEW = 5;
    // Two chapters are enough now, while the default minimum is 3.
    EXPECT_TRUE(ratingPopupDue(preferences, 2, 40));
    postponeRating(preferences, 40);
    EXPECT_FALSE(ratingPopupDue(preferences, 50, 200));
    // EXPECT failures do not leave the test, so the defaults come back for later tests even when a
    // check above fails.
    Utility::restoreDefaults();
}

TEST(RateUsGate, TheDayOfTheYearIsUtcFromOne) {
    using namespace std::chrono;
    EXPECT_EQ(utcDayOfYear(sys_days{year{2026} / January / 1} + hours{23}), 1);
    EXPECT_EQ(utcDayOfYear(sys_days{year{2024} / December / 31}), 366);
    // 31 + 28 + 31 days before April, plus 10, is 100.
    EXPECT_EQ(utcDayOfYear(sys_days{year{2026} / April / 10}), 100);
}

}  // namespace
}  // namespace kav::test
