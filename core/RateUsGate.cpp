/*
 * Keeps the player's answer to the rate-us popup in one preference, SHOW_RATING, as either the
 * integer 0 or a text "N-D". Reading goes in a fixed order: the integer is tested first, then the
 * text is parsed, and what fits neither counts as no answer. Postponing reads the old text to work
 * out the next one, so the wait grows with each "later".
 */
#include "core/RateUsGate.h"

#include <charconv>
#include <optional>
#include <string>
#include <string_view>

#include "core/utility/PreferenceKeys.h"
#include "core/utility/UtilityValues.h"
#include "platform/data/Preferences.h"

namespace kav {
namespace {

struct Postponement {
    int chapters = 0;  // N: the completed chapters needed before asking again
    int day = 0;       // D: the day of the year the player postponed
};

std::optional<int> wholeNumber(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be a number: "12a" stops before the end and gives nullopt, as does a
    // value too large for int.
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

// "N-D"; nullopt for any other text.
std::optional<Postponement> readPostponement(std::string_view text) {
    // The search starts at index 1, so a leading minus stays part of N: "-3-40" splits into -3 and
    // 40.
    const std::size_t dash = text.find('-', 1);
    if (dash == std::string_view::npos) return std::nullopt;
    const auto chapters = wholeNumber(text.substr(0, dash));
    const auto day = wholeNumber(text.substr(dash + 1));
    if (!chapters || !day) return std::nullopt;
    return Postponement{*chapters, *day};
}

bool postponementOver(const Postponement& later, std::int32_t chapters, int today) {
    if (chapters < later.chapters || later.chapters > Utility::MAXIMUM_COUNTER_REVIEW) return false;
    // A smaller day number means the year has turned: D = 360 and today = 3 compare as 369 against
    // 360.
    const int day = today < later.day ? today + 366 : today;
    // With N = 6 the wait is 6 / 3 - 1 = 1 day, with N = 12 it is 3 days.
    return day >= later.day + later.chapters / 3 - 1;
}

}  // namespace

bool askedNeverAgain(const Preferences& preferences) {
    // The fallback differs from 0, so a key without an integer to give is not taken for a refusal.
    constexpr int kNotAnInt = -1;
    return preferences.has(Utility::SHOW_RATING) && preferences.getInt(Utility::SHOW_RATING, kNotAnInt) == 0;
}

bool ratingPopupDue(const Preferences& preferences, std::int32_t chapterCompletedCounter, int today) {
    if (askedNeverAgain(preferences)) return false;
    if (const auto later = readPostponement(preferences.getString(Utility::SHOW_RATING)))
        return postponementOver(*later, chapterCompletedCounter, today);
    return chapterCompletedCounter >= Utility::MINIMUM_COUNTER_REVIEW;
}

void postponeRating(Preferences& preferences, int today) {
    // Without this return the text would overwrite the 0 and the popup would come back.
    if (askedNeverAgain(preferences)) return;
    const auto later = readPostponement(preferences.getString(Utility::SHOW_RATING));
    constexpr int kStep = 3;
    constexpr int kFirstPostponement = 6;
    // Successive postponements need 6, 9, 12 chapters and so on.
    const int chapters = later ? later->chapters + kStep : kFirstPostponement;
    preferences.setString(Utility::SHOW_RATING, std::to_string(chapters) + "-" + std::to_string(today));
}

void stopAskingForRating(Preferences& preferences) { preferences.setInt(Utility::SHOW_RATING, 0); }

int utcDayOfYear(std::chrono::system_clock::time_point now) {
    using namespace std::chrono;
    const sys_days day = floor<days>(now);
    const year_month_day date{day};
    // The difference counts from 0, hence the + 1: 1 February is 31 days after 1 January and gives
    // 32.
    return static_cast<int>((day - sys_days{date.year() / January / 1}).count()) + 1;
}

}  // namespace kav
