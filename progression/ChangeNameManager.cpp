/*
 * Lets the player type a display name in a popup, checks it locally and passes it on to be chosen.
 * buildChangeNamePopup creates the popup hidden and connects its texts, field and buttons to the
 * manager. A name that fails the check swaps the info line for the error and keeps the popup open;
 * otherwise it closes when chooseDisplayName calls back.
 */
#include "progression/ChangeNameManager.h"

#include <optional>
#include <string>

#include "core/DisplayNameChoice.h"
#include "core/GameManager.h"
#include "core/SortingOrders.h"
#include "core/SoundManager.h"
#include "core/utility/Username.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Node.h"
#include "platform/ui/Text.h"

namespace kav {
namespace {

constexpr Vec2 kCardSize{1280, 900};
// Applies to the field's text before trimming, so spaces around the name use up part of the 15
// characters.
constexpr std::size_t kNameLimit = 15;
constexpr Color kDim = Color::rgb(0x000000, 160);
constexpr Color kCard = Color::rgb(0xFBF8F2);
constexpr Color kAccent = Color::rgb(0x3563E9);
constexpr Color kInk = Color::rgb(0x1F2430);
constexpr Color kMuted = Color::rgb(0x5B6475);
constexpr Color kWarning = Color::rgb(0xD64545);
constexpr Color kLabel = Color::rgb(0xFFFFFF);

Text& addText(Node& parent, const char* name, RectLayout rect, const char* text, float size, Color color) {
    Node& node = parent.addChild(name);
    node.rect = rect;
    return node.add<Text>(text, size, color);
}

// Returns the button so that the caller can attach its listener in the same statement.
Button& addButton(Node& parent, const char* name, RectLayout rect, Color color, const char* label) {
    Node& node = parent.addChild(name);
    node.rect = rect;
    node.add<Image>(color);
    auto& button = node.add<Button>();
    addText(node, "Label", RectLayout::fill(), label, 48, kLabel).bold = true;
    return button;
}

}  // namespace

void ChangeNameManager::confirmNameChange() {
    if (SoundManager::Instance != nullptr) SoundManager::Instance->PlaySfx(SFXList::CHOOSE);
    const std::string name(Utility::trimmedName(input->text));
    // A returned text is the reason for refusal and is shown as it is; the name then never reaches
    // chooseDisplayName.
    if (const std::optional<std::string> problem = Utility::checkUsername(name)) {
        errorText->text = *problem;
        errorText->node().setActive(true);
        infoText->node().setActive(false);
        return;
    }
    // Undoes the error of an earlier attempt before the new request starts.
    errorText->node().setActive(false);
    infoText->node().setActive(true);
    chooseDisplayName(game_, name, true, [this] {
        // Hidden before action runs, so an action that opens this popup again is not undone. An
        // empty action is skipped.
        node().setActive(false);
        if (action) action();
    });
}

// Leaves without running action, and keeps the typed text and any error as they are.
void ChangeNameManager::onCloseButton() { node().setActive(false); }

Node& buildChangeNamePopup(Node& parent, GameManager& game) {
    Node& popup = parent.addChild("ChangeNamePopup");
    popup.rect = RectLayout::fill();
    popup.sortingOrder = SortingOrders::popup;
    popup.add<Image>(kDim);
    auto& manager = popup.add<ChangeNameManager>(game);

    Node& card = popup.addChild("Card");
    card.rect = RectLayout::at({0.5f, 0.5f}, kCardSize);
    card.add<Image>(kCard);
    Node& header = card.addChild("Header");
    header.rect = RectLayout::at({0.5f, 0}, {kCardSize.x, 24}, {}, {0.5f, 0});
    header.add<Image>(kAccent);
    addText(card, "Title", RectLayout::spanX(0.08f, 0.92f, 0, 110, 70), "CHOOSE YOUR NAME", 64, kInk).bold = true;
    manager.infoText = &addText(card, "Info", RectLayout::spanX(0.08f, 0.92f, 0, 150, 200),
                                "Other players will see it on the leaderboards.", 46, kMuted);
    // Shares its rectangle with the info text, so only one of the two may be active at a time.
    manager.errorText = &addText(card, "Error", RectLayout::spanX(0.08f, 0.92f, 0, 150, 200), "", 46, kWarning);
    manager.errorText->node().setActive(false);

    Node& field = card.addChild("NameField");
    field.rect = RectLayout::spanX(0.1f, 0.9f, 0, 130, 400);
    field.add<Image>(Color::rgb(0xEDE7DB));
    manager.input = &field.add<InputField>();
    manager.input->characterLimit = kNameLimit;
    manager.input->placeholder = "Your name";
    manager.input->color = kInk;

    addButton(card, "Confirm", RectLayout::at({0.5f, 1}, {520, 150}, {0, -70}, {0.5f, 1}), kAccent, "CONFIRM")
        .addListener([&manager] { manager.confirmNameChange(); });
    addButton(card, "Close", RectLayout::at({1, 0}, {110, 110}, {-30, 40}, {1, 0}), kMuted, "X")
        .addListener([&manager] { manager.onCloseButton(); });
    // Starts hidden, so whoever wants the name must activate the returned node.
    popup.setActive(false);
    return popup;
}

}  // namespace kav
