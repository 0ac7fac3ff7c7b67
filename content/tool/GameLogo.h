#pragma once

#include <expected>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/data/Picture.h"

namespace kav {

inline constexpr int kLogoSize = 512;

// The game's mark for the splash: an open book on a round badge, over a clear ground.
Picture drawGameLogo(int size);
std::expected<void, std::string> writeGameLogo(const std::filesystem::path& file);

}  // namespace kav
