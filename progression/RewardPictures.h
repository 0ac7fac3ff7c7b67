#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/player/CardsDataStorage.h"
#include "platform/data/SpriteFolder.h"
#include "platform/ui/Image.h"
#include "platform/ui/Node.h"
#include "platform/ui/RectLayout.h"

namespace kav {

// The pictures of the reward screens, drawn by the content tool into one folder: the chest and the bag, the glow,
// the reward-card backgrounds (cash, gems, tickets, then card rarities 0 to 3), the currency pictures and the bar
// icons (cash, gems, tickets, social points). A picture that is missing is null, and the screen shows its colour.
struct RewardPictures {
    std::shared_ptr<const Sprite> chest;
    std::shared_ptr<const Sprite> bag;
    std::shared_ptr<const Sprite> glow;
    std::vector<std::shared_ptr<const Sprite>> cardBackgrounds;
    std::vector<std::shared_ptr<const Sprite>> rewardImages;
    std::vector<std::shared_ptr<const Sprite>> icons;
    std::vector<std::shared_ptr<const Sprite>> goalIcons;  // in the goals screen's display order
};

// The file names the content tool writes and the game reads.
inline constexpr const char* kRewardCardBackgrounds[] = {
    "card_cash", "card_gems", "card_tickets", "card_rarity_0", "card_rarity_1", "card_rarity_2", "card_rarity_3"};
inline constexpr const char* kRewardImages[] = {"reward_cash", "reward_gems", "reward_tickets"};
inline constexpr const char* kRewardIcons[] = {"icon_cash", "icon_gems", "icon_tickets", "icon_socialpoints"};
inline constexpr const char* kGoalIcons[] = {"goal_instantTrading", "goal_card",    "goal_mining",
                                             "goal_chapter",        "goal_trading", "goal_realEstate"};
// The card picture of `cardIndex`, in the cards folder.
std::string cardPictureName(std::size_t cardIndex);

// A picture of the reward screens under `parent`, kept to its aspect and letting taps through; without a sprite
// it shows `colour`.
Image& addRewardImage(Node& parent, const char* name, const RectLayout& rect, std::shared_ptr<const Sprite> sprite,
                      Color colour = {});

// The reward screens' pictures from their folder; a missing one is null and logged.
RewardPictures findRewardPictures(const SpriteFolder& sprites);
// card_0.png, card_1.png, ... up to the first that is missing, in `cardIndex` order; each is decoded when a screen
// first shows it.
CardsDataStorage loadCardPictures(const std::filesystem::path& folder);

}  // namespace kav
