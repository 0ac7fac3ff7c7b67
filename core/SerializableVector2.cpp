/*
 * Converts a 2D vector to and from JSON; writer and reader must agree on the keys.
 */
#include "core/SerializableVector2.h"

#include "core/utility/RecordFile.h"

namespace kav {

Json toJson(const SerializableVector2& vector) { return Json{{"x", vector.x}, {"y", vector.y}}; }

bool fromJson(const Json& json, SerializableVector2& vector) {
    return Utility::readFloatFields(json, {{"x", &vector.x}, {"y", &vector.y}});
}

}  // namespace kav
