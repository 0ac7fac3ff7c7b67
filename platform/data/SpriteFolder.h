#pragma once

#include <expected>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/data/Sprite.h"

namespace kav {

// A whole picture file as a sprite named `name`, or why it cannot be read.
std::expected<std::shared_ptr<const Sprite>, std::string> loadSpriteFile(const std::filesystem::path& file,
                                                                         std::string name);

// The pictures of one folder by name (<name>.png). A picture is decoded the first time it is asked for and kept only
// while something holds it, so a folder of pictures for screens that are seldom open costs no memory until shown.
class SpriteFolder {
public:
    explicit SpriteFolder(std::filesystem::path folder = {});

    // The picture, or null when the folder has no readable file of that name (logged).
    std::shared_ptr<const Sprite> find(std::string_view name) const;

private:
    std::filesystem::path folder_;
    mutable std::map<std::string, std::weak_ptr<const Sprite>, std::less<>> shown_;
};

}  // namespace kav
