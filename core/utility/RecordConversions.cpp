/*
 * Converts colours and vectors between their in-memory and serializable forms. Colours change
 * scale channel by channel, while vectors are copied component by component.
 */
#include "core/utility/RecordConversions.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace kav::Utility {
namespace {

float unitChannel(std::uint8_t channel) { return static_cast<float>(channel) / 255.0f; }

std::uint8_t byteChannel(float channel) {
    // NaN compares false both ways; it reads as 0.
    const float unit = channel > 0.0f ? std::min(channel, 1.0f) : 0.0f;
    // Rounding keeps the round trip exact: a channel that comes back a hair under 100 still gives
    // 100, where cutting would give 99. A channel of 0.5 becomes 127.5, then 128.
    return static_cast<std::uint8_t>(std::lround(unit * 255.0f));
}

}  // namespace

SerializableColor ColorToSerializableColor(Color color) {
    return {unitChannel(color.r), unitChannel(color.g), unitChannel(color.b), unitChannel(color.a)};
}

Color SerializableColorToColor(const SerializableColor& color) {
    return {byteChannel(color.r), byteChannel(color.g), byteChannel(color.b), byteChannel(color.a)};
}

SerializableVector2 Vector2ToSerializableVector2(Vec2 vector) { return {vector.x, vector.y}; }

Vec2 SerializableVector2ToVector2(const SerializableVector2& vector) { return {vector.x, vector.y}; }

}  // namespace kav::Utility
