/*
 * Builds the shop's node tree: the sections under `mainContent` and the tiles that go into their
 * grids. buildShopSections binds sections, grids, texts and buttons to the ShopManager's fields;
 * the tile functions then add one tile per call to a grid and return its ShopItemManager, whose
 * amounts and price are still empty. Sections, bonus panels, badges and reward rows start hidden,
 * so whatever gets content must also be activated. Places are fixed offsets from the constants
 * below, and the two grid height functions use the same constants as the tiles, so that a grid's
 * height and its tiles agree.
 */
#include "progression/ShopPanel.h"

#include <string>
#include <utility>

#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Node.h"
#include "platform/ui/Text.h"
#include "progression/ShopItemManager.h"
#include "progression/ShopManager.h"
#include "progression/ShopPictures.h"

namespace kav {
namespace {

constexpr float kHeadingHeight = 90;
// Equal to kHeadingHeight, so that the expiry line starts where the heading ends; a taller heading
// needs both changed.
constexpr float kExpiryTop = 90;
constexpr float kExpiryHeight = 60;
constexpr float kHolderHeight = 600;
constexpr float kDailyCardHeight = 300;
constexpr float kTileWidth = 420;
constexpr float kTileHeight = 560;
constexpr float kTileGap = 30;
constexpr float kStarterTileHeight = 330;
// Both tilePlace and currencyGridHeight divide by this. A full row is 3 * 420 + 2 * 30 = 1320
// units wide, which limits how far the tile sizes can grow.
constexpr int kColumns = 3;
constexpr Color kCard = Color::rgb(0x2C3E66);
constexpr Color kPackCard = Color::rgb(0x3A2E6B);
constexpr Color kInk = Color::rgb(0xF4F1EA);
constexpr Color kGold = Color::rgb(0xF2C14E);
constexpr Color kDeal = Color::rgb(0xE5484D);
constexpr Color kBuy = Color::rgb(0x3FB56B);
constexpr Color kGem = Color::rgb(0x8E5CE6);
constexpr Color kTicket = Color::rgb(0xE5484D);
constexpr Color kDark = Color::rgb(0x14203A);
const char* const kFirstPurchaseText = "Double value on your first purchase!";

Text& label(Node& parent, std::string name, const RectLayout& rect, std::string text, float size,
            Color colour = kInk) {
    Text& shown = addText(parent, std::move(name), rect, size, colour);
    shown.text = std::move(text);
    return shown;
}

// A null `sprite` is allowed and leaves a plain rectangle of `colour`, so the layout holds even
// without its pictures.
Image& picture(Node& parent, std::string name, const RectLayout& rect, const std::shared_ptr<const Sprite>& sprite,
               Color colour) {
    Node& node = parent.addChild(std::move(name));
    node.rect = rect;
    auto& image = node.add<Image>(colour);
    // The fallback colour gives way to the default one, so that it does not tint the sprite.
    if (sprite != nullptr) {
        image.sprite = sprite;
        image.spriteName = sprite->name;
        image.color = {};
    }
    // A sprite keeps its proportions within `rect`; a plain colour has none to keep and fills it.
    // Pictures take no raycasts, so they cannot catch a press meant for a button they cover.
    image.preserveAspect = sprite != nullptr;
    image.raycastTarget = false;
    return image;
}

// A green button with its text in "<textName>"; the text is returned.
Text& buyButton(Node& parent, const RectLayout& rect, std::function<void()> press, const char* textName = "Price") {
    Node& button = parent.addChild("Buy");
    button.rect = rect;
    button.add<Image>(kBuy);
    button.add<Button>(std::move(press));
    Text& text = label(button, textName, RectLayout::fill(), "", 44);
    text.bold = true;
    return text;
}

// The section starts inactive and at the top of `content`: `height` is its own size, but its place
// among the other sections is not set here.
Node& addSection(Node& content, const char* name, const char* heading, float height) {
    Node& section = content.addChild(name);
    section.rect = RectLayout::spanX(0, 1, 0, height);
    Text& title = label(section, "Heading", RectLayout::spanX(0.04f, 0.96f, 0, kHeadingHeight), heading, 56);
    title.bold = true;
    title.horizontal = TextAlign::Start;
    section.setActive(false);
    return section;
}

// Sits directly below the heading, from 90 to 150. Sections that use it must start their content
// at kExpiryTop + kExpiryHeight or lower.
Text& expiryText(Node& section) {
    Text& text = label(section, "Expiry", RectLayout::spanX(0.04f, 0.96f, 0, kExpiryHeight, kExpiryTop), "", 40, kGold);
    text.horizontal = TextAlign::Start;
    return text;
}

// The first-purchase bonus, at the right of a section's heading.
Node& firstPaymentBonusPanel(Node& section) {
    Node& panel = section.addChild("FirstPurchaseBonus");
    panel.rect = RectLayout::at({0.96f, 0}, {760, 72}, {0, 10}, {1, 0});
    panel.add<Image>(kGold);
    label(panel, "Text", RectLayout::fill(12, 0, 12, 0), kFirstPurchaseText, 34, kDark).bold = true;
    panel.setActive(false);
    return panel;
}

// The grid starts with zero height because its tile count is not known yet; currencyGridHeight or
// starterGridHeight gives the height once it is. `top` is measured from the top of the section.
Node& grid(Node& section, float top) {
    Node& node = section.addChild("Grid");
    node.rect = RectLayout::spanX(0, 1, 0, 0, top);
    return node;
}

// A reward row of the featured pack: its icon, its amount and what it is.
void rewardRow(Node& rows, const char* name, int index, const std::shared_ptr<const Sprite>& icon, Color colour,
               const char* what) {
    // The place comes from `index` alone, so a row that stays hidden leaves its gap unless the
    // others are moved. The amount ends 300 units from the right edge and the 290 wide label
    // starts after it, so the two cannot overlap.
    Node& row = rows.addChild(name);
    row.rect = RectLayout::spanX(0, 1, 0, 70, static_cast<float>(index) * 78);
    picture(row, "Icon", RectLayout::at({0, 0.5f}, {70, 70}, {0, 0}, {0, 0.5f}), icon, colour);
    label(row, "Text", RectLayout::fill(90, 0, 300, 0), "", 46).horizontal = TextAlign::Start;
    label(row, "Label", RectLayout::at({1, 0.5f}, {290, 80}, {0, 0}, {1, 0.5f}), what, 36).horizontal =
        TextAlign::Start;
    row.setActive(false);
}

// The only content section of fixed size besides the daily rewards: 90 heading + 60 expiry + 600
// holder = 750 units.
void buildFeaturedOffer(ShopManager& shop, Node& content, const ShopPictures& pictures) {
    Node& section = addSection(content, "FeaturedOffer", "Featured Offer", kExpiryTop + kExpiryHeight + kHolderHeight);
    shop.featuredOfferSection = &section;
    shop.featuredPackExpirationDateText = &expiryText(section);
    Node& holder = section.addChild("Holder");
    holder.rect = RectLayout::spanX(0.04f, 0.96f, 0, kHolderHeight, kExpiryTop + kExpiryHeight);
    holder.add<Image>(kCard);
    // Only the holder is bound to the manager. The card, its amount and its reward rows have no
    // field of their own and are reached by walking down from here, so their names and order
    // matter to any code that fills them.
    shop.featuredPackHolder = &holder;
    Node& card = holder.addChild("Card");
    // The 140 units left free at the bottom hold the buy button: 100 high, 20 above the holder's
    // edge, with 20 to spare.
    card.rect = RectLayout::fill(20, 20, 20, 140);
    card.add<Image>(kPackCard);
    Image& main = picture(card, "Main", RectLayout::at({0, 0.5f}, {400, 400}, {20, 0}, {0, 0.5f}),
                          pictures.featuredPack, kGem);
    label(main.node(), "Amount", RectLayout::spanX(0, 1, 1, 90, -10), "", 72).bold = true;
    label(card, "Title", RectLayout::at({0, 0}, {560, 80}, {460, 20}, {0, 0}), "Featured Pack", 52, kGold).bold =
        true;
    Node& rows = card.addChild("Rewards");
    // The card is 600 - 20 - 140 = 440 high, which leaves 440 - 110 - 10 = 320 for the rows. Four
    // rows take 3 * 78 + 70 = 304, so a fifth would not fit.
    rows.rect = RectLayout::fill(460, 110, 20, 10);
    rewardRow(rows, "ExtraDiamonds", 0, pictures.gemsIcon, kGem, "extra diamonds");
    rewardRow(rows, "Tickets", 1, pictures.ticketsIcon, kTicket, "tickets");
    rewardRow(rows, "Cash", 2, pictures.cashIcon, kBuy, "cash");
    rewardRow(rows, "Card", 3, pictures.cardIcon, kGold, "card");
    buyButton(holder, RectLayout::at({0.5f, 1}, {560, 100}, {0, -20}, {0.5f, 1}), [&shop] { shop.buyFeaturedPack(); });
}

// `bonusIndex` does two jobs: it is the slot in firstPaymentBonusPanels, and it decides which
// section and grid fields are bound. It must be 0 for diamonds or 1 for tickets, since the array
// has two slots.
void buildCurrencySection(ShopManager& shop, Node& content, const char* name, const char* heading, int bonusIndex) {
    // The height covers the heading alone. The grid begins 20 units below it and hangs out of the
    // section until the section is made taller.
    Node& section = addSection(content, name, heading, kHeadingHeight);
    shop.firstPaymentBonusPanels[static_cast<std::size_t>(bonusIndex)] = &firstPaymentBonusPanel(section);
    Node& tiles = grid(section, kHeadingHeight + 20);
    if (bonusIndex == 0) {
        shop.diamondsSection = &section;
        shop.diamondsGrid = &tiles;
    } else {
        shop.ticketsSection = &section;
        shop.ticketGrid = &tiles;
    }
}

// Like the currency sections, this one is only as tall as its heading and expiry line (150); the
// grid starts at 160 and its tiles come later.
void buildStarterPacks(ShopManager& shop, Node& content) {
    Node& section = addSection(content, "StarterPacks", "Starter Packs", kExpiryTop + kExpiryHeight);
    shop.starterPackSection = &section;
    shop.starterPackExpirationDateText = &expiryText(section);
    shop.starterPackGrid = &grid(section, kExpiryTop + kExpiryHeight + 10);
}

void buildDailyRewards(ShopManager& shop, Node& content) {
    Node& section = addSection(content, "DailyRewards", "Daily Rewards", kHeadingHeight + 20 + kDailyCardHeight);
    shop.rewardsSection = &section;
    Node& card = section.addChild("Card");
    card.rect = RectLayout::spanX(0.04f, 0.96f, 0, kDailyCardHeight, kHeadingHeight + 20);
    card.add<Image>(kCard);
    // The right inset of 480 keeps the description and the timer clear of the watch button, which
    // takes 400 units plus a margin of 40. In the 300 high card the description spans 30 to 150
    // and the timer 170 to 260.
    Text& description = label(card, "Description", RectLayout::fill(40, 30, 480, 150), "", 44);
    description.horizontal = TextAlign::Start;
    shop.dailAdRewardDescription = &description;
    Node& timer = card.addChild("Timer");
    timer.rect = RectLayout::fill(40, 170, 480, 40);
    label(timer, "Label", RectLayout::fill(0, 0, 380, 0), "Next bonus in", 38, kGold).horizontal = TextAlign::Start;
    Text& time = label(timer, "Time", RectLayout::at({1, 0.5f}, {360, 80}, {0, 0}, {1, 0.5f}), "", 44, kGold);
    time.bold = true;
    time.horizontal = TextAlign::End;
    shop.dailyAdRewardTimerText = &time;
    Node& watch = card.addChild("Watch");
    watch.rect = RectLayout::at({1, 0.5f}, {400, 140}, {-40, 0}, {1, 0.5f});
    watch.addChild("Outline").rect = RectLayout::fill();
    watch.child("Outline")->add<Image>(kBuy).raycastTarget = false;
    Node& face = watch.addChild("Face");
    face.rect = RectLayout::fill(8, 8, 8, 8);
    face.add<Image>(kBuy).raycastTarget = false;
    label(watch, "Label", RectLayout::fill(), "WATCH AD", 46).bold = true;
    // The button sits on the node that holds the outline, face and label, so its whole 400 by 140
    // area belongs to one control. The handler keeps a reference to `shop`, which must live as
    // long as the button can be pressed.
    shop.dailyAdRewardButton = &watch.add<Button>([&shop] { shop.watchAds(); });
}

// The tile's row and column in a grid of `count` tiles: full rows of three, the last row centred.
RectLayout tilePlace(int index, int count) {
    // With 5 tiles, index 3 falls in row 1, which holds min(3, 5 - 3) = 2 tiles. Its column is 0 -
    // 0.5 = -0.5, so x is -0.5 * 450 = -225 and y is 590; index 4 lands at +225. `index` must be
    // below `count`, or the row's tile number drops to zero or less and the centring is off.
    const int row = index / kColumns;
    const int inRow = std::min(kColumns, count - row * kColumns);
    const float column = static_cast<float>(index % kColumns) - static_cast<float>(inRow - 1) / 2;
    return RectLayout::at({0.5f, 0}, {kTileWidth, kTileHeight},
                          {column * (kTileWidth + kTileGap), static_cast<float>(row) * (kTileHeight + kTileGap)},
                          {0.5f, 0});
}

// A tile's card (child 0): its picture, then the first-purchase bonus mark.
Image& tileCard(Node& tile, const RectLayout& rect, Color colour, const RectLayout& pictureRect) {
    // Must be the first thing added to the tile as a child, as its position is how the card is
    // known.
    Node& card = tile.addChild("Card");
    card.rect = rect;
    card.add<Image>(kPackCard).raycastTarget = false;
    // No sprite is given here, so the picture starts as a plain colour with its aspect not kept.
    // Whoever sets a sprite later has to set the colour and aspect as well, as addStarterPackTile
    // does.
    Image& image = picture(card, "Picture", pictureRect, nullptr, colour);
    Node& mark = card.addChild("FirstPurchase");
    mark.rect = RectLayout::at({0, 0}, {110, 64}, {12, 12}, {0, 0});
    mark.add<Image>(kGold).raycastTarget = false;
    label(mark, "Text", RectLayout::fill(), "x2", 40, kDark).bold = true;
    mark.setActive(false);
    return image;
}

// Rows are 85 apart, so the three of a starter pack take 2 * 85 + 70 = 240 of the 270 units in its
// contents box.
Text& amountRow(Node& parent, const char* name, int index, const std::shared_ptr<const Sprite>& icon, Color colour) {
    Node& row = parent.addChild(name);
    row.rect = RectLayout::spanX(0, 1, 0, 70, static_cast<float>(index) * 85);
    picture(row, "Icon", RectLayout::at({0, 0.5f}, {64, 64}, {0, 0}, {0, 0.5f}), icon, colour);
    Text& text = label(row, "Text", RectLayout::fill(84, 0, 0, 0), "", 46);
    text.horizontal = TextAlign::Start;
    text.bold = true;
    return text;
}

}  // namespace

// Rounds up to whole rows and puts a gap only between rows: 5 tiles give (5 + 2) / 3 = 2 rows, so
// 2 * 560 + 30 = 1150. A count of zero or less gives 0 and no negative gap.
float currencyGridHeight(int count) {
    const int rows = (count + kColumns - 1) / kColumns;
    return rows <= 0 ? 0 : static_cast<float>(rows) * kTileHeight + static_cast<float>(rows - 1) * kTileGap;
}

// One pack per row: 2 packs give 2 * 330 + 30 = 690, and no packs give 0.
float starterGridHeight(int count) {
    return count <= 0 ? 0 : static_cast<float>(count) * kStarterTileHeight + static_cast<float>(count - 1) * kTileGap;
}

// `mainContent` must be set before this call. The order of these calls is the order of the
// children, and code that scrolls to a section by its child index depends on it. Calling it twice
// would add a second set of sections and rebind the fields to that set.
void buildShopSections(ShopManager& shop, const ShopPictures& pictures) {
    Node& content = *shop.mainContent;
    buildFeaturedOffer(shop, content, pictures);
    buildCurrencySection(shop, content, "Diamonds", "Diamonds", 0);
    buildStarterPacks(shop, content);
    buildDailyRewards(shop, content);
    buildCurrencySection(shop, content, "Tickets", "Tickets", 1);
}

// `count` must be the final number of tiles in the grid, since it centres the last row; adding a
// tile later means placing that row again.
ShopItemManager& addShopItemTile(Node& grid, const ShopItem& item, int index, int count, GameManager& game,
                                 const ShopPictures& pictures) {
    Node& tile = grid.addChild("Item" + std::to_string(index));
    tile.rect = tilePlace(index, count);
    auto& manager = tile.add<ShopItemManager>(game);
    // Any class other than this one gets the ticket colour and unit.
    const bool diamonds = item.ItemClass == "simpleItemDiamonds";
    manager.currencyImage = &tileCard(tile, RectLayout::fill(), diamonds ? kGem : kTicket,
                                      RectLayout::at({0.5f, 0}, {300, 260}, {0, 70}, {0.5f, 0}));
    Node& deal = tile.addChild("Deal");
    deal.rect = RectLayout::at({1, 0}, {230, 64}, {-12, 12}, {1, 0});
    manager.dealImage = &deal.add<Image>(kDeal);
    manager.dealImage->raycastTarget = false;
    label(deal, "Text", RectLayout::fill(), "", 32).bold = true;
    deal.setActive(false);
    // The parts stack without overlap in the 560 high tile: the picture ends at 70 + 260 = 330,
    // the unit line at 445, and the button starts at 560 - 20 - 90 = 450.
    manager.amount = &label(tile, "Amount", RectLayout::spanX(0, 1, 0, 80, 330), "", 68);
    manager.amount->bold = true;
    label(tile, "Unit", RectLayout::spanX(0, 1, 0, 40, 405), diamonds ? "Diamonds" : "Tickets", 36);
    // The handler refers to the component itself, not to this local name, so it stays valid after
    // the return for as long as the component lives.
    manager.priceText =
        &buyButton(tile, RectLayout::at({0.5f, 1}, {360, 90}, {0, -20}, {0.5f, 1}), [&manager] { manager.buyItem(); });
    manager.dealTextures = pictures.dealTextures;
    manager.diamondImageList = pictures.diamondImageList;
    manager.ticketImageList = pictures.ticketImageList;
    return manager;
}

// Takes no count, because each pack has a full row and its place depends on `index` alone: pack 2
// starts at 2 * 360 = 720.
ShopItemManager& addStarterPackTile(Node& grid, int index, GameManager& game, const ShopPictures& pictures) {
    Node& tile = grid.addChild("Pack" + std::to_string(index));
    tile.rect = RectLayout::spanX(0.04f, 0.96f, 0, kStarterTileHeight,
                                  static_cast<float>(index) * (kStarterTileHeight + kTileGap));
    tile.add<Image>(kCard);
    auto& manager = tile.add<ShopItemManager>(game);
    Image& packPicture = tileCard(tile, RectLayout::at({0, 0.5f}, {290, 290}, {20, 0}, {0, 0.5f}), kGold,
                                  RectLayout::fill(10, 10, 10, 10));
    // tileCard leaves the picture plain, so the sprite is set here in the same way as in
    // `picture`; without one, the gold colour stays.
    if (pictures.starterPack != nullptr) {
        packPicture.sprite = pictures.starterPack;
        packPicture.spriteName = pictures.starterPack->name;
        packPicture.color = {};
        packPicture.preserveAspect = true;
    }
    Node& discount = tile.addChild("Discount");
    discount.rect = RectLayout::at({1, 0}, {360, 70}, {-24, 20}, {1, 0});
    discount.add<Image>(kDeal).raycastTarget = false;
    manager.reductionRateText = &label(discount, "Text", RectLayout::fill(), "", 36);
    manager.reductionRateText->bold = true;
    discount.setActive(false);
    Node& contents = tile.addChild("Contents");
    // The left inset of 340 clears the picture, which ends at 310, and the right inset of 400
    // clears the button, which needs 340 + 24.
    contents.rect = RectLayout::fill(340, 30, 400, 30);
    manager.starterDiamondsAmount = &amountRow(contents, "Diamonds", 0, pictures.gemsIcon, kGem);
    manager.starterTicketsAmount = &amountRow(contents, "Tickets", 1, pictures.ticketsIcon, kTicket);
    manager.starterCashAmount = &amountRow(contents, "Cash", 2, pictures.cashIcon, kBuy);
    manager.priceText = &buyButton(tile, RectLayout::at({1, 1}, {340, 100}, {-24, -24}, {1, 1}),
                                   [&manager] { manager.buyItem(); });
    return manager;
}

}  // namespace kav
