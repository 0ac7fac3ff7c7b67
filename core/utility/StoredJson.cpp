/*
 * Supplies the untemplated parts of stored JSON: countsFrom serves as a decoder for
 * readStoredJson, and storeJson writes the text it reads.
 */
#include "core/utility/StoredJson.h"

#include <cstdint>

#include "platform/log/Log.h"

namespace kav::Utility {

std::optional<Counts> countsFrom(const Json& value) {
    if (!value.is_object()) return std::nullopt;
    Counts counts;
    for (const auto& [name, count] : value.items()) {
        const auto number = readIntStrict(count);
        // One bad member refuses the whole object: a count of 2147483648 is one past the limit, so
        // no counts are returned.
        if (!number || *number < INT32_MIN || *number > INT32_MAX) return std::nullopt;
        counts[name] = static_cast<int>(*number);
    }
    return counts;
}

void reportDamagedPreference(std::string_view key) {
    Log::warning("preference \"" + std::string(key) + "\" is damaged; it reads as empty");
}

void storeJson(Preferences& preferences, std::string_view key, const Json& value) {
    preferences.setString(key, dumpJson(value));
}

}  // namespace kav::Utility
