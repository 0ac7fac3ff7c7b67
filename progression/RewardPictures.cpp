/*
 * Finds the reward screens' sprites by fixed names, builds the image nodes that show them and
 * lists the numbered card pictures. Both lookups keep positions meaningful, so callers can index
 * the resulting lists directly.
 */
#include "progression/RewardPictures.h"

#include "platform/data/Files.h"
#include "platform/data/SpriteFolder.h"

namespace kav {
namespace {

template <std::size_t N>
std::vector<std::shared_ptr<const Sprite>> findSprites(const SpriteFolder& sprites, const char* const (&names)[N]) {
    std::vector<std::shared_ptr<const Sprite>> found;
    // A null result is pushed as well, so each sprite keeps the position of its name: without
    // "card_gems", "card_rarity_0" is still at index 3.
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
    // The name is read through image.sprite because the parameter was moved from on the line
    // above.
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
    // An empty path would otherwise make the loop look for "card_0.png" in the working directory.
    if (folder.empty()) return storage;
    storage.pictures = std::make_shared<const SpriteFolder>(folder);
    // With card_0, card_1 and card_3 on disk the list ends at two entries; a gap never shifts a
    // later card to a wrong index.
    for (std::size_t index = 0; fileExists(folder / (cardPictureName(index) + ".png")); ++index)
        storage.cardelements.push_back({.cardImage = nullptr, .pictureName = cardPictureName(index)});
    return storage;
}

}  // namespace kav
