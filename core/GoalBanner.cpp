/*
 * Builds a banner of flat coloured rectangles and text glyphs under the given parent and leaves it
 * inactive for its caller to show; its images give up raycasts, so they do not catch taps.
 */
#include "core/GoalBanner.h"

#include "core/SortingOrders.h"
#include "platform/ui/Image.h"
#include "platform/ui/Node.h"
#include "platform/ui/Text.h"

namespace kav {

Node& buildGoalBanner(Node& parent) {
    Node& banner = parent.addChild("GoalAchieved");
    banner.rect = RectLayout::at({0.5f, 0}, {1200, 170}, {0, 220}, {0.5f, 0});
    banner.sortingOrder = SortingOrders::goalBanner;
    banner.add<Image>(Color::rgb(0x2EB872)).raycastTarget = false;
    Node& icon = banner.addChild("Icon");
    icon.rect = RectLayout::at({0, 0.5f}, {130, 130}, {24, 0}, {0, 0.5f});
    icon.add<Image>(Color::rgb(0xF2C14E)).raycastTarget = false;
    Node& glyph = icon.addChild("Glyph");
    glyph.rect = RectLayout::fill();
    glyph.add<Text>("\u2691", 80, Color::rgb(0x1B2A49));
    Node& label = banner.addChild("Text");
    // The left inset clears the icon, which covers 24 to 24 + 130 = 154, so the text starts 26
    // units after it.
    label.rect = RectLayout::fill(180, 0, 30, 0);
    auto& text = label.add<Text>("GOAL ACHIEVED!", 64, Color::rgb(0xF4F1EA));
    text.bold = true;
    text.horizontal = TextAlign::Start;
    banner.setActive(false);
    return banner;
}

}  // namespace kav
