/*
 * Fills one shop tile from a catalogue item and starts the store purchase behind its button. Both
 * generate methods call keep first, which copies the item into the tile and writes its price; the
 * later steps and buyItem read that copy. The tile's image and text pointers are used unchecked,
 * so they have to be set before an item is generated. The free functions serve code that sells or
 * prices a product without a tile.
 */
#include "progression/ShopItemManager.h"

#include "core/BackendCalls.h"
#include "core/GameManager.h"
#include "core/InAppPurchases.h"
#include "core/SoundManager.h"
#include "platform/log/Log.h"
#include "platform/ui/Image.h"
#include "platform/ui/Node.h"
#include "platform/ui/Text.h"
#include "progression/ShopTexts.h"

namespace kav {
namespace {

constexpr std::int32_t kBestOffer = 2;
constexpr Color kOnGold = Color::rgb(0x14203A);
constexpr Color kOnRed = Color::rgb(0xF4F1EA);
// What a buy button says while the store has no price for its product.
constexpr const char* kNoPrice = "Unavailable";

void showFirstPurchaseMark(Node& tile, const GameManager& game) {
    // Evaluated when the tile is filled, so a purchase made later shows here only once the tile is
    // generated again.
    tile.child(0)->child(1)->setActive(!firstPackPurchased(game));
}

// The picture at the tile's place in its list; a list shorter than the catalogue leaves the tile's colour.
void showPicture(Image& image, const std::vector<std::shared_ptr<const Sprite>>& pictures, std::int32_t index) {
    // The negative test comes first because the cast would turn -1 into a huge index.
    if (index < 0 || static_cast<std::size_t>(index) >= pictures.size() || pictures[index] == nullptr) return;
    image.sprite = pictures[static_cast<std::size_t>(index)];
    image.spriteName = image.sprite->name;
    // Replaces the tile's placeholder colour now that there is a sprite to show.
    image.color = {};
    image.preserveAspect = true;
}

}  // namespace

bool firstPackPurchased(const GameManager& game) {
    const Json* purchased = findMember(game.currentPlayer.extraData, "firstPackPurchase");
    // A missing member and a value that cannot be read as a bool both count as no purchase yet.
    return purchased != nullptr && readBoolLenient(*purchased).value_or(false);
}

std::string storePrice(GameManager& game, const std::string& productId) {
    return game.inAppPurchases().getItemPrice(productId).value_or(kNoPrice);
}

void buyProduct(GameManager& game, const std::string& productId) {
    if (SoundManager::Instance != nullptr) SoundManager::Instance->PlaySfx(SFXList::CHOOSE);
    // BuyProductID reports only whether the purchase got under way, so the event below marks a
    // start and not a completed payment.
    if (const auto started = game.inAppPurchases().BuyProductID(productId); !started) {
        Log::error(started.error());
        return;
    }
    game.backend().logPlayfabEvent("initiate_realMoney_purchase", Json{{"item", productId}});
}

void ShopItemManager::keep(const ShopItem& shopItem, const std::string& catalog) {
    item = shopItem;
    // The catalogue name goes on the tile's own copy; the caller's item is left as it was.
    item.catalog = catalog;
    priceText->text = storePrice(game_, item.ItemId);
}

void ShopItemManager::generateShopItem(const ShopItem& shopItem, std::int32_t index, const std::string& catalog) {
    keep(shopItem, catalog);
    // The first purchase of a currency pack gives double; starter packs have no such bonus.
    showFirstPurchaseMark(node(), game_);
    showDeal();
    // The class selects both the picture list and the amount shown. An item of another class
    // leaves the picture and the amount untouched.
    if (item.ItemClass == "simpleItemDiamonds") {
        showPicture(*currencyImage, diamondImageList, index);
        amount->text = std::to_string(item.oCustomData.diamonds);
    } else if (item.ItemClass == "simpleItemTickets") {
        showPicture(*currencyImage, ticketImageList, index);
        amount->text = std::to_string(item.oCustomData.tickets);
    }
}

void ShopItemManager::showDeal() {
    const std::int32_t deal = item.oCustomData.deal;
    dealImage->node().setActive(deal > 0);
    if (deal <= 0) return;
    // Deals count from 1 and textures from 0: deal 2, the best offer, takes dealTextures[1]. Any
    // other positive deal reads "HOT DEAL", and one beyond the list keeps the badge's present
    // picture.
    showPicture(*dealImage, dealTextures, deal - 1);
    Text& words = *dealImage->node().child(0)->get<Text>();
    words.text = deal == kBestOffer ? "BEST OFFER" : "HOT DEAL";
    // Dark on the gold of the best offer, light on the red of a hot deal.
    words.color = deal == kBestOffer ? kOnGold : kOnRed;
}

void ShopItemManager::generateStarterPackItem(const ShopItem& shopItem, const std::string& catalog) {
    keep(shopItem, catalog);
    starterCashAmount->text = std::to_string(item.oCustomData.cash);
    starterTicketsAmount->text = std::to_string(item.oCustomData.tickets);
    starterDiamondsAmount->text = std::to_string(item.oCustomData.diamonds);
    const bool discounted = item.oCustomData.discount > 0;
    // The text's parent is switched, so the whole discount badge goes away and not just its words.
    reductionRateText->node().parent()->setActive(discounted);
    if (discounted) reductionRateText->text = discountText(item.oCustomData.discount);
}

void ShopItemManager::buyItem() { buyProduct(game_, item.ItemId); }

}  // namespace kav
