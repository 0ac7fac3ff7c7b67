/*
 * Builds the node tree of the stock market panel in code and connects it to the SPManager that
 * sits on the panel's root node. The builders store the widgets the manager works with in its
 * public pointers and give the buttons handlers that call back into it. Widgets without such a
 * pointer are found again by stockRow and stockPopup, which walk the tree by child name and index.
 * Those names and the order of the rows are therefore a contract between the two halves: renaming
 * or moving a node means changing its lookup too.
 */
#include "moneygames/StockMarketLayout.h"

#include <string>

#include "moneygames/SPManager.h"
#include "moneygames/StockArithmetic.h"
#include "moneygames/StockSparkline.h"
#include "platform/media/Chart.h"
#include "platform/ui/Button.h"
#include "moneygames/ChartPanelColors.h"
#include "platform/ui/Image.h"
#include "platform/ui/Node.h"
#include "platform/ui/Text.h"

namespace kav {

namespace {

using namespace ChartPanelColors;

// A pitch of 250 over a height of 230 leaves 20 units between rows. The fifth row starts at 4 *
// 250 = 1000 and ends at 1230 below the top of the list.
constexpr float kRowHeight = 230;
constexpr float kRowPitch = 250;
constexpr float kListTop = 240;

Text& label(Node& parent, const char* name, const RectLayout& rect, float size, Color color, TextAlign align,
            bool bold = false) {
    Text& text = addText(parent, name, rect, size, color);
    text.horizontal = align;
    text.bold = bold;
    return text;
}

// Shared by the rows and the popup, so showLogo can fill either: it expects the Image on this node
// and the letter in a child called "Initial". The colour set here is a placeholder until then.
Node& logoView(Node& parent, const RectLayout& rect, float letterSize) {
    Node& logo = parent.addChild("Logo");
    logo.rect = rect;
    logo.add<Image>(kControl).raycastTarget = false;
    label(logo, "Initial", RectLayout::fill(), letterSize, kInk, TextAlign::Center, true);
    return logo;
}

// The Image and the Button share one node, and callers hang their captions under it through
// node(). Unlike the decorative images, this one keeps its raycast setting, since it is the
// surface to be tapped.
Button& button(Node& parent, const char* name, const RectLayout& rect, Color color, std::function<void()> click) {
    Node& node = parent.addChild(name);
    node.rect = rect;
    node.add<Image>(color);
    return node.add<Button>(std::move(click));
}

// The index serves as the row's vertical place, its slot in stockButtons and its child position in
// the list, which stockRow relies on. Rows must be added in ascending order with no other child
// before them.
void buildRow(Node& list, SPManager& manager, const StockEntry& entry, int index) {
    Node& row = list.addChild("Row" + std::to_string(index));
    row.rect = RectLayout::at({0.5f, 0}, {1360, kRowHeight}, {0, static_cast<float>(index) * kRowPitch}, {0.5f, 0});
    row.add<Image>(kCard);
    // The key is copied into a std::string because the handler runs long after this call and
    // openGrpah takes a string, not a view. stockButtons has kStocks slots, so a longer
    // kStockEntries needs a larger kStocks.
    manager.stockButtons[static_cast<std::size_t>(index)] =
        &row.add<Button>([&manager, key = std::string(entry.key)] { manager.openGrpah(key); });
    logoView(row, RectLayout::at({0, 0.5f}, {150, 150}, {30, 0}, {0, 0.5f}), 90);
    label(row, "Name", RectLayout::at({0, 0}, {470, 90}, {210, 30}, {0, 0}), 44, kInk, TextAlign::Start, true);
    label(row, "Price", RectLayout::at({0, 0}, {470, 80}, {210, 120}, {0, 0}), 42, kQuiet, TextAlign::Start);
    Node& spark = row.addChild("Spark");
    spark.rect = RectLayout::at({0, 0.5f}, {330, 150}, {700, 0}, {0, 0.5f});
    // The sparkline draws on the Chart it is given, so the Chart is added to the same node first,
    // as its argument.
    spark.add<StockSparkline>(spark.add<Chart>());
    label(row, "Change", RectLayout::at({1, 0.5f}, {260, 90}, {-30, 10}, {1, 0.5f}), 44, kStockGreen, TextAlign::End,
          true);
    // Takes 14 to 66 units from the row's top, while the change text takes 80 to 170, so the two
    // do not overlap. It starts hidden, and stockRow hands out the node itself so that it can be
    // switched on.
    Node& marker = row.addChild("Marker");
    marker.rect = RectLayout::at({1, 0}, {220, 52}, {-20, 14}, {1, 0});
    marker.add<Image>(kGold).raycastTarget = false;
    label(marker, "Label", RectLayout::fill(), 30, kDarkInk, TextAlign::Center, true).text = "OPEN BET";
    marker.setActive(false);
}

void buildChart(Node& card, SPManager& manager) {
    Node& ground = card.addChild("GraphGround");
    ground.rect = RectLayout::at({0.5f, 0}, {1280, 640}, {0, 290}, {0.5f, 0});
    ground.add<Image>(kPage);
    Node& graph = ground.addChild("Graph");
    // The margins leave the chart 1240 by 580 units of the 1280 by 640 ground.
    graph.rect = RectLayout::fill(20, 30, 20, 30);
    manager.graph = &graph.add<Chart>();
    manager.graph->setStyle("Stocks", {kChartLine, 7, Color{kChartLine.r, kChartLine.g, kChartLine.b, 45}});
    // The band is a child of the chart so that it is placed within the chart's own area. It gets
    // no rect here, because its position depends on the bet and the visible price range;
    // SPManager::Redraw lays it.
    Node& area = graph.addChild("Area");
    area.add<Image>(kStockGreen).raycastTarget = false;
    Node& tag = area.addChild("Label");
    // Anchored to the band's right end and vertical middle, so the tag moves with the band. At 64
    // units it is much taller than the thin band and extends equally above and below it.
    tag.rect = RectLayout::at({1, 0.5f}, {240, 64}, {}, {1, 0.5f});
    tag.add<Image>(kStockGreen).raycastTarget = false;
    label(tag, "Text", RectLayout::fill(), 34, kInk, TextAlign::Center, true);
    area.setActive(false);
    manager.Area = &area;
}

// On the 1360 wide card, Up covers 40 to 640 and Down 720 to 1320.
void buildTradeButtons(Node& card, SPManager& manager) {
    manager.upButton = &button(card, "Up", RectLayout::at({0, 1}, {600, 170}, {40, -50}, {0, 1}), kStockGreen,
                               [&manager] { manager.trade(true); });
    label(manager.upButton->node(), "Title", RectLayout::spanX(0, 1, 0, 90, 10), 50, kInk, TextAlign::Center, true)
        .text = "UP";
    manager.tradeUpAmount =
        &label(manager.upButton->node(), "Amount", RectLayout::spanX(0, 1, 1, 70, -10), 40, kInk, TextAlign::Center);
    manager.downButton = &button(card, "Down", RectLayout::at({1, 1}, {600, 170}, {-40, -50}, {1, 1}), kStockRed,
                                 [&manager] { manager.trade(false); });
    label(manager.downButton->node(), "Title", RectLayout::spanX(0, 1, 0, 90, 10), 50, kInk, TextAlign::Center, true)
        .text = "DOWN";
    manager.tradeDownAmount = &label(manager.downButton->node(), "Amount", RectLayout::spanX(0, 1, 1, 70, -10), 40,
                                     kInk, TextAlign::Center);
    // Covers 280 to 1080 at the same height as Up and Down, so it overlaps both and is an
    // alternative to them: a stock either takes a new bet or has one to close. All three are left
    // active here.
    manager.closeButton = &button(card, "CloseTrade", RectLayout::at({0.5f, 1}, {800, 170}, {0, -50}, {0.5f, 1}),
                                  kGold, [&manager] { manager.closeTrade(); });
    label(manager.closeButton->node(), "Label", RectLayout::fill(), 50, kDarkInk, TextAlign::Center, true).text =
        "CLOSE TRADE";
}

// The card's 1380 units are shared out by fixed offsets: header from 40, price line from 190,
// chart from 290 to 930, estimate from 960 to 1070, buttons from 1160 to 1330. Making one part
// taller means moving those below it.
void buildPopup(Node& panel, SPManager& manager) {
    Node& pop = panel.addChild("GraphPop");
    pop.rect = RectLayout::fill();
    pop.add<Image>(Color{0, 0, 0, 170});
    Node& card = pop.addChild("Card");
    card.rect = RectLayout::at({0.5f, 0.5f}, {1360, 1380});
    card.add<Image>(kCard);
    manager.graphPicture = &logoView(card, RectLayout::at({0, 0}, {130, 130}, {40, 40}, {0, 0}), 80);
    manager.graphName =
        &label(card, "Name", RectLayout::at({0, 0}, {900, 130}, {200, 40}, {0, 0}), 56, kInk, TextAlign::Start, true);
    Button& close = button(card, "Close", RectLayout::at({1, 0}, {120, 120}, {-30, 30}, {1, 0}), kControl,
                           [&manager] { manager.closeGraph(); });
    label(close.node(), "Label", RectLayout::fill(), 60, kInk, TextAlign::Center, true).text = "X";
    manager.actionPrice =
        &label(card, "ActionPrice", RectLayout::at({0, 0}, {1000, 70}, {40, 190}, {0, 0}), 42, kQuiet, TextAlign::Start);
    buildChart(card, manager);
    Node& estimate = card.addChild("Estimate");
    estimate.rect = RectLayout::at({0.5f, 0}, {1280, 110}, {0, 960}, {0.5f, 0});
    estimate.add<Image>(kControl).raycastTarget = false;
    // The label ends at 620 and is aligned to its end; the amount begins at 660 and is aligned to
    // its start. The two texts so read as one line around the middle, whatever their lengths.
    label(estimate, "Label", RectLayout::fill(40, 0, 660, 0), 46, kInk, TextAlign::End);
    label(estimate, "Amount", RectLayout::fill(660, 0, 40, 0), 46, kGold, TextAlign::Start, true);
    manager.stateImage = &estimate;
    buildTradeButtons(card, manager);
    pop.setActive(false);
    manager.graphPop = &pop;
}

}  // namespace

// The index must be that of a row already built, since the child pointers are dereferenced
// unchecked. The initialisers follow the field order of StockRowViews.
StockRowViews stockRow(Node& stockList, int index) {
    Node& row = *stockList.child(static_cast<std::size_t>(index));
    return {row.child("Marker"),
            row.child("Logo"),
            row.child("Name")->get<Text>(),
            row.child("Price")->get<Text>(),
            row.child("Change")->get<Text>(),
            row.child("Spark")->get<StockSparkline>()};
}

Node& stockPopupCard(Node& graphPop) { return *graphPop.child("Card"); }

StockPopupViews stockPopup(Node& graphPop) {
    Node& card = stockPopupCard(graphPop);
    // Several nodes here are called "Label", so the tag is reached step by step from the card,
    // which keeps it apart from the estimate's label.
    Node& tag = *card.child("GraphGround")->child("Graph")->child("Area")->child("Label");
    Node& estimate = *card.child("Estimate");
    return {tag.child("Text")->get<Text>(), tag.get<Image>(), estimate.child("Label")->get<Text>(),
            estimate.child("Amount")->get<Text>()};
}

// Changes colour and letter but not the letter's size, which stays as built: 90 in a row, 80 in
// the popup.
void showLogo(Node& logoView, const StockLogo& logo) {
    logoView.get<Image>()->color = logo.color;
    logoView.child("Initial")->get<Text>()->text = logo.initial;
}

Node& buildStockMarketPanel(Node& parent, GameManager& game) {
    Node& panel = parent.addChild("StockMarketPanel");
    panel.rect = RectLayout::fill();
    panel.add<Image>(kPage);
    // Added before the other children because the handlers below capture it by reference and the
    // builders write their pointers into it.
    SPManager& manager = panel.add<SPManager>(game);
    Button& back = button(panel, "Back", RectLayout::at({0, 0}, {200, 110}, {30, 30}, {0, 0}), kControl,
                          [&manager] { manager.back(); });
    label(back.node(), "Label", RectLayout::fill(), 44, kInk, TextAlign::Center, true).text = "Back";
    label(panel, "Heading", RectLayout::at({0.5f, 0}, {800, 110}, {0, 30}, {0.5f, 0}), 64, kInk, TextAlign::Center,
          true)
        .text = "STOCK MARKET";
    manager.timerText = &label(panel, "Timer", RectLayout::spanX(0.05f, 0.95f, 0, 70, 150), 36, kQuiet,
                               TextAlign::Center);
    Node& list = panel.addChild("Stocks");
    list.rect = RectLayout::fill(0, kListTop, 0, 0);
    manager.StockButtonsContainer = &list;
    // Row i shows kStockEntries[i], so reordering that table reorders the list.
    for (std::size_t i = 0; i < kStockEntries.size(); ++i) buildRow(list, manager, kStockEntries[i], static_cast<int>(i));
    buildPopup(panel, manager);
    return panel;
}

}  // namespace kav
