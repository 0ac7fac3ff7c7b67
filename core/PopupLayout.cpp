/*
 * Builds a popup as a tree of nodes and finds its parts again by child index. buildPopup adds the
 * children in a fixed order, the accessors walk that order, and arrangeButtonRow sets the
 * horizontal places of the buttons, both at build time and after a caller shows or hides one.
 */
#include "core/PopupLayout.h"

#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Node.h"
#include "platform/ui/Text.h"

namespace kav {

namespace {

constexpr Vec2 cardSize{1280, 800};
constexpr Vec2 buttonSize{380, 150};
constexpr float buttonGap = 40;
constexpr Color dimColor = Color::rgb(0x000000, 160);
constexpr Color cardColor = Color::rgb(0xFBF8F2);
constexpr Color accentColor = Color::rgb(0x3563E9);
constexpr Color mutedColor = Color::rgb(0x8A94A6);
constexpr Color inkColor = Color::rgb(0x1F2430);
constexpr Color labelColor = Color::rgb(0xFFFFFF);

// These follow the order in which buildPopup adds children to the card, after the header at 0; a
// child added before them would shift both.
constexpr std::size_t messageIndex = 1;
constexpr std::size_t buttonRowIndex = 2;

// The button is left at the row's centre; arrangeButtonRow moves it once the whole row exists.
void addButton(Node& row, const PopupButton& entry) {
    Node& node = row.addChild(entry.name);
    node.rect = RectLayout::at({0.5f, 0.5f}, buttonSize);
    node.add<Image>(entry.primary ? accentColor : mutedColor);
    auto& button = node.add<Button>();
    if (entry.onPress) button.addListener(entry.onPress);

    Node& label = node.addChild("Label");
    label.rect = RectLayout::fill();
    label.add<Text>(entry.label, 44.0f, labelColor).bold = true;
}

}  // namespace

Node& buildPopup(Node& parent, const PopupContent& content) {
    Node& popup = parent.addChild(content.name);
    popup.rect = RectLayout::fill();
    popup.sortingOrder = content.sortingOrder;
    popup.add<Image>(dimColor);
    popup.setActive(false);

    Node& card = popup.addChild("Card");
    card.rect = RectLayout::at({0.5f, 0.5f}, cardSize);
    card.add<Image>(cardColor);

    Node& header = card.addChild("Header");
    header.rect = RectLayout::at({0.5f, 0.0f}, {cardSize.x, 24}, {}, {0.5f, 0.0f});
    header.add<Image>(accentColor);

    Node& message = card.addChild("Message");
    message.rect = RectLayout::fill(80, 100, 80, 280);
    Node& text = message.addChild("Text");
    text.rect = RectLayout::fill();
    text.add<Text>(content.message, 56.0f, inkColor);

    Node& row = card.addChild("Buttons");
    // The row is 1240 wide: three buttons take 3 * 380 + 2 * 40 = 1220 and fit, a fourth would
    // not.
    row.rect = RectLayout::at({0.5f, 1.0f}, {cardSize.x - 40, buttonSize.y}, {0, -70}, {0.5f, 1.0f});
    for (const PopupButton& entry : content.buttons) addButton(row, entry);
    arrangeButtonRow(row);
    return popup;
}

Node& popupCard(Node& popup) { return *popup.child(0); }

// The accessors check no pointer on the way, so the popup must come from buildPopup and keep its
// children in place.
Text& popupMessage(Node& popup) { return *popupCard(popup).child(messageIndex)->child(0)->get<Text>(); }

Node& popupButtonRow(Node& popup) { return *popupCard(popup).child(buttonRowIndex); }

// The index counts hidden buttons too, so hiding one does not renumber the rest.
Button& popupButton(Node& popup, std::size_t index) { return *popupButtonRow(popup).child(index)->get<Button>(); }

void arrangeButtonRow(Node& row) {
    // Starts one gap below zero because n buttons have n - 1 gaps. Two buttons give -40 + 420 +
    // 420 = 800, so the left edge is -400 and the centres fall at -210 and 210.
    float width = -buttonGap;
    for (const auto& button : row.children())
        if (button->activeSelf()) width += button->rect.sizeDelta.x + buttonGap;
    float left = -width / 2;
    for (const auto& button : row.children()) {
        if (!button->activeSelf()) continue;
        button->rect.position.x = left + button->rect.sizeDelta.x / 2;
        left += button->rect.sizeDelta.x + buttonGap;
    }
}

}  // namespace kav
