/*
 * Builds the instant trading panel as two full-size pages, one for choosing a stake and one for
 * trading, and stores the nodes, texts and buttons the manager works with in its public fields.
 * The manager is added to the panel first, so that each build function can fill those fields and
 * bind clicks to it. The second page, its marker area and its end display are built switched off.
 * No game logic runs here: clicks call the manager's methods.
 */
#include "moneygames/InstantTradingLayout.h"

#include <functional>
#include <string>
#include <utility>

#include "moneygames/InstantTradingManager.h"
#include "platform/data/Sprite.h"
#include "platform/media/Chart.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Button.h"
#include "moneygames/ChartPanelColors.h"
#include "platform/ui/Image.h"
#include "platform/ui/Node.h"
#include "platform/ui/Text.h"

namespace kav {
namespace {

using namespace ChartPanelColors;

constexpr Color kRise = Color::rgb(0x2EB86B);
constexpr Color kFall = Color::rgb(0xE04F4F);
constexpr double kEndSeconds = 2.2;
constexpr double kIdleSeconds = 1.0;

// Ties the name of an animation state to the words and colour shown while it plays. buildEnd
// registers every entry as a state and searches the same table when one starts, so a new outcome
// needs just a new row here and a caller that plays its state.
struct Outcome {
    const char* state;
    const char* text;
    Color color;
};
constexpr Outcome kOutcomes[] = {{"InstantTrading_Great", "GREAT TRADE!", kGold},
                                 {"InstantTrading_Good", "GOOD TRADE", kRise},
                                 {"InstantTrading_Finished", "TRADING FINISHED", kFall}};

// Called without text for labels whose words come later; those callers keep the returned
// reference's address in the manager.
Text& label(Node& parent, const char* name, const RectLayout& rect, float size, Color color, std::string text = {},
            TextAlign align = TextAlign::Center) {
    Text& shown = addText(parent, name, rect, size, color);
    shown.text = std::move(text);
    shown.horizontal = align;
    shown.bold = true;
    return shown;
}

// The image and the button share one node. Callers use the returned button's node() to hang a
// label on it, which is then drawn over the face.
Button& button(Node& parent, const char* name, const RectLayout& rect, Color color, std::function<void()> click) {
    Node& node = parent.addChild(name);
    node.rect = rect;
    node.add<Image>(color);
    return node.add<Button>(std::move(click));
}

// A stake button: what it is, and its amount.
Button& stakeButton(Node& page, const char* name, float x, const char* caption, Text*& amount,
                    std::function<void()> click) {
    Button& stake =
        button(page, name, RectLayout::at({0.5f, 0}, {620, 240}, {x, 820}, {0.5f, 0}), kRise, std::move(click));
    label(stake.node(), "Label", RectLayout::spanX(0, 1, 0, 80, 30), 42, kInk, caption);
    // amount is a reference to the manager's pointer, so this assignment is what gives the manager
    // its text to fill in.
    amount = &label(stake.node(), "Amount", RectLayout::spanX(0, 1, 1, 110, -30), 72, kInk);
    return stake;
}

// The row of icons and the "no chance" view occupy the same part of the card and are both built
// here. Each is handed to the manager as one node, so that either can be shown or hidden as a
// whole.
void buildDailyChances(Node& page, InstantTradingManager& manager) {
    Node& chances = page.addChild("DailyChances");
    chances.rect = RectLayout::at({0.5f, 0}, {1280, 420}, {0, 1110}, {0.5f, 0});
    chances.add<Image>(kCard).raycastTarget = false;
    manager.dailyChancesText = &label(chances, "Text", RectLayout::spanX(0, 1, 0, 90, 30), 50, kInk);
    Node& icons = chances.addChild("Icons");
    icons.rect = RectLayout::at({0.5f, 0}, {420, 110}, {0, 150}, {0.5f, 0});
    // The manager's array decides how many icons there are. Each is 110 wide and starts 155 after
    // the last, so three end at 310 + 110 = 420, exactly the row's width; a larger array needs a
    // wider row.
    for (std::size_t i = 0; i < manager.chanceIcons.size(); ++i) {
        Node& icon = icons.addChild(std::to_string(i));
        icon.rect = RectLayout::at({0, 0.5f}, {110, 110}, {static_cast<float>(i) * 155, 0}, {0, 0.5f});
        icon.add<Image>(kGold).raycastTarget = false;
        label(icon, "Mark", RectLayout::fill(), 60, kDarkInk, "$");
        manager.chanceIcons[i] = &icon;
    }
    manager.chanceIconRow = &icons;
    Node& none = chances.addChild("NoChance");
    none.rect = RectLayout::fill(0, 120, 0, 0);
    label(none, "Label", RectLayout::spanX(0, 1, 0, 60, 10), 38, kQuiet, "NEW CHANCES IN");
    manager.timerBar = &label(none, "Timer", RectLayout::spanX(0, 1, 0, 80, 70), 60, kGold);
    Button& ad = button(none, "AdChance", RectLayout::at({0.5f, 1}, {760, 100}, {0, -20}, {0.5f, 1}), kGold,
                        [&manager] { manager.watchAdToGainChance(); });
    label(ad.node(), "Label", RectLayout::fill(), 38, kDarkInk, "WATCH A VIDEO FOR ONE MORE");
    manager.adChanceButton = &ad.node();
    manager.noChanceView = &none;
}

void buildFirstPanel(Node& panel, InstantTradingManager& manager, std::shared_ptr<const Sprite> illustration) {
    Node& page = panel.addChild("FirstPanel");
    page.rect = RectLayout::fill();
    Node& picture = page.addChild("Illustration");
    picture.rect = RectLayout::at({0.5f, 0}, {520, 520}, {0, 260}, {0.5f, 0});
    // The colour is chosen before the next line moves the pointer away; tested after that, it
    // would be empty. Without an illustration the picture is a plain rectangle in the card's
    // colour.
    Image& image = picture.add<Image>(illustration ? Color::rgb(0xFFFFFF) : kCard);
    image.sprite = std::move(illustration);
    image.preserveAspect = true;
    image.raycastTarget = false;
    manager.tradingIllustration = &picture.add<Animator>();
    // The state name has to match the one the manager plays on this animator.
    manager.tradingIllustration->addState("Trading_Idle", kIdleSeconds);
    label(page, "Goal", RectLayout::spanX(0.05f, 0.95f, 0, 80, 720), 40, kQuiet,
          "BUY LOW, SELL HIGH: MAKE 1.5 X YOUR STAKE");
    // false stands for the small stake and true for the large one in the manager's bid. The two
    // 620-wide buttons lie 330 to either side of the middle, which leaves 40 between them.
    manager.minBidButton =
        &stakeButton(page, "MinBid", -330, "SMALL STAKE", manager.minBidAmount, [&manager] { manager.bid(false); });
    manager.maxBidButton =
        &stakeButton(page, "MaxBid", 330, "LARGE STAKE", manager.maxBidAmount, [&manager] { manager.bid(true); });
    buildDailyChances(page, manager);
    manager.firstPanel = &page;
}

// The graph sits inside its card with a margin, so the line does not run along the card's edge.
// The "Stocks" name given to the style is the key for the series drawn with it.
void buildChart(Node& page, InstantTradingManager& manager) {
    Node& ground = page.addChild("GraphGround");
    ground.rect = RectLayout::at({0.5f, 0}, {1360, 860}, {0, 420}, {0.5f, 0});
    ground.add<Image>(kCard);
    Node& graph = ground.addChild("Graph");
    graph.rect = RectLayout::fill(24, 40, 24, 40);
    manager.graph = &graph.add<Chart>();
    manager.graph->setStyle("Stocks", {kChartLine, 8, Color{kChartLine.r, kChartLine.g, kChartLine.b, 45}});
    // A line through n points spans n - 1 steps: 5 points, for example, need a view 4 wide for the
    // last one to land on the right edge.
    manager.graph->setHorizontalViewSize(kTradingPoints - 1);
    Node& area = graph.addChild("Area");
    area.add<Image>(kGold).raycastTarget = false;
    // Starts hidden; the manager gets the node through its Area field.
    area.setActive(false);
    manager.Area = &area;
}

void buildEnd(Node& page, InstantTradingManager& manager) {
    Node& fx = page.addChild("WinFx");
    fx.rect = RectLayout::at({0.5f, 0}, {1100, 260}, {0, 720}, {0.5f, 0});
    // Above the dark cover's order of 1, so the outcome stays bright while the rest of the page is
    // dimmed.
    fx.sortingOrder = 2;
    Image& ground = fx.add<Image>(kPage);
    // Lets taps on the banner through to the dark cover below it, whose button closes the result.
    ground.raycastTarget = false;
    Text& text = label(fx, "Label", RectLayout::fill(), 96, kGold);
    Animator& animator = fx.add<Animator>();
    for (const Outcome& outcome : kOutcomes) animator.addState(outcome.state, kEndSeconds);
    // Playing "InstantTrading_Good", for example, writes "GOOD TRADE" in the rising colour. A
    // state that is not in the table leaves the label unchanged. The captured text belongs to a
    // child of the animator's own node, so the two share one subtree.
    animator.onPlay = [&text](const std::string& state) {
        for (const Outcome& outcome : kOutcomes) {
            if (state != outcome.state) continue;
            text.text = outcome.text;
            text.color = outcome.color;
        }
    };
    fx.setActive(false);
    manager.winFx = &animator;

    Node& dark = page.addChild("DarkTapToClose");
    dark.rect = RectLayout::fill();
    dark.sortingOrder = 1;
    dark.add<Image>(Color{0, 0, 0, 150});
    label(dark, "Label", RectLayout::spanX(0, 1, 1, 90, -140), 48, kInk, "TAP TO CONTINUE");
    // The cover fills the whole page, so a tap anywhere on it continues, and it keeps taps from
    // the trading buttons underneath.
    manager.darkTapToClose = &dark.add<Button>([&manager] { manager.tapToClose(); });
    dark.setActive(false);
}

void buildSecondPanel(Node& panel, InstantTradingManager& manager) {
    Node& page = panel.addChild("SecondPanel");
    page.rect = RectLayout::fill();
    Node& cash = page.addChild("Cash");
    cash.rect = RectLayout::at({0, 0}, {660, 190}, {40, 200}, {0, 0});
    cash.add<Image>(kCard).raycastTarget = false;
    label(cash, "Caption", RectLayout::spanX(0, 1, 0, 60, 20), 36, kQuiet, "TRADING CASH");
    manager.bidAmountText = &label(cash, "Value", RectLayout::spanX(0, 1, 1, 100, -20), 64, kGold);
    Node& profit = page.addChild("Profit");
    profit.rect = RectLayout::at({1, 0}, {660, 190}, {-40, 200}, {1, 0});
    profit.add<Image>(kCard).raycastTarget = false;
    label(profit, "Caption", RectLayout::spanX(0, 1, 0, 60, 20), 36, kQuiet, "PROFIT / GOAL");
    manager.lastProfitText = &label(profit, "Value", RectLayout::spanX(0, 1, 1, 100, -20), 64, kInk);
    buildChart(page, manager);
    // The chart's card ends at 420 + 860 = 1280, so the buttons at 1320 start 40 below it. Moving
    // or resizing the chart means moving them as well.
    manager.buyButton = &button(page, "Buy", RectLayout::at({0, 0}, {640, 200}, {40, 1320}, {0, 0}), kRise,
                                [&manager] { manager.buy(); });
    label(manager.buyButton->node(), "Label", RectLayout::fill(), 72, kInk, "BUY");
    manager.sellButton = &button(page, "Sell", RectLayout::at({1, 0}, {640, 200}, {-40, 1320}, {1, 0}), kFall,
                                 [&manager] { manager.sell(); });
    label(manager.sellButton->node(), "Label", RectLayout::fill(), 72, kInk, "SELL");
    // Has the same size and place as the chart's card and is added after it, so it covers the
    // chart until trading starts. Buy and Sell lie outside it and are not blocked by it.
    Button& start = button(page, "TapToStart", RectLayout::at({0.5f, 0}, {1360, 860}, {0, 420}, {0.5f, 0}),
                           Color{0, 0, 0, 120}, [&manager] { manager.startPlay(); });
    label(start.node(), "Label", RectLayout::fill(), 80, kInk, "TAP TO START");
    manager.tapToStart = &start;
    buildEnd(page, manager);
    // The page starts hidden, which leaves the stake page as the one seen when the panel opens.
    page.setActive(false);
    manager.secondPanel = &page;
}

}  // namespace

Node& buildInstantTradingPanel(Node& parent, GameManager& game, std::shared_ptr<const Sprite> illustration) {
    Node& panel = parent.addChild("InstantTradingPanel");
    panel.rect = RectLayout::fill();
    panel.add<Image>(kPage);
    // Has to come before the pages, because their builders write into this object. The click
    // handlers keep a reference to it, which holds as long as the panel does, since manager and
    // buttons are parts of the same tree.
    InstantTradingManager& manager = panel.add<InstantTradingManager>(game);
    label(panel, "Heading", RectLayout::at({0.5f, 0}, {800, 110}, {0, 30}, {0.5f, 0}), 64, kInk, "INSTANT TRADING");
    buildFirstPanel(panel, manager, std::move(illustration));
    buildSecondPanel(panel, manager);
    // Added after both pages, which fill the panel, so that they do not cover it.
    Button& back = button(panel, "Back", RectLayout::at({0, 0}, {200, 110}, {30, 30}, {0, 0}), kControl,
                          [&manager] { manager.back(); });
    label(back.node(), "Label", RectLayout::fill(), 44, kInk, "Back");
    // The manager gets the node rather than the button, so it can switch the face and the label
    // together.
    manager.backButton = &back.node();
    return panel;
}

}  // namespace kav
