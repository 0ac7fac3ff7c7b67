#pragma once

#include <memory>
#include <vector>

#include "platform/data/Sprite.h"

namespace kav {

class SpriteFolder;

// The shop's pictures, drawn by the content tool beside the reward pictures: the diamond and ticket packs by their
// place in the catalogue (shop_diamonds_<i>, shop_tickets_<i>), the two deal badges (shop_deal_0 "HOT DEAL",
// shop_deal_1 "BEST OFFER"), the starter and featured pack cards (shop_starter, shop_featured) and the small icons of
// the packs' contents (the reward screens' icon_cash, icon_gems, icon_tickets and the card of shop_card). A picture
// that is missing is null, and the shop shows its colour.
struct ShopPictures {
    std::vector<std::shared_ptr<const Sprite>> diamondImageList;
    std::vector<std::shared_ptr<const Sprite>> ticketImageList;
    std::vector<std::shared_ptr<const Sprite>> dealTextures;
    std::shared_ptr<const Sprite> starterPack;
    std::shared_ptr<const Sprite> featuredPack;
    std::shared_ptr<const Sprite> cashIcon;
    std::shared_ptr<const Sprite> gemsIcon;
    std::shared_ptr<const Sprite> ticketsIcon;
    std::shared_ptr<const Sprite> cardIcon;
};

inline constexpr int kShopDiamondPictures = 5;
inline constexpr int kShopTicketPictures = 3;
inline constexpr int kShopDealPictures = 2;

ShopPictures findShopPictures(const SpriteFolder& sprites);

}  // namespace kav
