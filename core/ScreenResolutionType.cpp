/*
 * Sorts screens into four classes by aspect ratio, so 2400 x 1080 (about 2.22) is COMPACT.
 */
#include "core/ScreenResolutionType.h"

#include <algorithm>

namespace kav {

ScreenResolutionType classifyScreen(float width, float height) {
    const float shortSide = std::min(width, height);
    // Avoids dividing by zero.
    if (shortSide <= 0) return ScreenResolutionType::NORMAL;
    const float ratio = std::max(width, height) / shortSide;
    if (ratio <= 1.35f) return ScreenResolutionType::SQUARE;
    // Tested before 2.1, which would also match these screens.
    if (ratio >= 2.5f) return ScreenResolutionType::SUPER_COMPACT;
    if (ratio >= 2.1f) return ScreenResolutionType::COMPACT;
    return ScreenResolutionType::NORMAL;
}

}  // namespace kav
