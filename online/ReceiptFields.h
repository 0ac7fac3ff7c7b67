#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/data/Json.h"

namespace kav::receipt {

// The receipt readers' field access: a text that is no JSON object reads as an empty one, and a missing or mistyped
// field as empty or zero.
Json object(std::string_view text);
std::string text(const Json& object, std::string_view name);
std::int64_t integer(const Json& object, std::string_view name);

}  // namespace kav::receipt
