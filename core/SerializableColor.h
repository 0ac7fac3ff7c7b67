#pragma once

#include "platform/data/Json.h"

namespace kav {

// A colour in a form that can be kept in a record file: channels from 0 to 1.
struct SerializableColor {
    static constexpr const char* recordType = "SerializableColor";

    SerializableColor() = default;
    SerializableColor(float r, float g, float b, float a) : r(r), g(g), b(b), a(a) {}

    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 0.0f;

    friend bool operator==(const SerializableColor&, const SerializableColor&) = default;
};

Json toJson(const SerializableColor& color);
bool fromJson(const Json& json, SerializableColor& color);

}  // namespace kav
