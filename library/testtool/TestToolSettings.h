#pragma once

#include <expected>
#include <optional>
#include <string>

namespace kav {

// What the story test tool needs to ask the backend's server interface: where it is, the title's developer key and
// the backend id of the fixed test player. None of it is built in; the key is never logged or shown.
struct TestToolSettings {
    std::string backendUrl;
    std::string developerKey;  // 50 upper-case letters and digits
    std::string testPlayerId;  // 16 upper-case hexadecimal digits
};

// The environment variables the settings come from.
inline constexpr const char* kDeveloperKeyVariable = "KAV_DEVELOPER_KEY";
inline constexpr const char* kTestPlayerVariable = "KAV_TEST_PLAYER_ID";

// The settings, or why the tool must not run: a missing or malformed key or player id. The message names the
// setting, never its value.
std::expected<TestToolSettings, std::string> testToolSettings(std::string backendUrl,
                                                              std::optional<std::string> developerKey,
                                                              std::optional<std::string> testPlayerId);
// The same, with the key and the player id read from the environment.
std::expected<TestToolSettings, std::string> testToolSettingsFromEnvironment(std::string backendUrl);

}  // namespace kav
