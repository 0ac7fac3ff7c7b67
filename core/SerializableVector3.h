#pragma once

#include "platform/data/Json.h"

namespace kav {

// A 3D vector in a form that can be kept in a record file.
struct SerializableVector3 {
    static constexpr const char* recordType = "SerializableVector3";

    SerializableVector3() = default;
    SerializableVector3(float x, float y, float z) : x(x), y(y), z(z) {}

    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    friend bool operator==(const SerializableVector3&, const SerializableVector3&) = default;
};

Json toJson(const SerializableVector3& vector);
bool fromJson(const Json& json, SerializableVector3& vector);

}  // namespace kav
