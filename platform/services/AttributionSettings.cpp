/*
 * Reads the reporting keys from environment variables and checks their form before any of them
 * reaches the settings. reportingKeysFromEnvironment() fills a fresh ReportingKeys: the two
 * single-value keys go through checked(), the secret and the event tokens through parsers of their
 * own. An unset or empty variable is passed over silently; a malformed one is logged by name and
 * form, without its value. The secret is taken whole or not at all, whereas event tokens are
 * judged entry by entry.
 */
#include "platform/services/AttributionSettings.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/log/Log.h"

namespace kav {
namespace {

// getenv returns null for an unset variable, which a std::string can't be built from; unset and
// empty therefore both come back as empty text.
std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

// Compares plain character ranges, so the result doesn't depend on the locale, as std::islower
// would.
bool lowerLetterOrDigit(char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); }

bool isToken(std::string_view text, std::size_t length) {
    return text.size() == length && std::ranges::all_of(text, lowerLetterOrDigit);
}

bool isUuid(std::string_view text) {
    if (text.size() != 36) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The dashes of the 8-4-4-4-12 grouping: 8, then 8+1+4 = 13, 18 and 23. Each other
        // position must hold a hex digit of either case.
        const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
        const char c = text[i];
        const bool hex = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
        if (dash ? c != '-' : !hex) return false;
    }
    return true;
}

// The parts are views into `text`, so the caller must keep the string alive while it uses them.
// Empty parts are kept: "a,,b" gives "a", "" and "b", and empty text gives one empty part.
std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    while (true) {
        const auto at = text.find(separator);
        // At the last part `at` is npos, and substr then takes all that remains.
        parts.push_back(text.substr(0, at));
        if (at == std::string_view::npos) return parts;
        text.remove_prefix(at + 1);
    }
}

// A setting of the wrong form is named, never shown: the log must not hold keys.
void reject(const char* variable, const char* form) {
    Log::error(std::string("$") + variable + " is not " + form + ": it is left unset");
}

// `valid` is a plain function pointer, so a lambda passed here can't capture anything.
std::string checked(const char* variable, std::string value, bool (*valid)(std::string_view), const char* form) {
    if (value.empty() || valid(value)) return value;
    reject(variable, form);
    return {};
}

void readSecret(AttributionSettings& settings) {
    constexpr const char* kVariable = "KAV_ATTRIBUTION_APP_SECRET";
    const std::string text = environment(kVariable);
    if (text.empty()) return;
    const auto parts = split(text, ':');
    std::array<std::uint32_t, 4> numbers{};
    // "id:1:2:3:4" splits into five parts. The count is settled before the loop, which keeps the
    // index i - 1 within the four numbers.
    bool valid = parts.size() == 5 && !parts[0].empty();
    for (std::size_t i = 1; valid && i < parts.size(); ++i) {
        const auto [end, error] = std::from_chars(parts[i].data(), parts[i].data() + parts[i].size(), numbers[i - 1]);
        // from_chars stops at the first character it can't use, so "12x" parses as 12 and only the
        // end check turns it down. An empty part, a minus sign or 4294967296, one above the 32-bit
        // maximum, comes back as an error.
        valid = error == std::errc() && end == parts[i].data() + parts[i].size();
    }
    if (!valid) return reject(kVariable, "an identifier and four 32-bit numbers joined by ':'");
    // Both fields are set only after every part has passed, so an identifier never stands beside
    // half-read numbers.
    settings.appSecretId = std::string(parts[0]);
    settings.appSecret = numbers;
}

void readEventTokens(AttributionSettings& settings) {
    constexpr const char* kVariable = "KAV_ATTRIBUTION_EVENT_TOKENS";
    const std::string text = environment(kVariable);
    if (text.empty()) return;
    // Maps each name allowed in the variable to the member it fills. A new event token needs a
    // line here as well as its field, or its entry is rejected as unknown.
    const std::pair<std::string_view, std::string AttributionSettings::*> fields[] = {
        {"aj_complete_registration", &AttributionSettings::aj_complete_registration},
        {"aj_level_achieved", &AttributionSettings::aj_level_achieved},
        {"aj_purchase", &AttributionSettings::aj_purchase},
        {"aj_tutorial_completion", &AttributionSettings::aj_tutorial_completion},
        {"aj_episodes_1", &AttributionSettings::aj_episodes_1},
        {"aj_episodes_2", &AttributionSettings::aj_episodes_2},
        {"aj_episodes_3", &AttributionSettings::aj_episodes_3},
        {"aj_premchoices_6", &AttributionSettings::aj_premchoices_6},
        {"aj_premchoices_7", &AttributionSettings::aj_premchoices_7},
    };
    for (const auto entry : split(text, ',')) {
        const auto equals = entry.find('=');
        const auto name = entry.substr(0, equals);
        const auto field =
            std::ranges::find(fields, name, &std::pair<std::string_view, std::string AttributionSettings::*>::first);
        // The test for a missing '=' must come first: npos + 1 wraps to 0, and the whole entry
        // would then be checked as the token. A bad entry, such as the empty one after a trailing
        // comma, costs only itself; the loop goes on with the rest.
        if (equals == std::string_view::npos || field == std::end(fields) || !isToken(entry.substr(equals + 1), 6)) {
            reject(kVariable, "a list of event=token, each token six lower-case letters or digits");
            continue;
        }
        // For "aj_purchase=abc123" this stores "abc123" in aj_purchase. If a name comes twice, the
        // later valid entry wins.
        settings.*(field->second) = std::string(entry.substr(equals + 1));
    }
}

}  // namespace

ReportingKeys reportingKeysFromEnvironment() {
    ReportingKeys keys;
    keys.analyticsKey = checked("KAV_ANALYTICS_KEY", environment("KAV_ANALYTICS_KEY"), isUuid, "a UUID");
    keys.attribution.appToken = checked(
        "KAV_ATTRIBUTION_APP_TOKEN", environment("KAV_ATTRIBUTION_APP_TOKEN"),
        [](std::string_view text) { return isToken(text, 12); }, "twelve lower-case letters or digits");
    readSecret(keys.attribution);
    readEventTokens(keys.attribution);
    return keys;
}

}  // namespace kav
