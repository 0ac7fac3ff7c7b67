/*
 * Holds one process-wide record; restoreDefaults assigns in place, so references to its fields
 * stay valid.
 */
#include "core/utility/UtilityValues.h"

namespace kav::Utility {

TuningValues& tuningValues() {
    static TuningValues values;
    return values;
}

void restoreDefaults() { tuningValues() = TuningValues{}; }

}  // namespace kav::Utility
