/*
 * Builds the special-offer popup and runs it. One popup holds two faces, the starter packs and the
 * featured pack; each init call shows one, hides the other and fills in its goods and end time.
 * buildSpecialPop creates the manager first, and the face builders then store their nodes in it
 * and bind their buttons to it. Starter packs are bought from here through the in-app purchases,
 * while the featured pack only leads to the shop. Filling the faces and buying go through game_,
 * which buildSpecialPop does not set, so it has to be there before them.
 */
#include "core/SpecialPopManager.h"

#include <cstdio>
#include <string>

#include "core/BackendCalls.h"
#include "core/GameManager.h"
#include "core/InAppPurchases.h"
#include "core/SortingOrders.h"
#include "core/SoundManager.h"
#include "core/utility/TimeFormat.h"
#include "platform/log/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Node.h"
#include "platform/ui/Text.h"

namespace kav {
namespace {

// The number of cells is fixed when the popup is built. addStarterCell centres them for exactly
// three, so the two have to change together.
constexpr std::size_t kStarterCells = 3;
constexpr const char* kStarterPackProduct = "com.velmora.kav.starterpack.";
constexpr Vec2 kCardSize{1360, 1420};
constexpr Vec2 kCellSize{410, 900};
constexpr float kCellGap = 30;
constexpr float kFirstRowY = 50;  // the featured pack's rows of goods
constexpr float kRowStep = 175;
constexpr Color kBackdrop = Color::rgb(0x070D1C, 210);
constexpr Color kCardColor = Color::rgb(0x14203A);
constexpr Color kCellColor = Color::rgb(0x22335A);
constexpr Color kGold = Color::rgb(0xF2C14E);
constexpr Color kRibbon = Color::rgb(0xE5484D);
constexpr Color kBuyColor = Color::rgb(0x3FB56B);
constexpr Color kInk = Color::rgb(0xF4F1EA);
constexpr Color kMuted = Color::rgb(0x9FB0D0);
// The top bar's colours for the three currencies and the cards.
constexpr Color kGemColor = Color::rgb(0x8E5CE6);
constexpr Color kTicketColor = Color::rgb(0xE5484D);
constexpr Color kCashColor = Color::rgb(0x3FB56B);
constexpr Color kCardIconColor = Color::rgb(0xF2C14E);

// Child indices of a starter cell, in the order addStarterCell adds them. fillStarterCell finds
// its texts by these numbers, so a child added in between shifts those after it.
enum CellChild : std::size_t { DISCOUNT, DIAMONDS, TICKETS, CASH, PRICE, BUY };

Text& addLabel(Node& parent, const char* name, const RectLayout& rect, std::string text, float size, Color color) {
    Text& label = addText(parent, name, rect, size, color);
    label.text = std::move(text);
    return label;
}

// Works for any node with a child "Value" that carries a Text: the amount rows, the discount
// ribbon and the price. The child must exist, since the result is dereferenced.
Text& valueOf(Node& holder) { return *holder.child("Value")->get<Text>(); }

// A round currency icon with its glyph, and the amount beside it.
Node& addAmountRow(Node& parent, const char* name, const RectLayout& rect, const char* glyph, Color color,
                   float fontSize) {
    Node& row = parent.addChild(name);
    row.rect = rect;
    Node& icon = row.addChild("Icon");
    icon.rect = RectLayout::at({0, 0.5f}, {96, 96}, {20, 0}, {0, 0.5f});
    icon.add<Image>(color);
    addLabel(icon, "Glyph", RectLayout::fill(), glyph, 56, kInk).bold = true;
    // The amount starts at 136: the icon's offset of 20, its width of 96 and a gap of 20. Wrapping
    // is off, so a long amount stays on one line.
    Text& value = addLabel(row, "Value", RectLayout::fill(136, 0, 10, 0), "", fontSize, kInk);
    value.bold = true;
    value.wrap = false;
    value.horizontal = TextAlign::Start;
    return row;
}

Node& addButton(Node& parent, const char* name, const RectLayout& rect, const char* label, Color color,
                std::function<void()> onPress) {
    Node& button = parent.addChild(name);
    button.rect = rect;
    button.add<Image>(color);
    button.add<Button>(std::move(onPress));
    addLabel(button, "Label", RectLayout::fill(), label, 52, kInk).bold = true;
    return button;
}

// The face's card with its title, subtitle, end-time text and close cross.
Node& addFace(Node& popup, const char* name, const char* title, const char* subtitle, Text*& timer,
              SpecialPopManager& manager) {
    Node& face = popup.addChild(name);
    face.rect = RectLayout::at({0.5f, 0.5f}, kCardSize);
    face.add<Image>(kCardColor);
    Node& header = face.addChild("Header");
    header.rect = RectLayout::at({0.5f, 0}, {kCardSize.x, 24}, {}, {0.5f, 0});
    header.add<Image>(kGold);
    addLabel(face, "Title", RectLayout::at({0.5f, 0}, {1100, 120}, {0, 70}, {0.5f, 0}), title, 88, kGold).bold = true;
    addLabel(face, "Subtitle", RectLayout::at({0.5f, 0}, {1200, 90}, {0, 190}, {0.5f, 0}), subtitle, 46, kMuted);
    // Handed back through `timer`, because each face has its own end-time text and the init calls
    // rewrite it.
    timer = &addLabel(face, "Timer", RectLayout::at({0.5f, 0}, {1240, 80}, {0, 290}, {0.5f, 0}), "", 46, kInk);
    // The manager is captured by reference. It is a component of the popup node, above the faces
    // in the same tree, so the buttons must not be moved to a tree that outlives it.
    addButton(face, "Close", RectLayout::at({1, 0}, {110, 110}, {-20, 40}, {1, 0}), "\u2715", Color::rgb(0x1E1A2E),
              [&manager] { manager.close(); });
    return face;
}

Node& addStarterCell(Node& holder, std::size_t index, SpecialPopManager& manager) {
    Node& cell = holder.addChild("Pack" + std::to_string(index + 1));
    // Places the cells around the middle one: indices 0, 1 and 2 give x = -440, 0 and 440, a
    // cell's width of 410 plus the gap of 30.
    const float x = (static_cast<float>(index) - 1.0f) * (kCellSize.x + kCellGap);
    cell.rect = RectLayout::at({0.5f, 0}, kCellSize, {x, 0}, {0.5f, 0});
    cell.add<Image>(kCellColor);
    Node& discount = cell.addChild("Discount");
    discount.rect = RectLayout::at({0.5f, 0}, {kCellSize.x, 110}, {}, {0.5f, 0});
    discount.add<Image>(kRibbon);
    addLabel(discount, "Value", RectLayout::fill(), "", 54, kInk).bold = true;
    const float rowWidth = kCellSize.x - 20;
    addAmountRow(cell, "Diamonds", RectLayout::at({0.5f, 0}, {rowWidth, 120}, {0, 170}, {0.5f, 0}), "\u25C6", kGemColor,
                 60);
    addAmountRow(cell, "Tickets", RectLayout::at({0.5f, 0}, {rowWidth, 120}, {0, 320}, {0.5f, 0}), "T", kTicketColor,
                 60);
    addAmountRow(cell, "Cash", RectLayout::at({0.5f, 0}, {rowWidth, 120}, {0, 470}, {0.5f, 0}), "$", kCashColor, 60);
    Node& price = cell.addChild("Price");
    price.rect = RectLayout::at({0.5f, 0}, {rowWidth, 100}, {0, 630}, {0.5f, 0});
    addLabel(price, "Value", RectLayout::fill(), "", 56, kGold).bold = true;
    // Products are numbered from 1 and cells from 0. The number comes from the cell's position,
    // not from the item shown in it, so the packs have to be passed in product order.
    const int pack = static_cast<int>(index) + 1;
    addButton(cell, "Buy", RectLayout::at({0.5f, 1}, {kCellSize.x - 60, 130}, {0, -30}, {0.5f, 1}), "BUY", kBuyColor,
              [&manager, pack] { manager.initiateStarterpackPurchase(pack); });
    return cell;
}

void buildStarterFace(Node& popup, SpecialPopManager& manager) {
    Node& face = addFace(popup, "StarterPackPanel", "STARTER PACK", "Diamonds, tickets and cash for a flying start",
                         manager.starterTimerText, manager);
    manager.starterPackPanel = &face;
    Node& packs = face.addChild("Packs");
    packs.rect = RectLayout::at({0.5f, 0}, {kCardSize.x - 80, kCellSize.y}, {0, 420}, {0.5f, 0});
    // The cells are the holder's only children and are added in order, so initStarterPop can reach
    // each one by its index.
    for (std::size_t index = 0; index < kStarterCells; ++index) addStarterCell(packs, index, manager);
    manager.starterPacksHolder = &packs;
}

void buildFeaturedFace(Node& popup, SpecialPopManager& manager) {
    Node& face = addFace(popup, "FeaturedPackPanel", "FEATURED PACK", "This pack waits for you in the shop",
                         manager.featuredTimerText, manager);
    manager.featuredPackPanel = &face;
    Node& contents = face.addChild("Contents");
    contents.rect = RectLayout::at({0.5f, 0}, {900, 740}, {0, 400}, {0.5f, 0});
    contents.add<Image>(kCellColor);
    // The three arrays run in parallel, one entry a row. fillFeaturedContents looks the rows up by
    // these names.
    const char* names[] = {"Diamonds", "Cash", "Tickets", "Cards"};
    const char* glyphs[] = {"\u25C6", "$", "T", "\u2605"};
    const Color colors[] = {kGemColor, kCashColor, kTicketColor, kCardIconColor};
    // The rows start at 50, 225, 400 and 575, each 150 high, so the last one ends at 725 inside
    // the 740 of the box. This is the layout with all four shown; fillFeaturedContents closes the
    // gaps when some are hidden.
    for (std::size_t row = 0; row < 4; ++row)
        addAmountRow(
            contents, names[row],
            RectLayout::at({0.5f, 0}, {800, 150}, {0, kFirstRowY + kRowStep * static_cast<float>(row)}, {0.5f, 0}),
            glyphs[row], colors[row], 66);
    addButton(face, "Claim", RectLayout::at({0.5f, 1}, {720, 150}, {0, -60}, {0.5f, 1}), "CLAIM IN SHOP", kBuyColor,
              [&manager] { manager.claimFeaturedInShop(); });
}

// A discount fraction as the percentage the offer prints: 0.35 gives "35", 0.125 gives "12.5".
std::string percentText(float discount) {
    char text[32];
    // %g drops trailing zeros and keeps six significant digits, which also rounds away the small
    // error a float fraction carries after the multiplication.
    std::snprintf(text, sizeof text, "%g", static_cast<double>(discount * 100.0f));
    return text;
}

// An amount of zero or less hides the row. The text is written either way, so a row shown again
// does not carry the amount of an earlier pack.
void showAmount(Node& row, std::int64_t amount, std::string text) {
    row.setActive(amount > 0);
    valueOf(row).text = std::move(text);
}

}  // namespace

// Prepares the starter face but leaves the popup's own active state alone. Packs beyond the third
// are ignored, and cells without a pack are hidden: two packs leave the third cell inactive.
void SpecialPopManager::initStarterPop(const std::vector<ShopItem>& packs, std::int64_t remainingSeconds) {
    featuredPackPanel->setActive(false);
    starterPackPanel->setActive(true);
    starterTimerText->text =
        "ends in " + Utility::getTimeForLongEvents(remainingSeconds - 1000) + " (Purchase Limit: 1)";
    for (std::size_t index = 0; index < kStarterCells; ++index) {
        Node& cell = *starterPacksHolder->child(index);
        cell.setActive(index < packs.size());
        if (index < packs.size()) fillStarterCell(cell, packs[index]);
    }
}

void SpecialPopManager::fillStarterCell(Node& cell, const ShopItem& pack) {
    const ShopItemCustomData& goods = pack.oCustomData;
    valueOf(*cell.child(DISCOUNT)).text = percentText(goods.discount) + "% OFF!";
    valueOf(*cell.child(DIAMONDS)).text = std::to_string(goods.diamonds);
    valueOf(*cell.child(TICKETS)).text = std::to_string(goods.tickets);
    valueOf(*cell.child(CASH)).text = std::to_string(goods.cash);
    // A pack the store has no price for gets an empty price text, which also clears one left from
    // an earlier filling.
    valueOf(*cell.child(PRICE)).text = game_->inAppPurchases().getItemPrice(pack.ItemId).value_or("");
}

void SpecialPopManager::initFeaturedPop(const std::string& /*type*/, std::int64_t remainingSeconds) {
    starterPackPanel->setActive(false);
    featuredPackPanel->setActive(true);
    featuredTimerText->text = "ends in " + Utility::getTimeForLongEvents(remainingSeconds - 1000);
    fillFeaturedContents();
}

void SpecialPopManager::fillFeaturedContents() {
    const FeaturedPackInfo& pack = game_->currentPlayer.featuredPackInfo;
    Node& contents = *featuredPackPanel->child("Contents");
    const std::string extra = pack.extraDiamonds > 0 ? " + " + std::to_string(pack.extraDiamonds) + " bonus" : "";
    // The row's visibility depends on the sum, so a pack with bonus diamonds alone still shows it.
    // 500 diamonds with 50 extra print as "500 + 50 bonus", not as 550.
    showAmount(*contents.child("Diamonds"), pack.diamonds + pack.extraDiamonds, std::to_string(pack.diamonds) + extra);
    showAmount(*contents.child("Cash"), pack.cash, std::to_string(pack.cash));
    showAmount(*contents.child("Tickets"), pack.tickets, std::to_string(pack.tickets));
    showAmount(*contents.child("Cards"), pack.card,
               std::to_string(pack.card) + (pack.card == 1 ? " collectible card" : " collectible cards"));
    // What the pack gives stands in one column, without the gaps of what it does not.
    float y = kFirstRowY;
    // The order is that of the children: diamonds, cash, tickets, cards. Without cash, the
    // diamonds stay at 50, the tickets move up to 225 and the cards to 400. A hidden row keeps its
    // old position and gets a new one the next time it is shown.
    for (const auto& row : contents.children()) {
        if (!row->activeSelf()) continue;
        row->rect.position.y = y;
        y += kRowStep;
    }
}

// Only starts the purchase: success here means that the store took the request, and no goods are
// handed out. `index` is the product number, 1 to 3 from the cells' buttons, and is appended to
// the product prefix.
void SpecialPopManager::initiateStarterpackPurchase(int index) {
    if (SoundManager::Instance != nullptr) SoundManager::Instance->PlaySfx(SFXList::CHOOSE);
    const std::string productId = kStarterPackProduct + std::to_string(index);
    if (auto bought = game_->inAppPurchases().BuyProductID(productId); !bought) {
        // The store refused the request: nothing was bought, and the offer stays.
        Log::error("starter pack " + productId + ": " + bought.error());
        game_->displayErrorPop(ErrorPop::SHOW, bought.error(), ErrorPop::NO_RETRY, ErrorPop::NO_DYNAMIC_RETRY);
        return;
    }
    // Reached only after the store took the request, so refused attempts do not show up as
    // initiated purchases.
    game_->backend().logPlayfabEvent("initiate_realMoney_purchase", Json{{"item", productId}});
    close();
}

void SpecialPopManager::claimFeaturedInShop() {
    game_->goToStore(0);
    close();
}

// Hides the popup but keeps its nodes, so the stored pointers stay valid and either init call can
// fill it again. The sound is left out when there is no sound manager.
void SpecialPopManager::close() {
    if (SoundManager::Instance != nullptr) SoundManager::Instance->PlaySfx(SFXList::DELETE);
    node().setActive(false);
}

Node& buildSpecialPop(Node& parent) {
    Node& popup = parent.addChild("SpecialPop");
    popup.rect = RectLayout::fill();
    // Layer 950 lies over the loading overlay (900) and under the error popup (1000), so the error
    // of a refused purchase can be read over the offer that stays open.
    popup.sortingOrder = SortingOrders::popup;
    popup.add<Image>(kBackdrop);
    // Added before the faces, in contrast to a manager that receives finished parts: the builders
    // write into its fields and their buttons refer to it.
    auto& manager = popup.add<SpecialPopManager>();
    buildStarterFace(popup, manager);
    buildFeaturedFace(popup, manager);
    // Hidden last, once both faces are built. Neither has been hidden by itself yet; the first
    // init call leaves just one of them active.
    popup.setActive(false);
    return popup;
}

}  // namespace kav
