/*
 * Converts a 3D vector to and from JSON; a key renamed in one direction must change in the other.
 */
#include "core/SerializableVector3.h"

#include "core/utility/RecordFile.h"

namespace kav {

Json toJson(const SerializableVector3& vector) { return Json{{"x", vector.x}, {"y", vector.y}, {"z", vector.z}}; }

bool fromJson(const Json& json, SerializableVector3& vector) {
    return Utility::readFloatFields(json, {{"x", &vector.x}, {"y", &vector.y}, {"z", &vector.z}});
}

}  // namespace kav
