/*
 * Builds the bottom tab bar from a fixed table and returns pointers to the parts that callers
 * update later. A tab's position in the table is its index throughout: it sets the tab's place on
 * the bar, is the value passed to `onTab` and gives the name of its tip. The returned pointers
 * refer to nodes in the tree under `parent`, so they are good only as long as those nodes exist.
 */
#include "core/Footer.h"

#include <string>

#include "core/TipBox.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Node.h"
#include "platform/ui/Text.h"

namespace kav {
namespace {

constexpr Color kBarColor = Color::rgb(0x1B2A49);
constexpr Color kLabelColor = Color::rgb(0xF4F1EA);

struct TabLook {
    const char* name;
    const char* glyph;
    const char* label;
};

// The order must match the indices documented for Footer::footerButtons. The first string names
// the node, and the last is the text the player sees.
constexpr std::array<TabLook, 6> kTabs = {{{"Library", "\u2630", "Library"},
                                           {"Investments", "$", "Invest"},
                                           {"Cards", "\u2660", "Cards"},
                                           {"Goals", "\u2691", "Goals"},
                                           {"Shop", "\u25C6", "Shop"},
                                           {"More", "\u2026", "More"}}};

Text& addLabel(Node& parent, const char* name, RectLayout rect, const std::string& text, float size, Color color) {
    Node& node = parent.addChild(name);
    node.rect = rect;
    auto& label = node.add<Text>(text, size, color);
    label.wrap = false;
    return label;
}

// A red dot with a count, hidden until a badge has something to count.
Node& addBadge(Node& tab, const char* name) {
    Node& badge = tab.addChild(name);
    // Centred 40 units left of the tab's top right corner and 16 below it. At 64 units high, the
    // badge reaches 16 above the bar.
    badge.rect = RectLayout::at({1, 0}, {64, 64}, {-40, 16}, {0.5f, 0.5f});
    // Lets a tap on the badge fall through to the tab's button.
    badge.add<Image>(Color::rgb(0xE5484D)).raycastTarget = false;
    addLabel(badge, "Count", RectLayout::fill(), "", 36, kLabelColor).bold = true;
    badge.setActive(false);
    return badge;
}

Node& addTab(Node& footer, int index, const std::function<void(int)>& onTab) {
    const TabLook& look = kTabs[static_cast<std::size_t>(index)];
    Node& tab = footer.addChild(look.name);
    // Each tab takes a sixth of the width: index 2 runs from 2/6 to 3/6.
    tab.rect =
        RectLayout::spanX(static_cast<float>(index) / 6.0f, static_cast<float>(index + 1) / 6.0f, 0, Footer::height);
    tab.add<Image>(kBarColor);
    // The button keeps its own copy of `onTab`, as the one in buildFooter is gone once that
    // returns.
    tab.add<Button>([onTab, index] { onTab(index); });

    Node& icon = tab.addChild("Icon");
    icon.rect = RectLayout::fill();
    // In the 200 unit bar the glyph fills 20 to 130 from the top and the label 130 to 190, so they
    // meet without overlapping.
    addLabel(icon, "Glyph", RectLayout::fill(0, 20, 0, 70), look.glyph, 72, kLabelColor);
    addLabel(icon, "Label", RectLayout::fill(0, 130, 0, 10), look.label, 40, kLabelColor);

    Node& highlight = tab.addChild("Highlight");
    highlight.rect = RectLayout::spanX(0.1f, 0.9f, 1, 12, -6);
    highlight.add<Image>(Color::rgb(0xE2A93B)).raycastTarget = false;
    highlight.setActive(false);

    // Added after the icon and the highlight, which makes the badges children 2 and 3; buildFooter
    // fetches the goal badge by that position.
    addBadge(tab, "Badge");
    addBadge(tab, "CountBadge");
    return tab;
}

// Above a tab that does not open: "Unlocks at level ..." or why not; a tap on it puts it away.
Node& addTip(Node& footer, int tab, const std::function<void(Node&)>& onTip) {
    // The middle of the tab as a fraction of the bar: tab 1 gives 1.5 / 6 = 0.25.
    const float centre = (static_cast<float>(tab) + 0.5f) / 6.0f;
    const std::string name = std::string(kTabs[static_cast<std::size_t>(tab)].name) + "Tip";
    Node& tip = buildTipBox(footer, name.c_str(), RectLayout::at({centre, 0}, {420, 120}, {0, -20}, {0.5f, 1}));
    tip.add<Button>([onTip, &tip] { onTip(tip); });
    return tip;
}

}  // namespace

Footer buildFooter(Node& parent, std::function<void(int)> onTab, std::function<void(Node&)> onTip) {
    Footer parts;
    Node& footer = parent.addChild("Footer");
    footer.rect = RectLayout::at({0.5f, 1}, {0, Footer::height}, {}, {0.5f, 1});
    // Replaces the single anchor point with the whole bottom edge, so the bar follows the parent's
    // width.
    footer.rect.anchorMin = {0, 1};
    footer.rect.anchorMax = {1, 1};
    parts.footer = &footer;
    for (int i = 0; i < 6; ++i) parts.footerButtons[static_cast<std::size_t>(i)] = &addTab(footer, i, onTab);
    // Tip i belongs to tab i + 1, so the library, shop and "More" tabs get none.
    for (int i = 0; i < 3; ++i) parts.footerInfoBoxList[static_cast<std::size_t>(i)] = &addTip(footer, i + 1, onTip);
    // The goals tab's count is the goal badge.
    parts.goalNotification = parts.footerButtons[3]->child(2);
    // Child 0 is the "Count" label that addBadge creates.
    parts.goalNotificationText = parts.goalNotification->child(0)->get<Text>();
    return parts;
}

}  // namespace kav
