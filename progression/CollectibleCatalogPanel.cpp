/*
 * Builds the cards panel and connects it to its catalogue component. The component is created
 * first, because the builders for tabs, grids and popup store their nodes in it and bind their
 * buttons to its methods. Tabs, grids and titles are made in one shared order, so a single index
 * finds the matching tab, scroll view and category. The cells themselves are not built here: the
 * catalogue receives a factory and calls it whenever it fills a grid or opens the popup.
 */
#include "progression/CollectibleCatalogPanel.h"

#include <array>

#include "core/TabButton.h"
#include "core/TabGroup.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Node.h"
#include "platform/ui/InertialScrollView.h"
#include "platform/ui/Text.h"
#include "progression/CollectibleCatalogManager.h"
#include "progression/CollectibleManager.h"
#include "progression/RewardPictures.h"

namespace kav {
namespace {

// The order must match the category values, since the catalogue turns a tab index straight into a
// category. The strings serve as tab captions, as parts of node names and as the catalogue's
// titles, which it also uses to find stored badges.
constexpr std::array<const char*, COLLECTIBLE_CATEGORY_COUNT> kTitles = {"GOODS", "DONATIONS", "EXPERIENCES"};
constexpr float kTabsTop = 150.0f;
constexpr float kTabHeight = 120.0f;
// The tabs end at 150 + 120 = 270, which leaves a gap of 20 above the grids.
constexpr float kGridsTop = 290.0f;
constexpr Color kPage = Color::rgb(0x14203A);
constexpr Color kInk = Color::rgb(0xF6F1E4);
constexpr Color kGold = Color::rgb(0xF2C14E);
constexpr Color kCard = Color::rgb(0x1F2E52);
constexpr Color kBadge = Color::rgb(0xE0483E);
constexpr Color kBuy = Color::rgb(0x3FB36B);

Text& label(Node& parent, const char* name, const RectLayout& rect, float size, Color color = kInk) {
    Text& text = addText(parent, name, rect, size, color);
    text.bold = true;
    return text;
}

void buildTabs(Node& panel, CollectibleCatalogManager& catalogue) {
    Node& tabs = panel.addChild("Tabs");
    tabs.rect = RectLayout::spanX(0.03f, 0.97f, 0, kTabHeight, kTabsTop);
    auto& group = tabs.add<TabGroup>();
    for (int i = 0; i < COLLECTIBLE_CATEGORY_COUNT; ++i) {
        Node& tab = tabs.addChild(kTitles[static_cast<std::size_t>(i)]);
        const float from = static_cast<float>(i) / COLLECTIBLE_CATEGORY_COUNT;
        // An equal share of the width less 0.005 on both sides: the middle of three tabs runs from
        // about 0.338 to 0.662.
        tab.rect = RectLayout::spanX(from + 0.005f, from + 1.0f / COLLECTIBLE_CATEGORY_COUNT - 0.005f, 0.5f, kTabHeight);
        tab.add<Image>(Color::rgb(0x1B2A49));
        // The label must be added before the badge. The catalogue finds the badge as child 1 of
        // the tab, and the count as child 0 of the badge.
        label(tab, "Label", RectLayout::fill(), 46).text = kTitles[static_cast<std::size_t>(i)];
        Node& badge = tab.addChild("Badge");
        badge.rect = RectLayout::at({1, 0}, {70, 70}, {-30, 20});
        badge.add<Image>(kBadge).raycastTarget = false;
        label(badge, "Count", RectLayout::fill(), 36);
        // Hidden until the catalogue finds stored new cards for this category.
        badge.setActive(false);
        auto& button = tab.add<TabButton>();
        button.tabGroup = &group;
        // The index is captured by value, as the loop variable is gone by the time a tab is
        // tapped.
        button.onTabSelected = [&catalogue, i] { catalogue.showTabInfo(i); };
    }
    catalogue.firstTab = tabs.child(0);
}

void buildGrids(Node& panel, CollectibleCatalogManager& catalogue) {
    // Looks up the group made by buildTabs(), so that function has to run first.
    auto& group = *panel.child("Tabs")->get<TabGroup>();
    for (int i = 0; i < COLLECTIBLE_CATEGORY_COUNT; ++i) {
        Node& view = panel.addChild(std::string("Scroll") + kTitles[static_cast<std::size_t>(i)]);
        view.rect = RectLayout::fill(0, kGridsTop, 0, 0);
        view.clipsChildren = true;
        Node& grid = view.addChild("Grid");
        // The height starts at 0 and is set by the catalogue once the cells are in. With the pivot
        // at the top edge, the grid then grows downwards and its first row stays in place.
        grid.rect = RectLayout::spanX(0, 1, 0, 0);
        grid.rect.pivot = {0.5f, 0};
        view.add<InertialScrollView>(grid, false, true);
        view.setActive(false);
        // Views are pushed in tab order, so a view's position in the group's list equals its tab's
        // index.
        group.panelToShowList.push_back(&view);
        catalogue.categoryContentList[static_cast<std::size_t>(i)] = &grid;
    }
}

Node& buildBuyButton(Node& popup, CollectibleCatalogManager& catalogue, const RewardPictures& pictures) {
    Node& buy = popup.addChild("Buy");
    buy.rect = RectLayout::at({0.5f, 1}, {560, 150}, {0, -120});
    buy.add<Image>(kBuy);
    // Cash and gems icons share one spot, and showPopup() leaves one of them visible. Both must
    // stay direct children of the button, because the tutorial finds it as the cash icon's parent.
    // The popup reads icons 0, 1 and 3, so the list needs at least four entries.
    catalogue.popupCashIcon = &addRewardImage(buy, "Cash", RectLayout::at({0.22f, 0.5f}, {90, 90}), pictures.icons.at(0)).node();
    catalogue.popupGemsIcon = &addRewardImage(buy, "Gems", RectLayout::at({0.22f, 0.5f}, {90, 90}), pictures.icons.at(1)).node();
    catalogue.popupUpgradePriceText = &label(buy, "Price", RectLayout::fill(200, 0, 40, 0), 64);
    buy.add<Button>([&catalogue] { catalogue.purchaseCard(); });
    return buy;
}

void buildPopup(Node& panel, CollectibleCatalogManager& catalogue, const RewardPictures& pictures) {
    Node& dark = panel.addChild("Dark");
    dark.rect = RectLayout::fill();
    dark.add<Image>(Color::rgb(0x000000, 170));
    // A tap anywhere outside the card closes the popup, just like the close button.
    dark.add<Button>([&catalogue] { catalogue.closePopup(); });
    dark.setActive(false);
    Node& popup = panel.addChild("Popup");
    popup.rect = RectLayout::at({0.5f, 0.5f}, {1100, 1380});
    popup.add<Image>(kCard);
    popup.add<Button>();  // the card itself keeps its taps from the dark layer
    catalogue.popupRarityText = &label(popup, "Type", RectLayout::spanX(0, 1, 0, 100, 40), 56, kGold);
    Node& picture = popup.addChild("Picture");
    picture.rect = RectLayout::at({0.5f, 0}, {420, 560}, {50, 200}, {0.5f, 0});
    catalogue.popupImageContainer = &picture;
    catalogue.popupTypeText = &label(popup, "Owned", RectLayout::spanX(0, 1, 0, 90, 800), 52);
    Node& points = popup.addChild("Points");
    points.rect = RectLayout::at({0.5f, 0}, {420, 110}, {0, 900}, {0.5f, 0});
    addRewardImage(points, "Icon", RectLayout::at({0, 0.5f}, {90, 90}, {55, 0}), pictures.icons.at(3));
    catalogue.socialPointText = &label(points, "Amount", RectLayout::fill(120, 0, 0, 0), 60, kGold);
    buildBuyButton(popup, catalogue, pictures);
    Node& close = popup.addChild("Close");
    close.rect = RectLayout::at({1, 0}, {110, 110}, {-30, 30}, {1, 0});
    close.add<Image>(Color::rgb(0x33446B));
    label(close, "X", RectLayout::fill(), 60).text = "X";
    close.add<Button>([&catalogue] { catalogue.closePopup(); });
    // Layer and popup start hidden separately, and the catalogue switches them on and off as a
    // pair.
    popup.setActive(false);
    catalogue.darkBackground = &dark;
    catalogue.popupContainer = &popup;
}

}  // namespace

Node& buildCardsPanel(Node& parent, GameManager& game, const RewardPictures& pictures) {
    Node& panel = parent.addChild("CardsPanel");
    panel.rect = RectLayout::fill();
    panel.add<Image>(kPage);
    auto& catalogue = panel.add<CollectibleCatalogManager>(game);
    catalogue.categoryText = &label(panel, "Title", RectLayout::spanX(0.05f, 0.95f, 0, 110, 30), 72);
    for (std::size_t i = 0; i < kTitles.size(); ++i) catalogue.categoryTitles[i] = kTitles[i];
    buildTabs(panel, catalogue);
    buildGrids(panel, catalogue);
    buildPopup(panel, catalogue, pictures);
    // The factory outlives this call, so it keeps its own copy of the pictures, while the game is
    // held by reference and must outlive the panel. The written return type matters: without it
    // the lambda would return a Node by value. It has to be set before the first grid is filled,
    // as calling an empty std::function throws.
    catalogue.collectibleInfoPrefab = [&game, pictures](Node& grid) -> Node& {
        return buildCollectibleCell(grid, game, pictures);
    };
    return panel;
}

}  // namespace kav
