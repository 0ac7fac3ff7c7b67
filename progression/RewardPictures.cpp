#include "progression/RewardPictures.h"

#include "platform/data/Files.h"
#include "platform/data/SpriteFolder.h"
#include "platform/log/Log.h"

namespace kav {
namespace {

std::shared_ptr<const Sprite> loadSprite(const std::filesystem::path& folder, const std::string& name) {
    if (folder.empty()) return nullptr;
    auto sprite = loadSpriteFile(folder / (name + ".png"), name);
    if (!sprite) {
        Log::warning("a card picture is missing: " + sprite.error());
        return nullptr;
    }
    return std::move(*sprite);
}

template <std::size_t N>
std::vector<std::shared_ptr<const Sprite>> findSprites(const SpriteFolder& sprites, const char* const (&names)[N]) {
    std::vector<std::shared_ptr<const Sprite>> found;
    for (const char* name : names) found.push_back(sprites.find(name));
    return found;
}

}  // namespace

Image& addRewardImage(Node& parent, const char* name, const RectLayout& rect, std::shared_ptr<const Sprite> sprite,
                      Color colour) {
    Node& node = parent.addChild(name);
    node.rect = rect;
    auto& image = node.add<Image>(colour);
    image.sprite = std::move(sprite);
    if (image.sprite != nullptr) image.spriteName = image.sprite->name;
    image.preserveAspect = true;
    image.raycastTarget = false;
    return image;
}

std::string cardPictureName(std::size_t cardIndex) { return "card_" + std::to_string(cardIndex); }

RewardPictures findRewardPictures(const SpriteFolder& sprites) {
    RewardPictures pictures;
    pictures.chest = sprites.find("chest");
    pictures.bag = sprites.find("bag");
    pictures.glow = sprites.find("glow");
    pictures.cardBackgrounds = findSprites(sprites, kRewardCardBackgrounds);
    pictures.rewardImages = findSprites(sprites, kRewardImages);
    pictures.icons = findSprites(sprites, kRewardIcons);
    pictures.goalIcons = findSprites(sprites, kGoalIcons);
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
