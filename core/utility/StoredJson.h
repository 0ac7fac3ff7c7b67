#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/data/Json.h"
#include "platform/data/Preferences.h"

namespace kav::Utility {

// Names to counts, as the badge and story-marker preferences keep them.
using Counts = std::map<std::string, int>;

// `value` as counts: a JSON object whose members are all 32-bit integers; nullopt otherwise.
std::optional<Counts> countsFrom(const Json& value);

// Logs that the text under `key` is not what it should be and will be replaced.
void reportDamagedPreference(std::string_view key);

// The value kept as JSON text under `key`, read by `decode` (Json -> std::optional<T>). An absent key or an
// empty text reads as T{}. So does text that is not JSON or that `decode` refuses, with a warning: a device
// that kept a damaged text starts again from nothing, and the next store replaces the text.
template <class T, class Decode>
T readStoredJson(const Preferences& preferences, std::string_view key, Decode decode) {
    const std::string text = preferences.getString(key);
    if (text.empty()) return T{};
    auto parsed = parseJson(text);
    std::optional<T> value = parsed ? decode(*parsed) : std::nullopt;
    if (value) return std::move(*value);
    reportDamagedPreference(key);
    return T{};
}

void storeJson(Preferences& preferences, std::string_view key, const Json& value);

}  // namespace kav::Utility
