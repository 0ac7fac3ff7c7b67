#pragma once

#include <expected>
#include <string_view>

#include "story/data/JsonFault.h"

namespace kav {

struct JsonNumber {
    std::string_view text;  // as written
    bool integral = false;  // no fraction and no exponent
};

// The number that starts `token` (RFC 8259 grammar); the fault's offset counts from the token's start.
std::expected<JsonNumber, JsonFault> scanJsonNumber(std::string_view token);

}  // namespace kav
