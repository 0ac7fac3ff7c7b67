/*
 * Builds the investments page as a node tree and wires it to the hub component that runs it. The
 * hub is added first because the card buttons capture it by reference. One shared helper then
 * makes each card, and the pointers it returns go into the hub's public fields. Those fields are
 * null until their card exists, so the hub has nothing to update before the build is done. A tap
 * on a card calls a hub method, while a tap on a tip hides it through the hub or the game manager.
 */
#include "moneygames/InvestmentsPanel.h"

#include <functional>
#include <string>

#include "core/GameManager.h"
#include "core/TipBox.h"
#include "moneygames/InvestmentsManager.h"
#include "platform/data/SpriteFolder.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Node.h"
#include "platform/ui/Text.h"

namespace kav {
namespace {

constexpr float kWidth = 1360.0f;
// Two half cards and the gap fill a row exactly: 665 + 30 + 665 = 1360, the page width. Change one
// of the three and the others must follow.
constexpr float kHalf = 665.0f;
constexpr float kGap = 30.0f;
constexpr Color kPage = Color::rgb(0x14203A);
constexpr Color kCard = Color::rgb(0x22335A);
constexpr Color kInk = Color::rgb(0xF4F1EA);
constexpr Color kMuted = Color::rgb(0x9FB0D0);
constexpr Color kGold = Color::rgb(0xF2C14E);
constexpr Color kMarker = Color::rgb(0xE5484D);
constexpr Color kGauge = Color::rgb(0x2EB872);
constexpr Color kTrack = Color::rgb(0x0E1629);

// The rect needs a fixed height, not a stretched one, because addEntry works out the text margins
// from its sizeDelta.y. The picture is a key looked up in the sprite folder.
struct EntryLook {
    const char* name;
    const char* picture;
    const char* title;
    const char* caption;
    RectLayout rect;
    bool wide;  // picture beside the words, not above them
};

// Unlike the addLabel in PanelWidgets, this one takes the words before the size and colour and
// doesn't set bold; callers that want bold set it on the returned label.
Text& addLabel(Node& parent, const char* name, const RectLayout& rect, std::string text, float size, Color color,
               TextAlign align = TextAlign::Start) {
    Text& label = addText(parent, name, rect, size, color);
    label.text = std::move(text);
    label.horizontal = align;
    return label;
}

// Plain pointers into the node tree, which owns the parts. They hold only as long as the card
// does.
struct Entry {
    Button* button;
    Node* tip;
    Node* marker;
};

// A card that is one button: its picture, title and caption, a tip over its foot and a marker at its corner.
Entry addEntry(Node& entries, const EntryLook& look, const SpriteFolder& pictures, const char* mark,
               std::function<void()> press, std::function<void(Node&)> tipTapped) {
    Node& card = entries.addChild(look.name);
    card.rect = look.rect;
    card.add<Image>(kCard);
    auto& button = card.add<Button>(std::move(press));
    const float size = look.wide ? 240.0f : 200.0f;
    Node& picture = card.addChild("Picture");
    picture.rect = look.wide ? RectLayout::at({0, 0.5f}, {size, size}, {30, 0}, {0, 0.5f})
                             : RectLayout::at({0.5f, 0}, {size, size}, {0, 24}, {0.5f, 0});
    auto& image = picture.add<Image>(kGold);
    image.sprite = pictures.find(look.picture);
    // Gold is the placeholder for a picture that isn't found. A found sprite gets a white tint,
    // which leaves its own colours unchanged.
    if (image.sprite != nullptr) {
        image.spriteName = image.sprite->name;
        image.color = Color::rgb(0xFFFFFF);
    }
    image.preserveAspect = true;
    // The picture takes no touch, so a finger on it still reaches the card's button.
    image.raycastTarget = false;
    const float textLeft = look.wide ? 300.0f : 30.0f;
    // On a tall card the title starts at 200 + 36 = 236, just under the picture, which ends at 24
    // + 200 = 224. On a wide card it starts at 70, beside the picture.
    const float titleTop = look.wide ? 70.0f : size + 36.0f;
    const float height = look.rect.sizeDelta.y;
    const TextAlign align = look.wide ? TextAlign::Start : TextAlign::Center;
    // The bottom margins are worked back from the card's height, so the title gets 80 units and
    // the caption 100 whatever that height is. On a 620 card the title runs from 236 to 316
    // (bottom margin 304) and the caption from 320 to 420.
    addLabel(card, "Title", RectLayout::fill(textLeft, titleTop, 30, height - titleTop - 80), look.title, 52, kInk,
             align)
        .bold = true;
    addLabel(card, "Caption", RectLayout::fill(textLeft, titleTop + 84, 30, height - titleTop - 184), look.caption, 36,
             kMuted, align);
    Node& tip = buildTipBox(card, "Tip", RectLayout::at({0.5f, 1}, {520, 90}, {0, -20}, {0.5f, 1}));
    // Raised above its siblings because the word game's card later adds parts over the same foot:
    // the tip covers 20 to 110 units from the bottom, the gauge 30 to 140.
    tip.sortingOrder = 1;
    // The tip has a button of its own, so a tap on it runs tipTapped and not the card's press.
    // Holding the tip by reference works because the button lives on that same node.
    tip.add<Button>([&tip, tipTapped = std::move(tipTapped)] { tipTapped(tip); });
    Node& marker = card.addChild("Marker");
    marker.rect = RectLayout::at({1, 0}, {150, 70}, {-16, 16}, {1, 0});
    marker.add<Image>(kMarker).raycastTarget = false;
    addLabel(marker, "Text", RectLayout::fill(), mark, 38, kInk, TextAlign::Center).bold = true;
    // Hidden until the hub turns it on. The cards built with an empty mark don't pass their marker
    // to the hub, so theirs stays hidden.
    marker.setActive(false);
    return {&button, &tip, &marker};
}

// The word game's extras: the games-left gauge, the countdown to new games and the video button.
void addUpliftParts(Node& card, InvestmentsManager& hub) {
    Node& gauge = card.addChild("RemainingGames");
    gauge.rect = RectLayout::at({0.5f, 1}, {560, 110}, {0, -30}, {0.5f, 1});
    Node& track = gauge.addChild("Track");
    // The track takes the lower 50 of the gauge's 110 units, which leaves the upper 60 for the
    // count and its label.
    track.rect = RectLayout::fill(0, 60, 0, 0);
    track.add<Image>(kTrack).raycastTarget = false;
    Node& fill = track.addChild("Fill");
    fill.rect = RectLayout::fill();
    auto& fillImage = fill.add<Image>(kGauge);
    fillImage.raycastTarget = false;
    hub.remainingGamesFill = &fillImage;
    Text& games = addLabel(gauge, "Count", RectLayout::at({0, 0}, {120, 56}, {0, 0}, {0, 0}), "", 48, kGold);
    games.bold = true;
    hub.remainingGamesText = &games;
    addLabel(gauge, "Label", RectLayout::fill(90, 0, 0, 54), "GAMES LEFT TODAY", 34, kMuted);
    hub.remainingGames = &gauge;

    Node& timer = card.addChild("TimerBar");
    // Exactly the gauge's place, so only one of the two may show at a time. Neither is hidden
    // here; the hub has to choose.
    timer.rect = RectLayout::at({0.5f, 1}, {560, 110}, {0, -30}, {0.5f, 1});
    timer.add<Image>(kTrack).raycastTarget = false;
    addLabel(timer, "Label", RectLayout::fill(24, 0, 0, 0), "NEW GAMES IN", 34, kMuted);
    hub.timerText = &addLabel(timer, "Text", RectLayout::fill(0, 0, 24, 0), "", 48, kGold, TextAlign::End);
    hub.timerBar = &timer;

    Node& video = card.addChild("WatchVideo");
    // The button's foot is 150 units above the card's, which clears the gauge and the countdown:
    // both end at 30 + 110 = 140.
    video.rect = RectLayout::at({0.5f, 1}, {560, 100}, {0, -150}, {0.5f, 1});
    video.sortingOrder = 1;
    video.add<Image>(kGauge);
    video.add<Button>([&hub] { hub.watchAdToGainChance(); });
    addLabel(video, "Text", RectLayout::fill(), "\u25B6 WATCH A VIDEO: +1 GAME", 38, kInk, TextAlign::Center).bold =
        true;
    video.setActive(false);
    hub.watchVideoButton = &video;
}

}  // namespace

Node& buildInvestmentsPanel(Node& parent, GameManager& game, const SpriteFolder& pictures) {
    Node& panel = parent.addChild("InvestmentsPanel");
    panel.rect = RectLayout::fill();
    panel.add<Image>(kPage);
    auto& hub = panel.add<InvestmentsManager>(game);
    addLabel(panel, "Heading", RectLayout::at({0.5f, 0}, {kWidth, 110}, {0, 24}, {0.5f, 0}), "INVESTMENTS", 72, kInk)
        .bold = true;
    Node& entries = panel.addChild("Entries");
    entries.rect = RectLayout::at({0.5f, 0}, {kWidth, 1370}, {0, 140}, {0.5f, 0});
    hub.entries = &entries;
    // For the tips that need nothing beyond hiding. The stock and real-estate cards pass hub
    // methods instead.
    const auto hide = [&game](Node& tip) { game.hideTip(tip); };

    // The lower rows start at 320 and 750. The last one is 620 high, so it ends at 1370, the
    // height given to the container above; a change to a row's height must be carried there too.
    const float row2 = 290.0f + kGap, row3 = row2 + 400.0f + kGap;
    const auto at = [](float x, float y, float height) {
        return RectLayout::at({0, 0}, {kHalf, height}, {x, y}, {0, 0});
    };
    const Entry crypto = addEntry(
        entries,
        {"Crypto", "hub_crypto", "CRYPTO MINING", "Mine Ether every hour and sell it for cash.",
         RectLayout::at({0, 0}, {kWidth, 290}, {0, 0}, {0, 0}), true},
        pictures, "COLLECT", [&hub] { hub.onCryptoClick(); }, hide);
    hub.cryptoButton = crypto.button;
    hub.cryptoTip = crypto.tip;
    hub.cryptoMarker = crypto.marker;

    const Entry stocks = addEntry(
        entries, {"Stocks", "hub_stocks", "STOCK MARKET", "Bet on five great stocks.", at(0, row2, 400), false},
        pictures, "NEW", [&hub] { hub.onSP500Click(); }, [&hub](Node&) { hub.hideStockseInfo(); });
    hub.stockButton = stocks.button;
    hub.stockTip = stocks.tip;
    hub.stockMarker = stocks.marker;

    const Entry trading = addEntry(
        entries,
        {"Trading", "hub_trading", "INSTANT TRADING", "Buy low, sell high, fast.", at(kHalf + kGap, row2, 400),
         false},
        pictures, "", [&hub] { hub.onTradingClick(); }, hide);
    hub.instantTradingButton = trading.button;
    hub.instantTradingTip = trading.tip;

    const Entry estate = addEntry(
        entries,
        {"RealEstate", "hub_estate", "REAL ESTATE", "Properties that pay every day.", at(0, row3, 620), false},
        pictures, "NEW", [&hub] { hub.onRealEstateClick(); }, [&hub](Node&) { hub.hideRealEstateInfo(); });
    hub.realEstateButton = estate.button;
    hub.realEstateTip = estate.tip;
    hub.realEstateMarker = estate.marker;

    const Entry uplift = addEntry(
        entries,
        {"Uplift", "hub_uplift", "WORD GAME", "Guess the day's quotes.", at(kHalf + kGap, row3, 620), false},
        pictures, "", [&hub] { hub.playUplift(); }, hide);
    hub.upliftButton = uplift.button;
    hub.upliftTip = uplift.tip;
    Node& upliftCard = uplift.button->node();
    auto& animator = upliftCard.add<Animator>();
    animator.addState("Uplift_On", 0.3);
    animator.addState("Uplift_Off", 0.3);
    // Any state other than "Uplift_On" dims the card. The parts are found by the names addEntry
    // gave them, and one that was renamed would be skipped without notice. The gauge, countdown
    // and video button aren't in the list, so they keep full strength while the card is off.
    animator.onPlay = [&upliftCard](const std::string& state) {
        for (const char* part : {"Picture", "Title", "Caption"})
            if (Node* node = upliftCard.child(part)) node->alpha = state == "Uplift_On" ? 1.0f : 0.45f;
    };
    hub.upliftAnimator = &animator;
    addUpliftParts(upliftCard, hub);
    return panel;
}

}  // namespace kav
