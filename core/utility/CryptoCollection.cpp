/*
 * Compares the stored collection time with the clock, without changing either.
 */
#include "core/utility/CryptoCollection.h"

#include <chrono>

#include "core/utility/NumberFormat.h"
#include "core/utility/PreferenceKeys.h"
#include "platform/data/Preferences.h"
#include "platform/sched/WallClock.h"

namespace kav::Utility {

bool cryptoCollectionDue(const Preferences& preferences, const WallClock& clock) {
    if (!preferences.has(CRYPTO_COLLECTION_TIMESTAMP)) return false;
    const auto due = parseWholeNumber(preferences.getString(CRYPTO_COLLECTION_TIMESTAMP));
    // The cast drops the fraction of a second: a stamp of 100 is not yet due at 99.9 s.
    const auto now = std::chrono::duration_cast<std::chrono::seconds>(clock.utcNow().time_since_epoch()).count();
    return due && now >= *due;
}

}  // namespace kav::Utility
