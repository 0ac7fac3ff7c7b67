/*
 * Looks up the shop's sprites by name and gathers them in one ShopPictures, which the panel and
 * tile builders then read.
 */
#include "progression/ShopPictures.h"

#include <string>

#include "platform/data/SpriteFolder.h"

namespace kav {
namespace {

// A sprite that is not found still takes its slot, so the list always has `count` entries and
// entry i is the one named `prefix` + i. Dropping nulls would shift later pictures onto the wrong
// packs.
std::vector<std::shared_ptr<const Sprite>> numbered(const SpriteFolder& sprites, const std::string& prefix, int count) {
    std::vector<std::shared_ptr<const Sprite>> found;
    for (int index = 0; index < count; ++index) found.push_back(sprites.find(prefix + std::to_string(index)));
    return found;
}

}  // namespace

ShopPictures findShopPictures(const SpriteFolder& sprites) {
    ShopPictures pictures;
    pictures.diamondImageList = numbered(sprites, "shop_diamonds_", kShopDiamondPictures);
    pictures.ticketImageList = numbered(sprites, "shop_tickets_", kShopTicketPictures);
    pictures.dealTextures = numbered(sprites, "shop_deal_", kShopDealPictures);
    pictures.starterPack = sprites.find("shop_starter");
    pictures.featuredPack = sprites.find("shop_featured");
    pictures.cashIcon = sprites.find("icon_cash");
    pictures.gemsIcon = sprites.find("icon_gems");
    pictures.ticketsIcon = sprites.find("icon_tickets");
    pictures.cardIcon = sprites.find("shop_card");
    return pictures;
}

}  // namespace kav
