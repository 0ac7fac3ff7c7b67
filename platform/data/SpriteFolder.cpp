#include "platform/data/SpriteFolder.h"

#include "platform/data/Files.h"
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

SpriteMap loadSpriteFolder(const std::filesystem::path& folder) {
    SpriteMap sprites;
    if (folder.empty()) return sprites;
    for (const std::string& entry : listFolder(folder)) {
        const std::filesystem::path file = folder / entry;
        if (file.extension() != ".png") continue;
        auto sprite = loadSpriteFile(file, file.stem().string());
        if (!sprite) {
            Log::warning("a picture is left out: " + sprite.error());
            continue;
        }
        sprites.emplace(file.stem().string(), std::move(*sprite));
    }
    return sprites;
}

}  // namespace kav
