#pragma once

#include <cstdint>
#include <expected>
#include <filesystem>
#include <optional>
#include <span>
#include <string>

namespace kav {

// What the command line asked for.
struct LaunchOptions {
    std::optional<std::filesystem::path> dataDirectory;
    bool headless = false;
    std::optional<std::filesystem::path> screenshot;
    std::optional<std::filesystem::path> script;
    std::optional<std::string> backend;  // base URL of the backend; without it the game runs its own
    std::optional<std::string> titleId;
    std::optional<std::string> openNotification;  // the data of a notification the app starts as if tapped
    bool builtInStory = false;          // play the story built into the game instead of the game
    bool storyTestTool = false;         // open the story test tool of a developer build instead of the game
    std::optional<std::uint32_t> seed;  // of the game's random source; a random one when absent
    bool help = false;
};

std::expected<LaunchOptions, std::string> parseLaunchOptions(std::span<const std::string> arguments);
std::string usageText(const std::string& program);

}  // namespace kav
