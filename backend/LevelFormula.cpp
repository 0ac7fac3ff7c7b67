#include "backend/LevelFormula.h"

#include <algorithm>
#include <limits>

namespace kav {

// Ten bands of ten levels; inside a band each level's step grows by the band's increase.
std::int64_t levelThreshold(int level) {
    const std::int64_t l = std::max(level, 0);
    if (l <= 4) return 5 * (5 * l * l - l);
    if (l <= 9) return 10 * (l - 4) * (5 * l + 2) + 380;
    if (l <= 19) return (10 * l - 90) * (10 * l - 13) + 2730;
    if (l <= 29) return 30 * (l - 19) * (5 * l - 1) + 20430;
    if (l <= 39) return 10 * (l - 29) * (25 * l - 133) + 63630;
    if (l <= 49) return 10 * (l - 39) * (35 * l - 263) + 147830;
    if (l <= 59) return 10 * (l - 49) * (50 * l - 633) + 293030;
    if (l <= 69) return 10 * (l - 59) * (65 * l - 1003) + 524730;
    if (l <= 79) return 10 * (l - 69) * (85 * l - 1713) + 872930;
    if (l <= 89) return 10 * (l - 79) * (110 * l - 2813) + 1373130;
    return 10 * (l - 89) * (150 * l - 5233) + 2070830;
}

// Points are counted in 32 bits by the game, so no total needs more than a few thousand levels.
int levelOfSocialPoints(std::int64_t socialPoints) {
    const std::int64_t points = std::min<std::int64_t>(socialPoints, std::numeric_limits<std::int32_t>::max());
    int level = 1;
    while (points >= levelThreshold(level)) ++level;
    return level;
}

}  // namespace kav
