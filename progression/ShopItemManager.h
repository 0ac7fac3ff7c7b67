#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/player/ShopItem.h"
#include "platform/data/Sprite.h"
#include "platform/ui/Behaviour.h"

namespace kav {

class GameManager;
class Image;
class Node;
class Text;

// One tile of the shop: a currency pack or a starter pack, its price from the store, its badge and what it gives.
// The tile's child 0 holds, as its child 1, the first-purchase bonus mark.
class ShopItemManager : public Behaviour {
public:
    explicit ShopItemManager(GameManager& game) : game_(game) {}

    Image* dealImage = nullptr;  // its first child's text names the deal
    Image* currencyImage = nullptr;
    std::vector<std::shared_ptr<const Sprite>> dealTextures;
    std::vector<std::shared_ptr<const Sprite>> ticketImageList;
    std::vector<std::shared_ptr<const Sprite>> diamondImageList;
    Text* priceText = nullptr;
    Text* reductionRateText = nullptr;
    Text* amount = nullptr;
    Text* starterDiamondsAmount = nullptr;
    Text* starterTicketsAmount = nullptr;
    Text* starterCashAmount = nullptr;
    ShopItem item;

    // A currency pack at `index` of its catalogue list.
    void generateShopItem(const ShopItem& shopItem, std::int32_t index, const std::string& catalog);
    void generateStarterPackItem(const ShopItem& shopItem, const std::string& catalog);
    // The tile's buy button.
    void buyItem();

private:
    void keep(const ShopItem& shopItem, const std::string& catalog);
    void showDeal();

    GameManager& game_;
};

// Starts the store purchase of `productId`: a refusal (the store is not ready) is logged and nothing follows; a
// purchase under way is reported to the backend as "initiate_realMoney_purchase".
void buyProduct(GameManager& game, const std::string& productId);
// The store's localised price of a product; "Unavailable" while the store does not know it.
std::string storePrice(GameManager& game, const std::string& productId);
// Whether the player has bought a pack before ("firstPackPurchase" of the record's extra data).
bool firstPackPurchased(const GameManager& game);

}  // namespace kav
