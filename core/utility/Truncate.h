#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

namespace kav::Utility {

// Toward zero like a plain cast, but saturating at the ends of the 64-bit range (where the cast is undefined);
// NaN gives 0. A float converts to double exactly, so this serves both.
inline std::int64_t truncateToInt64(double v) {
    constexpr double kTwoTo63 = 9223372036854775808.0;
    if (std::isnan(v)) return 0;
    if (v >= kTwoTo63) return std::numeric_limits<std::int64_t>::max();
    if (v < -kTwoTo63) return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(v);
}

}  // namespace kav::Utility
