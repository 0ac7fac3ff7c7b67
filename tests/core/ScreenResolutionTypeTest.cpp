/*
 * Feeds width and height pairs to classifyScreen and expects the class to depend on the ratio of
 * the long side to the short one.
 */
#include <gtest/gtest.h>

#include "core/ScreenResolutionType.h"

namespace kav {
namespace {

TEST(ScreenResolutionType, ClassifiesByLongSideOverShortSideInEitherOrientation) {
    struct Case {
        float width;
        float height;
        ScreenResolutionType expected;
    };
    // The two exact ratios pin the limits: 1350 / 1000 = 1.35 is still SQUARE, and 2100 / 1000 =
    // 2.1 is already COMPACT.
    for (const Case& c : {Case{1080, 1920, ScreenResolutionType::NORMAL},            // 1.78
                          Case{1440, 1920, ScreenResolutionType::SQUARE},            // 1.33
                          Case{1000, 1350, ScreenResolutionType::SQUARE},            // exactly 1.35
                          Case{1000, 2100, ScreenResolutionType::COMPACT},           // exactly 2.1
                          Case{1080, 2400, ScreenResolutionType::COMPACT},           // 2.22
                          Case{1080, 2700, ScreenResolutionType::SUPER_COMPACT}}) {  // 2.5
        EXPECT_EQ(classifyScreen(c.width, c.height), c.expected) << c.width << "x" << c.height;
        // Swapping the sides must not change the class.
        EXPECT_EQ(classifyScreen(c.height, c.width), c.expected) << "landscape " << c.height << "x" << c.width;
    }
}

}  // namespace
}  // namespace kav
