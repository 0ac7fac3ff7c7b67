/*
 * Builds one cell of the login calendar and fills it in for its day. The builder makes the
 * children first and adds the component after them, since awake finds them by name. init writes
 * through the pointers awake stored, so it must run after awake.
 */
#include "progression/LoyaltyRewardElement.h"

#include <cstddef>

#include "platform/ui/Image.h"
#include "platform/ui/Node.h"
#include "platform/ui/Text.h"

namespace kav {
namespace {

constexpr Color kInk = Color::rgb(0xF4F1EA);
constexpr Color kPlain = Color::rgb(0x2B3B63);

Image& addImage(Node& parent, const char* name, const RectLayout& rect, Color color) {
    Node& node = parent.addChild(name);
    node.rect = rect;
    auto& image = node.add<Image>(color);
    // Keeps the icon from taking touches meant for what lies beneath it.
    image.raycastTarget = false;
    return image;
}

}  // namespace

void LoyaltyRewardElement::awake() {
    background = node().get<Image>();
    Icon = node().child("Icon")->get<Image>();
    IconMark = node().find("Icon/Mark")->get<Text>();
    Number = node().child("Number")->get<Text>();
    Title = node().child("Title")->get<Text>();
    Claimed = node().child("Claimed")->get<Text>();
}

// The type indexes a four-entry array without a check, so it must be 0 to 3, the range
// LoyaltyRewardManager::getType returns. A state is applied but not undone, and a day to come
// keeps the builder's colours, so each call needs a fresh cell.
void LoyaltyRewardElement::init(int type, std::int32_t value, int display, int index) {
    const RewardIcon& icon = elements[static_cast<std::size_t>(type)];
    Icon->color = icon.color;
    IconMark->text = icon.mark;
    Title->text = "Day" + std::to_string(index);
    Number->text = "X" + std::to_string(value);
    if (display > 0) {
        background->color = grey;
        Claimed->node().setActive(true);
        Number->node().setActive(false);
    } else if (display == 0) {
        background->color = shiny;
    }
}

Node& buildLoyaltyDayCell(Node& parent) {
    Node& cell = parent.addChild("Day");
    cell.rect = RectLayout::at({0, 0}, {190, 250}, {}, {0, 0});
    cell.add<Image>(kPlain).raycastTarget = false;
    addText(cell, "Title", RectLayout::spanX(0, 1, 0, 56, 8), 36, kInk).bold = true;
    Image& icon = addImage(cell, "Icon", RectLayout::at({0.5f, 0}, {104, 104}, {0, 70}, {0.5f, 0}), kInk);
    addText(icon.node(), "Mark", RectLayout::fill(), 58, Color::rgb(0x1B2A49)).bold = true;
    addText(cell, "Number", RectLayout::spanX(0, 1, 1, 60, -10), 40, kInk).bold = true;
    // Shares its rectangle with Number, so only one of the two may show; init swaps them for a
    // past day.
    Text& claimed = addText(cell, "Claimed", RectLayout::spanX(0, 1, 1, 60, -10), 34, Color::rgb(0x9FE0B0));
    claimed.text = "Claimed";
    claimed.bold = true;
    claimed.node().setActive(false);
    auto& element = cell.add<LoyaltyRewardElement>();
    element.grey = Color::rgb(0x4A4F5C);
    element.shiny = Color::rgb(0xD69A2D);
    // Same order as the numbers from getType: cash, gems, tickets, card.
    element.elements = {RewardIcon{Color::rgb(0x5CCB6E), "$"}, RewardIcon{Color::rgb(0x4FC3F7), "\u25C6"},
                        RewardIcon{Color::rgb(0xF5A742), "T"}, RewardIcon{Color::rgb(0xC39BFF), "\u2605"}};
    cell.setActive(false);
    return cell;
}

}  // namespace kav
