/*
 * Builds the node tree of the level-up panel and wires it to a LevelManager. The manager is added
 * midway, because the badges and slots made after it are stored straight into its fields. Two
 * orders tie the tree to the manager: the children inside a slot, which are reached by index, and
 * the entries of the icon table. Texts that depend on the player start empty and the slots start
 * hidden, so building the panel reads nothing from the game's state.
 */
#include "progression/LevelRewardPanel.h"

#include <string>

#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Node.h"
#include "platform/ui/Text.h"
#include "progression/LevelManager.h"

namespace kav {
namespace {

constexpr float kCardWidth = 1200.0f;
constexpr float kCardHeight = 1560.0f;
constexpr float kSlotWidth = 1040.0f;
constexpr float kSlotHeight = 190.0f;
constexpr float kSlotsTop = 640.0f;
constexpr float kSlotGap = 24.0f;
constexpr std::size_t kSlots = 4;
constexpr Color kBackdrop = Color::rgb(0x070D1C, 225);
constexpr Color kCardColor = Color::rgb(0x14203A);
constexpr Color kSlotColor = Color::rgb(0x22335A);
constexpr Color kGold = Color::rgb(0xF2C14E);
constexpr Color kInk = Color::rgb(0xF4F1EA);
constexpr Color kMuted = Color::rgb(0x9FB0D0);

Text& addLabel(Node& parent, const char* name, const RectLayout& rect, std::string text, float size, Color color) {
    Text& label = addText(parent, name, rect, size, color);
    label.text = std::move(text);
    label.wrap = false;
    return label;
}

// A round badge with a level number inside; the text is the game manager's to write.
Text& addLevelBadge(Node& card, const char* name, Vec2 position, float size, Color ring, Color ink) {
    Node& badge = card.addChild(name);
    badge.rect = RectLayout::at({0.5f, 0}, {size, size}, position, {0.5f, 0});
    badge.add<Image>(ring).fillMethod = FillMethod::Radial;
    // The digits scale with the badge: a size of 200 gives 84, a size of 300 gives 126.
    Text& number = addLabel(badge, "Level", RectLayout::fill(), "", size * 0.42f, ink);
    number.bold = true;
    return number;
}

// One unlock slot, hidden until the listing fills it. Its content's children by index: 0 the title holder,
// 1 a divider, 2 the icon (0 its count, 1 its glyph), 3 the name holder.
Node& addSlot(Node& card, std::size_t index) {
    Node& slot = card.addChild("Slot" + std::to_string(index));
    // Slots are 214 apart, height plus gap, so the four tops fall at 640, 854, 1068 and 1282 from
    // the top of the card.
    const float y = kSlotsTop + static_cast<float>(index) * (kSlotHeight + kSlotGap);
    slot.rect = RectLayout::at({0.5f, 0}, {kSlotWidth, kSlotHeight}, {0, y}, {0.5f, 0});
    Node& content = slot.addChild("Content");
    content.rect = RectLayout::fill();
    content.add<Image>(kSlotColor);
    Node& title = content.addChild("Title");
    title.rect = RectLayout::fill(220, 24, 30, 100);
    addLabel(title, "Text", RectLayout::fill(), "", 40, kGold).horizontal = TextAlign::Start;
    // Purely visual, but it holds index 1: without it the icon and the name would slide to 1 and
    // 2, and lookups by index would hit the wrong nodes.
    Node& divider = content.addChild("Divider");
    divider.rect = RectLayout::fill(220, 94, 30, 92);
    divider.add<Image>(Color::rgb(0x3A4E7A));
    Node& icon = content.addChild("Icon");
    icon.rect = RectLayout::at({0, 0.5f}, {150, 150}, {24, 0}, {0, 0.5f});
    icon.add<Image>(kGold);
    Node& count = icon.addChild("Count");
    count.rect = RectLayout::at({1, 0}, {72, 72}, {-4, 4}, {0.5f, 0.5f});
    count.add<Image>(Color::rgb(0xE5484D));
    // The text sits on the count node itself, next to its image, whereas the title and the name
    // keep theirs in a child node.
    count.add<Text>("", 36, kInk).bold = true;
    addLabel(icon, "Glyph", RectLayout::fill(), "", 88, kInk);
    Node& name = content.addChild("Name");
    name.rect = RectLayout::fill(220, 104, 30, 20);
    Text& nameText = addLabel(name, "Text", RectLayout::fill(), "", 54, kInk);
    nameText.horizontal = TextAlign::Start;
    nameText.bold = true;
    slot.setActive(false);
    return slot;
}

}  // namespace

Node& buildLevelRewardPanel(Node& parent, GameManager& game) {
    Node& panel = parent.addChild("LevelRewardPanel");
    panel.rect = RectLayout::fill();
    panel.add<Image>(kBackdrop);
    // Every tap anywhere goes to the panel; the game manager adds what it does.
    panel.add<Button>();
    Node& card = panel.addChild("Card");
    card.rect = RectLayout::at({0.5f, 0.5f}, {kCardWidth, kCardHeight});
    card.add<Image>(kCardColor);
    Text& heading = addLabel(card, "Heading", RectLayout::at({0.5f, 0}, {kCardWidth, 150}, {0, 50}, {0.5f, 0}),
                             "LEVEL UP!", 104, kGold);
    heading.bold = true;
    auto& manager = panel.add<LevelManager>(game);
    manager.previousLevelText = &addLevelBadge(card, "Previous", {-300, 260}, 200, Color::rgb(0x3A4E7A), kMuted);
    addLabel(card, "Arrow", RectLayout::at({0.5f, 0}, {160, 120}, {-120, 300}, {0.5f, 0}), "\u2192", 100, kMuted);
    manager.nextLevelText = &addLevelBadge(card, "Next", {140, 210}, 300, kGold, kGold);
    addLabel(card, "Unlocks", RectLayout::at({0.5f, 0}, {kCardWidth, 80}, {0, 540}, {0.5f, 0}), "WHAT'S NEW", 48,
             kMuted);
    // Pushed from the top down, so unlockables[0] is the highest slot on the card.
    for (std::size_t i = 0; i < kSlots; ++i) manager.unlockables.push_back(&addSlot(card, i));
    // The order must follow LevelManager::IconIndex: collectibles, item, option, leaderboard.
    // Moving an entry would give an unlock another kind's glyph and colour.
    manager.icons = {{{"\u2660", Color::rgb(0x7B5CD6)},
                      {"\u2302", Color::rgb(0x2EB872)},
                      {"\u2197", Color::rgb(0x3D8BFD)},
                      {"\u2605", Color::rgb(0xE2A93B)}}};
    addLabel(card, "Hint", RectLayout::at({0.5f, 1}, {kCardWidth, 80}, {0, -40}, {0.5f, 1}), "TAP TO CONTINUE", 40,
             kMuted);
    return panel;
}

}  // namespace kav
