/*
 * Converts colours and vectors to their storable forms and back, and checks that nothing is lost
 * and that stray channel values end up in range.
 */
#include "core/utility/RecordConversions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

namespace kav::Utility {
namespace {

TEST(RecordConversions, EveryColourSurvivesTheRoundTrip) {
    for (int value = 0; value < 256; ++value) {
        const auto v = static_cast<std::uint8_t>(value);
        // Red and green always differ here, so swapping them would show.
        const Color color{v, static_cast<std::uint8_t>(255 - v), static_cast<std::uint8_t>(v / 2), v};
        EXPECT_EQ(SerializableColorToColor(ColorToSerializableColor(color)), color) << value;
    }
    EXPECT_EQ(ColorToSerializableColor(Color{255, 0, 51, 255}), SerializableColor(1.0f, 0.0f, 0.2f, 1.0f));
}

TEST(RecordConversions, ChannelsOutsideTheUnitRangeAreClamped) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // NaN becomes 0, and 0.5 * 255 = 127.5 rounds up to 128.
    EXPECT_EQ(SerializableColorToColor(SerializableColor(-0.5f, 2.0f, nan, 0.5f)), (Color{0, 255, 0, 128}));
}

TEST(RecordConversions, VectorsCopyTheirComponents) {
    EXPECT_EQ(SerializableVector2ToVector2(Vector2ToSerializableVector2({-1.5f, 3e8f})), (Vec2{-1.5f, 3e8f}));
}

}  // namespace
}  // namespace kav::Utility
