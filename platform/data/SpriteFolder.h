#pragma once

#include <expected>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "platform/data/Sprite.h"

namespace kav {

using SpriteMap = std::map<std::string, std::shared_ptr<const Sprite>, std::less<>>;

// A whole picture file as a sprite named `name`, or why it cannot be read.
std::expected<std::shared_ptr<const Sprite>, std::string> loadSpriteFile(const std::filesystem::path& file,
                                                                         std::string name);

// Every .png of `folder`, each a sprite named after its file; an unreadable one is logged and left out.
SpriteMap loadSpriteFolder(const std::filesystem::path& folder);

}  // namespace kav
