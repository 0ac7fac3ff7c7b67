/*
 * Validates the story test tool's settings and reads two of them from the environment. The
 * environment variant turns each variable into an optional string and passes both to
 * testToolSettings, which checks the key before the player id and returns the first problem as
 * text. A settings object is built here after both checks pass.
 */
#include "library/testtool/TestToolSettings.h"

#include <algorithm>
#include <cstdlib>

namespace kav {
namespace {

// The length must match exactly, so with the lengths used here an empty string fails. The allowed
// sets are plain character ranges, which makes the check independent of the locale: 'a' and '-'
// are refused.
bool madeOf(const std::string& text, std::size_t length, bool (*allowed)(char)) {
    return text.size() == length && std::ranges::all_of(text, allowed);
}

bool upperLetterOrDigit(char c) { return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }
bool upperHexDigit(char c) { return (c >= 'A' && c <= 'F') || (c >= '0' && c <= '9'); }

// A variable that is set but empty gives an empty string, not nullopt; testToolSettings reports
// both as a missing key.
std::optional<std::string> environment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? std::optional<std::string>(value) : std::nullopt;
}

}  // namespace

std::expected<TestToolSettings, std::string> testToolSettings(std::string backendUrl,
                                                              std::optional<std::string> developerKey,
                                                              std::optional<std::string> testPlayerId) {
    if (!developerKey || developerKey->empty())
        return std::unexpected(std::string("the story test tool needs the title's developer key in $") +
                               kDeveloperKeyVariable);
    if (!madeOf(*developerKey, 50, upperLetterOrDigit))
        return std::unexpected(std::string("$") + kDeveloperKeyVariable +
                               " is not a developer key: 50 upper-case letters and digits");
    // An absent id and a malformed one share this message.
    if (!testPlayerId || !madeOf(*testPlayerId, 16, upperHexDigit))
        return std::unexpected(std::string("the story test tool needs the test player's backend id in $") +
                               kTestPlayerVariable + ": 16 upper-case hexadecimal digits");
    return TestToolSettings{std::move(backendUrl), std::move(*developerKey), std::move(*testPlayerId)};
}

std::expected<TestToolSettings, std::string> testToolSettingsFromEnvironment(std::string backendUrl) {
    return testToolSettings(std::move(backendUrl), environment(kDeveloperKeyVariable),
                            environment(kTestPlayerVariable));
}

}  // namespace kav
