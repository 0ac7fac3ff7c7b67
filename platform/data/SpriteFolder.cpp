#include "platform/data/SpriteFolder.h"

#include <utility>

#include "platform/data/PictureDecoding.h"
#include "platform/log/Log.h"

namespace kav {

std::expected<std::shared_ptr<const Sprite>, std::string> loadSpriteFile(const std::filesystem::path& file,
                                                                         std::string name) {
    auto picture = loadPicture(file);
    if (!picture) return std::unexpected(picture.error());
    Sprite sprite;
    sprite.name = std::move(name);
    sprite.pixels = {0, 0, picture->width, picture->height};
    sprite.picture = std::make_shared<const Picture>(std::move(*picture));
    return std::make_shared<const Sprite>(std::move(sprite));
}

SpriteFolder::SpriteFolder(std::filesystem::path folder) : folder_(std::move(folder)) {}

std::shared_ptr<const Sprite> SpriteFolder::find(std::string_view name) const {
    if (folder_.empty()) return nullptr;
    if (const auto kept = shown_.find(name); kept != shown_.end())
        if (auto sprite = kept->second.lock()) return sprite;
    auto sprite = loadSpriteFile(folder_ / (std::string(name) + ".png"), std::string(name));
    if (!sprite) {
        Log::warning("a picture is missing: " + sprite.error());
        return nullptr;
    }
    shown_.insert_or_assign(std::string(name), *sprite);
    return std::move(*sprite);
}

}  // namespace kav
