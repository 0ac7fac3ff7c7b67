#pragma once

#include <expected>
#include <optional>
#include <string>
#include <vector>

#include "backend/BackendServer.h"

namespace kav {

struct BackendOptions {
    bool help = false;
    BackendServerSettings settings;
};

// The command line of kav-backend (arguments without the program name). --port and --data-dir are
// required unless --help is given.
std::expected<BackendOptions, std::string> parseBackendOptions(const std::vector<std::string>& arguments);
std::string backendUsageText(const std::string& program);

// The title's developer key, kept outside the repository in the environment variable KAV_DEVELOPER_KEY.
std::optional<std::string> developerKeyFromEnvironment();
// The switch "getStoryRewardsByChest" from the environment variable KAV_STORY_REWARDS_BY_CHEST ("1" turns it on).
bool storyRewardsByChestFromEnvironment();

}  // namespace kav
