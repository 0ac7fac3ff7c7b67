#pragma once

#include <chrono>
#include <cstdint>

namespace kav {

class Preferences;

// Whether the rate-us popup is due after `chapterCompletedCounter` completed chapters, from the player's earlier
// answers in "SHOW_RATING": absent (never asked) asks from MINIMUM_COUNTER_REVIEW chapters on; the integer 0
// never asks again; "N-D" (postponed on UTC day of the year D) asks from N chapters on, while N stays within
// MAXIMUM_COUNTER_REVIEW, and from N / 3 - 1 days after D, across a new year. Anything else reads as absent.
bool ratingPopupDue(const Preferences& preferences, std::int32_t chapterCompletedCounter, int today);

// The player's "later" on the rate-us popup, on UTC day `today`: a postponement N-D becomes (N + 3)-today, no
// answer yet becomes 6-today, and "never ask again" stays.
void postponeRating(Preferences& preferences, int today);
// The player rated, or asked never to be asked again.
void stopAskingForRating(Preferences& preferences);

// The UTC day of the year of `now`, 1 for the first of January.
int utcDayOfYear(std::chrono::system_clock::time_point now);

}  // namespace kav
