/*
 * Builds the chest reward screen as a hidden node tree and wires its animation. Playing a state on
 * the container's animator calls a handler that picks a motion by the end of the state's name: a
 * punch on the chest, the card's flight out of it, or a small punch on the standing card. The
 * flight fires the container's trigger when it lands. The screen component sits on the panel and
 * is handed pointers to the parts, along with the pictures and glow colours it works with.
 */
#include "progression/ChestRewardPanel.h"

#include "core/GameManager.h"
#include "core/SortingOrders.h"
#include "platform/media/Easing.h"
#include "platform/media/PunchScale.h"
#include "platform/media/Tween.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Image.h"
#include "platform/ui/Node.h"
#include "platform/ui/Scene.h"
#include "platform/ui/Text.h"
#include "progression/ChestAnimatedManager.h"
#include "progression/ChestAnimationTrigger.h"
#include "progression/RewardPictures.h"

namespace kav {
namespace {

constexpr double kOpeningLength = 1.0;
constexpr double kShowOffLength = 0.6;
constexpr double kArrivalSeconds = 0.45;  // the card has arrived: the show-off's event
constexpr double kStandLength = 1.0;
// Where the card's flight starts, relative to its end: 560 units lower, since y grows downwards
// here.
constexpr Vec2 kCardAtChest{0, 560};
constexpr float kCardStartScale = 0.15f;
constexpr Color kText = Color::rgb(0xF6F1E4);
constexpr Color kGold = Color::rgb(0xF2C14E);

// The motions the animator's states play; a new state stops the one before.
class ChestMotion : public Component {
public:
    // Shared by the chest's punch, the card's flight and the standing punch, so starting one takes
    // the place of the one before.
    Tween motion;
    // Kept apart from the other tween because the glow grows while the card is still flying.
    Tween glow;
};

Text& addLabel(Node& parent, const char* name, const RectLayout& rect, float size, Color color = kText) {
    Text& text = addText(parent, name, rect, size, color);
    text.bold = true;
    return text;
}

// The card comes out of the chest, growing, and settles in the middle; the trigger is set as it arrives.
void showOff(Scene& scene, ChestMotion& motion, Node& card, Node& glow, ChestAnimationTrigger& trigger) {
    card.setActive(true);
    glow.setActive(true);
    // Offset and scale come from one eased value: at 0 the card is 560 down at scale 0.15, at 0.5
    // it is 280 down at 0.575, at 1 it has no offset and full size. BackOut runs past 1 before it
    // settles, so the card briefly overshoots both its place and its size.
    motion.motion = startTween(scene.scheduler(), {.from = 0.0f,
                                                   .to = 1.0f,
                                                   .duration = kArrivalSeconds,
                                                   .ease = Ease::BackOut,
                                                   .onStep =
                                                       [&card](float t) {
                                                           card.rect.position = kCardAtChest * (1.0f - t);
                                                           const float s = kCardStartScale + (1 - kCardStartScale) * t;
                                                           card.rect.scale = {s, s};
                                                       },
                                                   .onComplete = [&trigger] { trigger.triggerAnimation(); }});
    // Lasts the whole 0.6 s state, so the glow is still growing for about 0.15 s after the card
    // has landed and the trigger has fired.
    motion.glow = startTween(scene.scheduler(),
                             {.from = 0.0f, .to = 1.0f, .duration = kShowOffLength, .onStep = [&glow](float t) {
                                  glow.rect.scale = {t, t};
                              }});
}

void bindStates(Node& container, Node& chest, Node& card, Node& glow) {
    auto& animator = container.add<Animator>();
    auto& trigger = container.add<ChestAnimationTrigger>();
    auto& motion = container.add<ChestMotion>();
    // Both kinds get the same lengths, and the handler below looks at the suffix alone, so chest
    // and bag move alike.
    for (const char* kind : {"Chest", "Bag"}) {
        animator.addState(std::string(kind) + "_Opening", kOpeningLength);
        animator.addState(std::string(kind) + "_Card_ShowOff", kShowOffLength);
    }
    // The state is looked up by this exact spelling. Neither stand name ends in "_Opening" or
    // "_ShowOff", so both reach the handler's last branch.
    animator.addState("Chset_Stand", kStandLength);
    animator.addState("Bag_Stand", kStandLength);
    // The captures refer to nodes and components that live in the tree, which is why the handler
    // still works after this function returns. A plain local value captured the same way would
    // dangle.
    animator.onPlay = [&](const std::string& state) {
        Scene& scene = container.scene();
        if (state.ends_with("_Opening")) {
            // Clears away the card and glow of the previous reward; showOff() turns both on again.
            card.setActive(false);
            glow.setActive(false);
            motion.motion = punchScale(scene.scheduler(), chest, {0.18f, -0.12f}, kOpeningLength, 6, 0.6f);
        } else if (state.ends_with("_ShowOff")) {
            showOff(scene, motion, card, glow, trigger);
        } else {
            motion.motion = punchScale(scene.scheduler(), card, {0.06f, 0.06f}, kStandLength, 4, 0.5f);
        }
    };
}

// Children 0 to 2 make the currency bar; child 3 is the social-points bar: its slider with the label inside,
// then the level.
void buildBar(Node& bar) {
    addRewardImage(bar, "Frame", RectLayout::fill(), nullptr, Color::rgb(0x0F1A33, 235));
    // Has to stay the second child: buildChestRewardPanel() fetches the amount text with
    // bar.child(1).
    addLabel(bar, "Amount", RectLayout::fill(150, 0, 40, 0), 72, kGold);
    addRewardImage(bar, "Shine", RectLayout::fill(0, 0, 0, 92), nullptr, Color::rgb(0xFFFFFF, 28));
    Node& points = bar.addChild("SocialPoints");
    points.rect = RectLayout::fill();
    points.add<Image>(Color::rgb(0x0F1A33, 235)).raycastTarget = false;
    Image& slider = addRewardImage(points, "Slider", RectLayout::fill(150, 26, 150, 26), nullptr, Color::rgb(0x4FC3F7));
    // Lets the slider fill its whole wide rect instead of keeping a picture's proportions; it
    // starts empty.
    slider.preserveAspect = false;
    slider.fillAmount = 0.0f;
    addLabel(slider.node(), "Label", RectLayout::fill(), 52);
    addLabel(points, "Level", RectLayout::at({1, 0.5f}, {120, 120}, {-70, 0}), 64, kGold);
    // Hidden at first, so the bar opens in its currency form.
    points.setActive(false);
}

}  // namespace

Node& buildChestRewardPanel(Node& parent, GameManager& game, const RewardPictures& pictures) {
    Node& panel = parent.addChild("ChestReward");
    panel.rect = RectLayout::fill();
    panel.sortingOrder = SortingOrders::messagePopup;
    panel.add<Image>(Color::rgb(0x0B1226, 235));

    Node& container = panel.addChild("Container");
    container.rect = RectLayout::fill();
    Text& fillBarText = addLabel(container, "Caption", RectLayout::at({0.5f, 0}, {1100, 90}, {0, 300}), 56);
    Node& bar = container.addChild("Bar");
    bar.rect = RectLayout::at({0.5f, 0}, {1100, 150}, {0, 430});
    buildBar(bar);
    Image& icon = addRewardImage(container, "Icon", RectLayout::at({0.5f, 0}, {170, 170}, {-560, 430}), nullptr);
    Image& glow =
        addRewardImage(container, "Glow", RectLayout::at({0.5f, 0.5f}, {1300, 1300}, {0, -60}), pictures.glow, kGold);
    Node& card = container.addChild("Card");
    card.rect = RectLayout::at({0.5f, 0.5f}, {620, 820}, {0, -60});
    auto& background = card.add<Image>();
    background.preserveAspect = true;
    Image& picture = addRewardImage(card, "Picture", RectLayout::at({0.5f, 0.42f}, {440, 440}), nullptr);
    Text& cardText = addLabel(card, "Label", RectLayout::spanX(0.08f, 0.92f, 0.87f, 120), 52);
    Image& chest = addRewardImage(container, "Chest", RectLayout::at({0.5f, 1}, {760, 640}, {0, -360}), nullptr);
    Node& count = container.addChild("Count");
    count.rect = RectLayout::at({0.5f, 1}, {150, 150}, {250, -660});
    // The count badge reuses the glow picture under a red tint.
    addRewardImage(count, "Badge", RectLayout::fill(), pictures.glow, Color::rgb(0xE0483E));
    Text& countText = addLabel(count, "Number", RectLayout::fill(), 70);
    count.setActive(false);
    // The parts start switched off one by one as well as through the container, so showing the
    // container alone does not bring up the caption, bar, icon, card or chest. The glow is not in
    // this list; the opening state hides it.
    for (Node* hidden : {&fillBarText.node(), &bar, &icon.node(), &card}) hidden->setActive(false);
    chest.node().setActive(false);
    container.setActive(false);
    bindStates(container, chest.node(), card, glow.node());

    // The component goes on the panel, outside the container it is given, so switching the
    // container off leaves the component's own node active.
    auto& screen = panel.add<chestAnimatedManager>(game);
    screen.container = &container;
    screen.barContainer = &bar;
    screen.barImageIcon = &icon;
    screen.barText = bar.child(1)->get<Text>();
    screen.numberRewardsContainer = &count;
    screen.numberRewardsText = &countText;
    screen.chestImage = &chest;
    screen.rewardCard = &background;
    screen.rewardCardImage = &picture;
    screen.rewardCardText = &cardText;
    screen.fillBarText = &fillBarText;
    screen.cardGlow = &glow;
    screen.iconsList = pictures.icons;
    screen.rewardsImageList = pictures.rewardImages;
    screen.rewardContainerImageList = pictures.cardBackgrounds;
    screen.glowColorList = {Color::rgb(0x7BD389), Color::rgb(0x6EC6FF), Color::rgb(0xFFB74D), Color::rgb(0xFF5252),
                            Color::rgb(0xD17BFF), Color::rgb(0x4FC3F7), Color::rgb(0xFFE082)};
    screen.chestSprite = pictures.chest;
    screen.bagSprite = pictures.bag;
    return panel;
}

}  // namespace kav
