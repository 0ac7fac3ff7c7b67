#pragma once

namespace kav {
class Preferences;
class WallClock;
}  // namespace kav

namespace kav::Utility {

// Whether the mining's next hourly collection ("cryptoCollectionTimestamp", whole UTC seconds) is due now: at
// that second or after. False without the key or with a damaged one.
bool cryptoCollectionDue(const Preferences& preferences, const WallClock& clock);

}  // namespace kav::Utility
