/*
 * Builds the node tree of the real-estate panel in code and wires its buttons and drag events. The
 * children come first, then the manager that looks them up by path, then the carousel that moves
 * the row and reports to the manager. Node names act as the link between this layout and the
 * lookups in RealEstateManager::awake() and RealEstateElement::bind(). Button handlers fetch the
 * manager from the panel when pressed, since it does not exist yet while the buttons are being
 * built.
 */
#include "moneygames/RealEstatePanel.h"

#include <string>
#include <utility>

#include "core/TipBox.h"
#include "moneygames/PanelWidgets.h"
#include "moneygames/RealEstateElement.h"
#include "moneygames/RealEstateManager.h"
#include "moneygames/RealEstateScrollSnap.h"
#include "platform/data/SpriteFolder.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InertialScrollView.h"
#include "platform/ui/Node.h"
#include "platform/ui/Text.h"

namespace kav {
namespace {

constexpr Vec2 kCardSize{600, 860};
constexpr float kCardsTop = 200;
constexpr float kCardsHeight = 1000;
constexpr Color kPage = Color::rgb(0x14203A);
constexpr Color kCard = Color::rgb(0x1F2E52);
constexpr Color kInk = Color::rgb(0xF4F1EA);
constexpr Color kMuted = Color::rgb(0xA9B4CC);
constexpr Color kGold = Color::rgb(0xF2C14E);
constexpr Color kActionFace = Color::rgb(0x3FB36B);
constexpr Color kLock = Color::rgb(0x3A3F55);
constexpr Color kClear = Color::rgb(0x000000, 0);

// A caption on the left of a line and its value on the right.
void addLine(Node& card, const char* name, const RectLayout& rect, const char* caption) {
    // Caption and value both fill the whole line and are kept apart by their alignment alone, so a
    // long value would run into the caption.
    Node& line = card.addChild(name);
    line.rect = rect;
    addLabel(line, "Caption", RectLayout::fill(), 38, kMuted, caption).horizontal = TextAlign::Start;
    addLabel(line, "Value", RectLayout::fill(), 46, kGold).horizontal = TextAlign::End;
}

void buildCard(Node& row, std::size_t index) {
    Node& card = row.addChild("Card" + std::to_string(index));
    // The horizontal position is only a start value: the carousel's init() places the cards side
    // by side and sets their scale.
    card.rect = RectLayout::at({0, 0.5f}, kCardSize);
    // The frame is the card's image: the carousel measures and zooms the cards by it.
    Image& frame = card.add<Image>(kCard);
    // Neither the card's own image nor its frame picture is a touch target, so they do not catch a
    // drag that begins on the card.
    frame.raycastTarget = false;
    Node& frameNode = card.addChild("Frame");
    frameNode.rect = RectLayout::fill();
    Image& framePicture = frameNode.add<Image>(kClear);
    framePicture.raycastTarget = false;
    addPicture(card, "Picture", RectLayout::at({0.5f, 0}, {520, 440}, {0, 60}, {0.5f, 0}), nullptr, kLock);
    addLabel(card, "Title", RectLayout::spanX(0.05f, 0.95f, 0, 90, 520), 46, kInk);
    addLine(card, "Income", RectLayout::spanX(0.08f, 0.92f, 0, 90, 640), "DAILY INCOME");
    addLine(card, "NextLevel", RectLayout::spanX(0.08f, 0.92f, 0, 90, 735), "NEXT LEVEL");
    Node& required = card.addChild("RequiredLevel");
    // This badge lies over the income lines: it spans 650 to 760 from the card's top, while the
    // two lines span 640 to 825.
    required.rect = RectLayout::spanX(0.2f, 0.8f, 0, 110, 650);
    required.add<Image>(kLock).raycastTarget = false;
    addLabel(required, "Text", RectLayout::fill(), 50, kInk);
    // Comes last because bind() searches the children added above.
    card.add<RealEstateElement>().bind();
}

void buildArrow(Node& panel, const char* name, float anchorX, const char* label, void (RealEstateManager::*press)()) {
    Node& arrow = panel.addChild(name);
    // An anchorX of 0 puts the arrow 30 in from the left edge and 1 puts it 30 in from the right.
    // Its vertical place is the middle of the card area: 200 + 1000 / 2 = 700.
    arrow.rect = RectLayout::at({anchorX, 0}, {130, 200}, {anchorX == 0 ? 30.0f : -30.0f, kCardsTop + kCardsHeight / 2},
                                {anchorX, 0.5f});
    arrow.add<Image>(kCard);
    addLabel(arrow, "Label", RectLayout::fill(), 90, kInk, label);
    // `press` is a pointer to a manager method, which lets both arrows share this builder.
    arrow.add<Button>([&panel, press] { (panel.get<RealEstateManager>()->*press)(); });
}

void buildAction(Node& panel, const SpriteFolder* pictures) {
    // The manager reads "Action/Limit/Value", "Action/Main/Label" and "Action/Main/Cost/Value" by
    // these names.
    Node& action = panel.addChild("Action");
    action.rect = RectLayout::at({0.5f, 0}, {1000, 520}, {0, 1300}, {0.5f, 0});
    Node& limit = action.addChild("Limit");
    limit.rect = RectLayout::spanX(0.1f, 0.9f, 0, 110, 0);
    addLabel(limit, "Caption", RectLayout::fill(), 50, kMuted, "LEVEL").horizontal = TextAlign::Start;
    addLabel(limit, "Value", RectLayout::fill(), 62, kInk).horizontal = TextAlign::End;
    Node& main = action.addChild("Main");
    main.rect = RectLayout::at({0.5f, 0}, {760, 280}, {0, 170}, {0.5f, 0});
    Node& face = main.addChild("Face");
    face.rect = RectLayout::fill();
    face.add<Image>(kActionFace);
    addLabel(main, "Label", RectLayout::spanX(0, 1, 0, 110, 30), 70, kInk);
    Node& cost = main.addChild("Cost");
    cost.rect = RectLayout::spanX(0, 1, 0, 100, 150);
    addPicture(cost, "Icon", RectLayout::at({0.5f, 0.5f}, {80, 80}, {-150, 0}),
               pictures ? pictures->find("icon_cash") : nullptr, kGold);
    // The text starts 300 from the left of the 760 wide button, to the right of the icon, whose
    // place is 380 - 150 = 230.
    addLabel(cost, "Value", RectLayout::fill(300, 0, 0, 0), 64, kGold).horizontal = TextAlign::Start;
    main.add<Button>([&panel] { panel.get<RealEstateManager>()->buttonAction(); });
    Node& tip = buildTipBox(action, "Tip", RectLayout::at({0.5f, 0}, {760, 90}, {0, 470}, {0.5f, 0}));
    // Pressing the tip itself dismisses it.
    tip.add<Button>([&panel] { panel.get<RealEstateManager>()->hideRefusal(); });
}

}  // namespace

Node& buildRealEstatePanel(Node& parent, GameManager& game, std::shared_ptr<const SpriteFolder> pictures,
                           std::vector<RealEstateData> properties) {
    Node& panel = parent.addChild("RealEstatePanel");
    panel.rect = RectLayout::fill();
    panel.add<Image>(kPage);
    addHeader(panel, "Real Estate", kCard, kInk, [&panel] { panel.get<RealEstateManager>()->back(); });
    Node& cards = panel.addChild("Cards");
    cards.rect = RectLayout::spanX(0, 1, 0, kCardsHeight, kCardsTop);
    // The row is longer than the view once there are several cards, so the parts outside have to
    // be cut off.
    cards.clipsChildren = true;
    cards.add<Image>(kClear);
    Node& row = cards.addChild("Row");
    // One card is built per property in list order; the manager relies on card i showing property
    // i.
    for (std::size_t i = 0; i < properties.size(); ++i) buildCard(row, i);
    Node& center = cards.addChild("Center");
    center.rect = RectLayout::at({0.5f, 0.5f}, {10, 10});
    buildArrow(panel, "Previous", 0, "<", &RealEstateManager::previous);
    buildArrow(panel, "Next", 1, ">", &RealEstateManager::next);
    buildAction(panel, pictures.get());
    // Pictures and properties are moved away here, so the code that reads them, the card loop and
    // buildAction(), has to run before.
    auto& manager = panel.add<RealEstateManager>(game, std::move(pictures), std::move(properties));
    auto& carousel = panel.add<RealEstateScrollSnap>(manager);
    // The three pointers must be set before the carousel's first frame, when its start() lays out
    // the cards with them.
    carousel.panel = &row;
    carousel.center = &center;
    carousel.container = &cards.add<InertialScrollView>(row, true, false);
    // These two calls bracket a drag: the first stops the automatic glide, the second lets it
    // begin again after its wait.
    carousel.container->onBeginDrag = [&carousel] { carousel.startDrag(); };
    carousel.container->onEndDrag = [&carousel] { carousel.stopDrag(); };
    return panel;
}

}  // namespace kav
