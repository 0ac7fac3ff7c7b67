/*
 * Converts a colour to and from a JSON object; both directions must keep the same four keys, or
 * saved colours stop loading.
 */
#include "core/SerializableColor.h"

#include "core/utility/RecordFile.h"

namespace kav {

Json toJson(const SerializableColor& color) {
    return Json{{"r", color.r}, {"g", color.g}, {"b", color.b}, {"a", color.a}};
}

bool fromJson(const Json& json, SerializableColor& color) {
    return Utility::readFloatFields(json, {{"r", &color.r}, {"g", &color.g}, {"b", &color.b}, {"a", &color.a}});
}

}  // namespace kav
