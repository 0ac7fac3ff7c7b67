#pragma once

#include "core/SerializableColor.h"
#include "core/SerializableVector2.h"
#include "platform/ui/Geometry.h"

namespace kav::Utility {

// Channels of 0..255 become 0..1 and back; a colour survives the round trip exactly, alpha included.
SerializableColor ColorToSerializableColor(Color color);
// Channels outside 0..1 are clamped.
Color SerializableColorToColor(const SerializableColor& color);

SerializableVector2 Vector2ToSerializableVector2(Vec2 vector);
Vec2 SerializableVector2ToVector2(const SerializableVector2& vector);

}  // namespace kav::Utility
