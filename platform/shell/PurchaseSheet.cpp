/*
 * Builds the purchase sheet as a subtree under the scene's root and returns at once; the result
 * comes later through `answer`. One SheetAnswer on the sheet's top node holds that callback, and
 * both buttons reach it by reference. A press answers and then destroys the sheet, while a sheet
 * that goes away in another way answers false from onDestroy().
 */
#include "platform/shell/PurchaseSheet.h"

#include <memory>
#include <string>

#include "platform/services/PurchasingService.h"
#include "platform/ui/Behaviour.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Node.h"
#include "platform/ui/Scene.h"
#include "platform/ui/Text.h"

namespace kav {
namespace {

// Over everything the game draws: the store's sheet is not the game's.
constexpr int kSheetOrder = 10000;
// As wide as the default reference canvas (1440), so when the canvas matches the width the card
// reaches from side to side.
constexpr Vec2 kCardSize{1440, 760};
constexpr Vec2 kButtonSize{560, 150};
constexpr Color kDim = Color::rgb(0x000000, 150);
constexpr Color kCard = Color::rgb(0xFFFFFF);
constexpr Color kInk = Color::rgb(0x202124);
constexpr Color kMuted = Color::rgb(0x5F6368);
constexpr Color kGreen = Color::rgb(0x01875F);
constexpr Color kLight = Color::rgb(0xE8F0EC);

// Answers the sheet's question once: a press, or the sheet going away unanswered.
class SheetAnswer : public Behaviour {
public:
    explicit SheetAnswer(std::function<void(bool)> answer) : answer_(std::move(answer)) {}
    void give(bool confirmed) {
        // The callback is moved out before it runs, so a second press, or the onDestroy() that
        // follows destroy(), finds it empty and cannot answer again.
        if (auto answer = std::exchange(answer_, {})) answer(confirmed);
        node().destroy();
    }
    void onDestroy() override {
        if (auto answer = std::exchange(answer_, {})) answer(false);
    }

private:
    std::function<void(bool)> answer_;
};

void addLabel(Node& card, const std::string& name, const std::string& text, float y, float size, Color color) {
    Node& label = card.addChild(name);
    // The box grows with the text size: the title's 64 gives 102.4, which fits in the 120 units
    // between its y of 170 and the price's 290.
    label.rect = RectLayout::spanX(0.06f, 0.94f, 0.0f, size * 1.6f, y);
    auto& shown = label.add<Text>(text, size, color);
    shown.horizontal = TextAlign::Start;
}

void addButton(Node& card, const std::string& name, const std::string& text, float x, Color fill, Color ink,
               std::function<void()> press) {
    Node& button = card.addChild(name);
    // With x at -320 and 320 and a width of 560, the two buttons cover -600 to -40 and 40 to 600
    // from the card's middle, a gap of 80.
    button.rect = RectLayout::at({0.5f, 1.0f}, kButtonSize, {x, -110}, {0.5f, 1.0f});
    button.add<Image>(fill);
    button.add<Button>(std::move(press));
    Node& label = button.addChild("Label");
    label.rect = RectLayout::fill();
    label.add<Text>(text, 50.0f, ink).bold = true;
}

}  // namespace

void showPurchaseSheet(Scene& scene, const StoreProduct& product, std::function<void(bool confirmed)> answer) {
    Node& sheet = scene.root().addChild("StoreSheet");
    sheet.rect = RectLayout::fill();
    sheet.sortingOrder = kSheetOrder;
    sheet.add<Image>(kDim);
    auto& answers = sheet.add<SheetAnswer>(std::move(answer));

    Node& card = sheet.addChild("Card");
    card.rect = RectLayout::at({0.5f, 1.0f}, kCardSize, {}, {0.5f, 1.0f});
    card.add<Image>(kCard);
    addLabel(card, "Store", "Store", 60, 44.0f, kMuted);
    addLabel(card, "Title", product.localizedTitle.empty() ? product.id : product.localizedTitle, 170, 64.0f, kInk);
    addLabel(card, "Price", product.localizedPriceString, 290, 56.0f, kInk);
    // The reference lasts as long as the button does, since the button sits below the node that
    // owns the SheetAnswer.
    addButton(card, "Cancel", "Cancel", -320, kLight, kGreen, [&answers] { answers.give(false); });
    addButton(card, "Buy", "Buy", 320, kGreen, kCard, [&answers] { answers.give(true); });
}

}  // namespace kav
