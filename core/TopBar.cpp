/*
 * Builds the bar's node tree and hands back a TopBar of pointers into it, through which amounts,
 * fills and visibility are changed later. buildTopBar makes the strip, then the add functions hang
 * their sections on it and set the pointers that belong to them. Labels, counters and plus buttons
 * come from shared helpers, so a change there reaches several sections. The pointers own nothing
 * and are good only while the nodes exist.
 */
#include "core/TopBar.h"

#include "core/TipBox.h"
#include "platform/ui/Image.h"
#include "platform/ui/Node.h"
#include "platform/ui/Text.h"

namespace kav {
namespace {

// The same 190 as TopBar::height, below which the main panel starts; the two have to change
// together.
constexpr float kBarHeight = 190.0f;
constexpr Color kBarColor = Color::rgb(0x1B2A49);
constexpr Color kPillColor = Color::rgb(0x2C3E66);
constexpr Color kLabelColor = Color::rgb(0xF4F1EA);

// The label starts as "0", so a caller that wants a glyph or a blank sets the text afterwards.
Text& addLabel(Node& parent, const char* name, RectLayout rect, float fontSize) {
    Node& node = parent.addChild(name);
    node.rect = rect;
    auto& text = node.add<Text>("0", fontSize, kLabelColor);
    text.bold = true;
    text.wrap = false;
    return text;
}

// A rounded holder with an icon on the left and its amount; `tag` lets reward flights find the counter.
Node& addCounter(Node& parent, const char* name, const char* tag, float fromX, float toX, const char* glyph,
                 Color iconColor, Text*& amount) {
    Node& counter = parent.addChild(name);
    counter.tag = tag;
    counter.rect = RectLayout::spanX(fromX, toX, 0.5f, 96);
    counter.add<Image>(kPillColor);
    Node& icon = counter.addChild("Icon");
    icon.rect = RectLayout::at({0, 0.5f}, {88, 88}, {4, 0}, {0, 0.5f});
    icon.add<Image>(iconColor);
    addLabel(icon, "Glyph", RectLayout::fill(), 52).text = glyph;
    // The glow where a flying reward lands.
    Node& landing = icon.addChild("Landing");
    landing.rect = RectLayout::fill(-14, -14, -14, -14);
    // The glow overhangs the icon by 14 on each side, so it must not catch touches meant for what
    // lies under it.
    landing.add<Image>(Color::rgb(0xFFD75E, 150)).raycastTarget = false;
    landing.setActive(false);
    // The icon ends at 4 + 88 = 92, so an amount that starts at 96 stays clear of it.
    amount = &addLabel(counter, "Value", RectLayout::fill(96, 0, 16, 0), 42);
    return counter;
}

// The shop's way in; the counter's amount makes room for it.
Node& addPlusButton(Node& counter, Text& amount) {
    Node& plus = counter.addChild("Plus");
    plus.rect = RectLayout::at({1, 0.5f}, {72, 72}, {-8, 0}, {1, 0.5f});
    plus.add<Image>(Color::rgb(0x3FB56B));
    addLabel(plus, "Glyph", RectLayout::fill(), 56).text = "+";
    // The button takes 8 + 72 = 80 from the right edge; raising the inset from 16 to 88 keeps 8
    // free beside it.
    amount.node().rect = RectLayout::fill(96, 0, 88, 0);
    return plus;
}

void addLevel(Node& bar, TopBar& parts) {
    Node& levelNode = bar.addChild("Level");
    levelNode.tag = "SOCIAL_POINTS";
    levelNode.rect = RectLayout::spanX(0.015f, 0.245f, 0.5f, 120);
    Node& badge = levelNode.addChild("Badge");
    badge.rect = RectLayout::at({0, 0.5f}, {110, 110}, {0, 0}, {0, 0.5f});
    badge.add<Image>(Color::rgb(0xE2A93B));
    parts.level = &addLabel(badge, "Value", RectLayout::fill(), 52);

    Node& track = levelNode.addChild("Progress");
    // The badge is 110 wide, so the track starts 10 past it. Of the 120 height, 66 and 26 are
    // inset, which leaves a track 28 high.
    track.rect = RectLayout::fill(120, 66, 0, 26);
    track.add<Image>(kPillColor);
    Node& fill = track.addChild("Fill");
    fill.rect = RectLayout::fill();
    parts.spBar = &fill.add<Image>(Color::rgb(0x7AC8FF));
    parts.spBar->fillAmount = 0;

    parts.socialPoints =
        &addLabel(levelNode, "SocialPoints", RectLayout::at({0, 0.5f}, {210, 50}, {120, -30}, {0, 0.5f}), 34);
}

void addTickets(Node& bar, TopBar& parts) {
    Node& tickets = addCounter(bar, "Tickets", "TICKETS", 0.7f, 0.885f, "T", Color::rgb(0xE5484D), parts.ticket);
    parts.ticketInfoContainer = &tickets;
    // Needs parts.ticket, which addCounter has just set, so the counter has to be built first.
    parts.ticketsPlus = &addPlusButton(tickets, *parts.ticket);
    Node& timer = tickets.addChild("Timer");
    timer.rect = RectLayout::spanX(0, 1, 1, 44, 4);
    // With the timer's upper edge as pivot on the counter's lower edge, it hangs below the
    // counter.
    timer.rect.pivot = {0.5f, 0};
    timer.setActive(false);
    // The ring fills as the next ticket comes closer, over a dim ring of the whole time.
    const RectLayout ringRect = RectLayout::at({0, 0.5f}, {40, 40}, {0, 0}, {0, 0.5f});
    Node& track = timer.addChild("RingTrack");
    track.rect = ringRect;
    track.add<Image>(kPillColor).fillMethod = FillMethod::Radial;
    Node& ring = timer.addChild("Ring");
    ring.rect = ringRect;
    parts.ticketsTimerImage = &ring.add<Image>(Color::rgb(0x7AC8FF));
    parts.ticketsTimerImage->fillMethod = FillMethod::Radial;
    parts.ticketsTimerImage->fillAmount = 0;
    parts.ticketsTimerText = &addLabel(timer, "Text", RectLayout::fill(44, 0, 0, 0), 32);
    // Clears the label's initial "0", which would otherwise stand there until a time is written.
    parts.ticketsTimerText->text = "";
    parts.ticketTimerContainer = &timer;
}

void addTrophee(Node& bar, TopBar& parts) {
    Node& trophee = bar.addChild("Trophee");
    trophee.rect = RectLayout::spanX(0.9f, 0.985f, 0.5f, 120);
    trophee.add<Image>(Color::rgb(0xE2A93B));
    Node& icon = trophee.addChild("Icon");
    icon.rect = RectLayout::fill(16, 16, 16, 16);
    addLabel(icon, "Glyph", RectLayout::fill(), 64).text = "\u2605";
    // Below the button, kept inside the screen's right edge.
    buildTipBox(trophee, "Tip", RectLayout::at({1, 1}, {420, 120}, {0, 16}, {1, 0}));
    // Has to be added after Icon and Tip: the mark is the button's third child, and a child
    // inserted earlier would shift it.
    Node& mark = trophee.addChild("NewMark");
    mark.rect = RectLayout::at({1, 0}, {36, 36}, {0, 0}, {0.5f, 0.5f});
    mark.add<Image>(Color::rgb(0xE5484D));
    mark.setActive(false);
    parts.trophee = &trophee;
}

}  // namespace

TopBar buildTopBar(Node& parent) {
    TopBar parts;
    Node& bar = parent.addChild("TopBar");
    bar.rect = RectLayout::at({0.5f, 0}, {0, kBarHeight}, {}, {0.5f, 0});
    // Anchors at both sides stretch the bar over the parent's width; the width of 0 above then
    // adds nothing to it.
    bar.rect.anchorMin = {0, 0};
    bar.rect.anchorMax = {1, 0};
    bar.add<Image>(kBarColor);
    parts.infoContainer = &bar;

    addLevel(bar, parts);
    addCounter(bar, "Cash", "CASH", 0.255f, 0.475f, "$", Color::rgb(0x3FB56B), parts.cash);
    Node& gems = addCounter(bar, "Gems", "GEMS", 0.485f, 0.69f, "\u25C6", Color::rgb(0x8E5CE6), parts.gems);
    parts.gemsPlus = &addPlusButton(gems, *parts.gems);
    addTickets(bar, parts);
    addTrophee(bar, parts);
    return parts;
}

}  // namespace kav
