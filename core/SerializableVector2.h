#pragma once

#include "platform/data/Json.h"

namespace kav {

// A 2D vector in a form that can be kept in a record file.
struct SerializableVector2 {
    static constexpr const char* recordType = "SerializableVector2";

    SerializableVector2() = default;
    SerializableVector2(float x, float y) : x(x), y(y) {}

    float x = 0.0f;
    float y = 0.0f;

    friend bool operator==(const SerializableVector2&, const SerializableVector2&) = default;
};

Json toJson(const SerializableVector2& vector);
bool fromJson(const Json& json, SerializableVector2& vector);

}  // namespace kav
