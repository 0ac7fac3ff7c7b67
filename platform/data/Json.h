#pragma once

#include <cstdint>
#include <expected>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace kav {

// Object members keep the order they were read or inserted in. Integers up to 2^63-1 (signed or
// unsigned) and down to -2^63 survive a parse/dump exactly; unsigned values above that are kept too.
using Json = nlohmann::ordered_json;

// Never throws; the error names the problem and its line and column.
std::expected<Json, std::string> parseJson(std::string_view text);

// Compact JSON text that never throws: invalid UTF-8 inside strings is replaced, not rejected.
std::string dumpJson(const Json& value);

// A value as the backend client sends it: strings bare, integers in decimal, floats as the shortest
// text that reads back to the same double, booleans "True"/"False", null as "", objects and arrays
// as compact JSON.
std::string jsonTextForm(const Json& value);

// Only JSON integers within int64.
std::optional<std::int64_t> readIntStrict(const Json& value);

// Also integral-valued or rounded (half to even) finite floats, booleans as 1/0, and decimal text
// with an optional sign and surrounding whitespace. Anything out of int64 range is nullopt.
std::optional<std::int64_t> readIntLenient(const Json& value);

// Numbers, and text holding a finite decimal number.
std::optional<double> readNumber(const Json& value);

// Booleans, the integers 0 and 1, and the text "true"/"false" in any letter case.
std::optional<bool> readBoolLenient(const Json& value);

// Exact name first, then ASCII case-insensitive; nullptr when absent or `object` is no object.
const Json* findMember(const Json& object, std::string_view name);

}  // namespace kav
