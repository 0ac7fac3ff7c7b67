/*
 * Assembles the reward popup as a node tree and fills in the pointers and tables its
 * MessageManager works with. The generic popup supplies backdrop, card, title and button row; the
 * helpers then add the header, the three content panels and the opening animator to the card, each
 * storing what it makes in the manager. After that, control runs the other way: a tap on the popup
 * and the watch-ad button call into the manager, which changes the nodes through those pointers.
 * The manager has to exist before the helpers run, because all of them write to it.
 */
#include "core/MessagePopup.h"

#include <string>
#include <utility>

#include "core/MessageManager.h"
#include "core/PopupLayout.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Node.h"
#include "platform/ui/PointerHandlers.h"
#include "platform/ui/Text.h"

namespace kav {
namespace {

constexpr Vec2 cardSize{1280, 1600};
constexpr Vec2 cellSize{560, 130};
constexpr float watchAdWidth = 560;
constexpr Color inkColor = Color::rgb(0x1F2430);
constexpr Color mutedColor = Color::rgb(0x8A94A6);
constexpr Color accentColor = Color::rgb(0x3563E9);
constexpr Color cellColor = Color::rgb(0xEEF1F6);
constexpr Color glowColor = Color::rgb(0xFFD75E, 110);

// Below the header picture and the title, above the watch-ad row.
RectLayout contentArea() { return RectLayout::fill(60, 430, 60, 260); }
// Anchored at the top centre of the parent, `y` down from it.
RectLayout fromTop(Vec2 size, float y, float x = 0) { return RectLayout::at({0.5f, 0.0f}, size, {x, y}, {0.5f, 0.0f}); }

// A bold label: the amounts and the close mark.
Text& addBoldText(Node& parent, std::string name, const RectLayout& rect, float fontSize, Color color) {
    Text& text = addText(parent, std::move(name), rect, fontSize, color);
    text.bold = true;
    return text;
}

Image& addPicture(Node& parent, std::string name, RectLayout rect) {
    Node& node = parent.addChild(std::move(name));
    node.rect = rect;
    Image& image = node.add<Image>();
    // The manager puts sprites of different proportions into the same rectangle, so each is fitted
    // rather than stretched.
    image.preserveAspect = true;
    return image;
}

// A reward picture with its flyer, the particles that carry the reward to its counter, hidden until they fly.
Image& addRewardPicture(Node& parent, RectLayout rect) {
    // The flyer is the picture's first child and is looked up by that position, so nothing may be
    // added to the picture before it.
    Image& picture = addPicture(parent, "Picture", rect);
    Node& flyer = picture.node().addChild("Flyer");
    flyer.rect = RectLayout::fill();
    flyer.add<Image>().raycastTarget = false;
    flyer.setActive(false);
    return picture;
}

// A picture is named by a plain string that the compiler cannot check against the loaded sprites.
// Both level-up kinds share one header picture.
void buildTables(MessageManager& manager) {
    using enum MessageType;
    manager.messages = {{REAL_ESTATE_INCOME, "header_real_estate"},
                        {INSTANT_TRADING_PROFIT, "header_trading_win"},
                        {INSTANT_TRADING_LOSS, "header_trading_loss"},
                        {TRADING_WIN, "header_stock_win"},
                        {TRADING_LOSS, "header_stock_loss"},
                        {LEVELUP_REAL_ESTATE, "header_level_up"},
                        {LEVELUP_MINING, "header_level_up"},
                        {PURCHASE, "header_purchase"},
                        {CRYPTO_CONVERSION, "header_conversion"},
                        {OFFERWALL, "header_offer"},
                        {CHAPTER_ADS, "header_chapter"},
                        {ADS_REWARD, "header_ad_reward"},
                        {UPLIFT, "header_uplift"},
                        {ADS_CHOICES, "header_bonus"}};
    manager.rewards = {{ResourceType::CASH, "reward_cash", "particle_cash"},
                       {ResourceType::GEMS, "reward_gems", "particle_gems"},
                       {ResourceType::TICKETS, "reward_tickets", "particle_tickets"},
                       {ResourceType::SOCIAL_POINTS, "reward_social_points", "particle_social_points"},
                       {ResourceType::CRYPTO, "reward_crypto", "particle_crypto"}};
    manager.realEstateIcon = "icon_real_estate";
    manager.ethereumIcon = "icon_ether";
}

void buildHeader(Node& popup, Node& card, MessageManager& manager) {
    manager.mainImage = &addPicture(card, "Picture", fromTop({300, 220}, 50));
    // The holder node gets the rectangle, while the font settings below go to the Text under it.
    // The pointer is used at once, so the generic popup must already have given the card a child
    // with exactly this name.
    Node& title = *popupCard(popup).child("Message");
    title.rect = fromTop({1160, 120}, 290);
    manager.title = &popupMessage(popup);
    manager.title->fontSize = 64;
    manager.title->bold = true;

    Node& mark = card.addChild("CloseMark");
    mark.rect = RectLayout::at({1.0f, 0.0f}, {110, 110}, {-30, 50}, {1.0f, 0.0f});
    mark.add<Image>(mutedColor);
    addBoldText(mark, "Label", RectLayout::fill(), 56, Color::rgb(0xFFFFFF)).text = "X";
    manager.closeButton = &mark;
}

void buildLevelPanel(Node& card, MessageManager& manager) {
    // The glow is a sibling of LevelPanel, not its child, so hiding the panel leaves it visible;
    // the manager keeps a separate pointer to switch it.
    Node& glow = card.addChild("LevelUpAnimation");
    glow.rect = RectLayout::at({0.5f, 0.0f}, {560, 560}, {0, 400}, {0.5f, 0.0f});
    glow.add<Image>(glowColor).raycastTarget = false;
    manager.levelUpAnimationPanel = &glow;

    Node& panel = card.addChild("LevelPanel");
    // The level, badge and normal panels all fill this same area, so they overlap unless just one
    // is active. Which one shows is left to the manager.
    panel.rect = contentArea();
    manager.levelPanel = &panel;
    manager.levelUpIcon = &addPicture(panel, "Icon", fromTop({200, 200}, 0));
    manager.oldLevel = &addText(panel, "OldLevel", fromTop({260, 140}, 230, -300), 80, mutedColor);
    addText(panel, "Arrow", fromTop({160, 140}, 230), 80, mutedColor).text = "\u2192";
    // The larger new level starts 10 higher than the old one and the arrow, so all three share a
    // centre line: 220 + 160 / 2 = 230 + 140 / 2 = 300.
    manager.newLevel = &addBoldText(panel, "NewLevel", fromTop({260, 160}, 220, 300), 110, accentColor);
    manager.levelMessage = &addText(panel, "Message", fromTop({1100, 200}, 420), 52, inkColor);

    Node& reward = panel.addChild("Reward");
    reward.rect = fromTop({1100, 160}, 680);
    reward.add<Image>(cellColor);
    // A plain picture with no Flyer child, unlike the pictures of the badge and normal rows.
    manager.rewardPicture = &addPicture(reward, "Picture", RectLayout::at({0.0f, 0.5f}, {130, 130}, {90, 0}));
    manager.rewardTitle = &addText(reward, "Title", RectLayout::at({0.4f, 0.5f}, {420, 120}), 44, mutedColor);
    manager.rewardValue = &addBoldText(reward, "Value", RectLayout::at({0.78f, 0.5f}, {420, 120}), 56, inkColor);
}

// The manager holds no pointers to the parts of a cell, which are found by child position from the
// grid down. Title must stay before Value, and Amount before Picture.
void buildBadgeCell(Node& line, std::string name, float anchorX) {
    Node& cell = line.addChild(std::move(name));
    cell.rect = RectLayout::at({anchorX, 0.5f}, cellSize);
    cell.add<Image>(cellColor);
    addText(cell, "Title", fromTop({cellSize.x - 40, 46}, 8), 34, mutedColor);
    Node& value = cell.addChild("Value");
    // Starts where the title ends, 8 + 46 = 54, which leaves 130 - 54 = 76 of the cell's height
    // for the 66 high amount and picture.
    value.rect = RectLayout::fill(0, 54, 0, 0);
    addBoldText(value, "Amount", RectLayout::at({0.5f, 0.5f}, {380, 66}, {40, 0}), 48, inkColor);
    addRewardPicture(value, RectLayout::at({0.0f, 0.5f}, {66, 66}, {70, 0}));
}

void buildBadgePanel(Node& card, MessageManager& manager) {
    Node& panel = card.addChild("BadgePanel");
    panel.rect = contentArea();
    manager.badgePanel = &panel;
    Node& grid = panel.addChild("Grid");
    grid.rect = RectLayout::fill();
    manager.revenueHolder = &grid;
    // Two cells to a line, so 10 cells give Line0 to Line4. The division drops a remainder: 9
    // would give 4 lines and only 8 cells.
    for (int i = 0; i < static_cast<int>(MessageManager::badgeCells / 2); ++i) {
        Node& line = grid.addChild("Line" + std::to_string(i));
        // Every line is placed at the same height, so they lie on top of each other until the
        // manager spaces them out. Two cells of 560 take 1120 of the 1160 width.
        line.rect = fromTop({cardSize.x - 120, cellSize.y}, 0);
        buildBadgeCell(line, "Cell0", 0.25f);
        buildBadgeCell(line, "Cell1", 0.75f);
    }
}

void buildNormalPanel(Node& card, MessageManager& manager) {
    Node& panel = card.addChild("NormalPanel");
    panel.rect = contentArea();
    manager.normalPanel = &panel;
    manager.normalMessage = &addText(panel, "Message", fromTop({1100, 380}, 20), 54, inkColor);
    // No pointer to this row is kept; it is reached as the parent of normalRewardValue, so the
    // value must stay its direct child.
    Node& reward = panel.addChild("Reward");
    reward.rect = fromTop({760, 200}, 480);
    reward.add<Image>(cellColor);
    manager.normalRewardPicture = &addRewardPicture(reward, RectLayout::at({0.0f, 0.5f}, {160, 160}, {110, 0}));
    manager.normalRewardValue = &addBoldText(reward, "Value", RectLayout::at({0.62f, 0.5f}, {460, 140}), 64, inkColor);
}

void buildAnimator(Node& card, MessageManager& manager) {
    Animator& animator = card.add<Animator>();
    animator.addState("Panel_Opening01", 0.3);
    animator.addState("Panel_Opening02", 0.4);
    animator.addState("Panel_Opening03", 0.5);
    animator.addState("Panel_Opening04", 0.5);
    manager.mainPanelAnimator = &animator;
}

}  // namespace

MessageManager& buildMessagePopup(Node& parent, Runtime& runtime) {
    // The button has no action yet, because the manager it calls is created on the popup's own
    // node afterwards.
    Node& popup = buildPopup(parent, {.name = "MessagePopup",
                                      .message = "",
                                      .buttons = {{"WatchAd", "", nullptr}},
                                      .sortingOrder = SortingOrders::messagePopup});
    // Keeps a reference to the runtime, which must outlive the popup. Its game manager is still
    // null and has to be set before messages are shown.
    auto& manager = popup.add<MessageManager>(runtime);
    // Capturing the manager by reference works because the handler sits on the same node; the
    // button's listener below is likewise inside this popup.
    popup.add<PointerHandlers>().onClick = [&manager](const PointerEvent&) { manager.screenTapped(); };
    buildTables(manager);

    Node& card = popupCard(popup);
    card.rect = RectLayout::at({0.5f, 0.5f}, cardSize);
    buildAnimator(card, manager);
    buildHeader(popup, card, manager);
    buildLevelPanel(card, manager);
    buildBadgePanel(card, manager);
    buildNormalPanel(card, manager);

    Button& watchAd = popupButton(popup, 0);
    watchAd.node().rect.sizeDelta.x = watchAdWidth;
    // Arranged again after the width change, since the row was first laid out with the button's
    // default width.
    arrangeButtonRow(popupButtonRow(popup));
    watchAd.addListener([&manager] { manager.rvButtonAction(); });
    manager.RVButton = &watchAd;
    return manager;
}

}  // namespace kav
