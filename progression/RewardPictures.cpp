#include "progression/RewardPictures.h"

#include "platform/data/Files.h"
#include "platform/data/PictureDecoding.h"
#include "platform/log/Log.h"

namespace kav {
namespace {

std::shared_ptr<const Sprite> loadSprite(const std::filesystem::path& folder, const std::string& name) {
    if (folder.empty()) return nullptr;
    auto picture = loadPicture(folder / (name + ".png"));
    if (!picture) {
        Log::warning("a reward picture is missing: " + picture.error());
        return nullptr;
    }
    Sprite sprite;
    sprite.name = name;
    sprite.pixels = {0, 0, picture->width, picture->height};
    sprite.picture = std::make_shared<const Picture>(std::move(*picture));
    return std::make_shared<const Sprite>(std::move(sprite));
}

template <std::size_t N>
std::vector<std::shared_ptr<const Sprite>> loadSprites(const std::filesystem::path& folder,
                                                       const char* const (&names)[N]) {
    std::vector<std::shared_ptr<const Sprite>> sprites;
    for (const char* name : names) sprites.push_back(loadSprite(folder, name));
    return sprites;
}

}  // namespace

std::string cardPictureName(std::size_t cardIndex) { return "card_" + std::to_string(cardIndex); }

RewardPictures loadRewardPictures(const std::filesystem::path& folder) {
    RewardPictures pictures;
    pictures.chest = loadSprite(folder, "chest");
    pictures.bag = loadSprite(folder, "bag");
    pictures.glow = loadSprite(folder, "glow");
    pictures.cardBackgrounds = loadSprites(folder, kRewardCardBackgrounds);
    pictures.rewardImages = loadSprites(folder, kRewardImages);
    pictures.icons = loadSprites(folder, kRewardIcons);
    return pictures;
}

CardsDataStorage loadCardPictures(const std::filesystem::path& folder) {
    CardsDataStorage storage;
    if (folder.empty()) return storage;
    for (std::size_t index = 0; fileExists(folder / (cardPictureName(index) + ".png")); ++index) {
        auto sprite = loadSprite(folder, cardPictureName(index));
        if (sprite == nullptr) break;
        storage.cardelements.push_back({std::move(sprite)});
    }
    return storage;
}

}  // namespace kav
