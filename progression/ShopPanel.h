#pragma once

namespace kav {

class GameManager;
class Node;
class ShopItemManager;
class ShopManager;
struct ShopItem;
struct ShopPictures;

// The shop's layout. Sizes are in canvas units; every section spans the panel's width and is as tall as it says.
inline constexpr float kShopSectionGap = 40;

// The sections under the manager's `mainContent`, bound to its fields, with their buttons.
void buildShopSections(ShopManager& shop, const ShopPictures& pictures);
// A copy of the tile template of currency packs (`item` picks its colour and unit), or of starter packs, in `grid`,
// at `index` of its layout of `count` tiles.
ShopItemManager& addShopItemTile(Node& grid, const ShopItem& item, int index, int count, GameManager& game,
                                 const ShopPictures& pictures);
ShopItemManager& addStarterPackTile(Node& grid, int index, GameManager& game, const ShopPictures& pictures);
// How tall a grid of `count` tiles is.
float currencyGridHeight(int count);
float starterGridHeight(int count);

}  // namespace kav
