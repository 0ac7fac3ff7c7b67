/*
 * Builds the free chest popup and drives its two looks, waiting and ready. The builder lays out
 * the nodes, awake finds them again by child name, and start launches a routine that redraws the
 * countdown each second until the "chestTime" timer runs out or is gone. The timer is only read
 * here, from the game manager's timerSet, and the claim is passed on to the game manager as well.
 */
#include "progression/FreeChestManager.h"

#include "core/GameManager.h"
#include "core/SortingOrders.h"
#include "progression/ChestPicture.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Node.h"
#include "platform/ui/Scene.h"
#include "platform/ui/Text.h"

namespace kav {
namespace {

constexpr const char* kChestTimer = "chestTime";
constexpr Color kCard = Color::rgb(0x1F2E52);
constexpr Color kInk = Color::rgb(0xF4F1EA);
constexpr Color kFace = Color::rgb(0x3FB36B);

// faceOf and outlineOf rely on the order in which buildCollectButton adds the children: outline
// first, face second. A child added before them would shift both.
Image& faceOf(const Button& button) { return *button.node().child(1)->get<Image>(); }
Image& outlineOf(const Button& button) { return *button.node().child(0)->get<Image>(); }

constexpr std::array<Color, 2> kOutlines{Color::rgb(0xFFE08A), Color::rgb(0x5A6278)};

void buildCollectButton(Node& panel, Node& card) {
    Node& collect = card.addChild("Collect");
    collect.rect = RectLayout::at({0.5f, 1}, {620, 150}, {0, -60}, {0.5f, 1});
    Node& outline = collect.addChild("Outline");
    outline.rect = RectLayout::fill(-10, -10, -10, -10);
    outline.add<Image>(kOutlines[1]);
    Node& face = collect.addChild("Face");
    face.rect = RectLayout::fill();
    face.add<Image>(kFace);
    Text& label = addText(collect, "Label", RectLayout::fill(), 60, kInk);
    label.text = "Collect";
    label.bold = true;
    // The manager is looked up at the tap, because it is added to the panel only after this button
    // has been built.
    collect.add<Button>([&panel] { panel.get<FreeChestManager>()->claimReward(); });
}

}  // namespace

// Seconds are cut off, not rounded: 7,505,000 ms is 7505 s, which gives 2 hours and 305 s left
// over, so "2h 05min". The last minute reads "0h 00min".
std::string freeChestTime(std::int64_t milliseconds) {
    const std::int64_t seconds = milliseconds / 1000;
    const std::int64_t minutes = seconds % 3600 / 60;
    return std::to_string(seconds / 3600) + "h " + (minutes < 10 ? "0" : "") + std::to_string(minutes) + "min";
}

// The names must match those given by the builder, where the chest, the timer and the button are
// all children of Card.
void FreeChestManager::awake() {
    Node& card = *node().child("Card");
    timerContainer = card.child("Timer");
    timerText = timerContainer->child("Label")->get<Text>();
    descriptionText = card.child("Description")->get<Text>();
    collectButton = card.child("Collect")->get<Button>();
    chestAnimator = card.child("Chest")->get<ChestPicture>();
}

void FreeChestManager::start() { displayRewardInfo(); }

void FreeChestManager::displayRewardInfo() {
    display_ = node().scene().scheduler().start(showRewardInfo(), "free chest countdown");
}

// showWaiting switches interactable off, so a call made during the countdown ends here without
// asking for the reward.
void FreeChestManager::claimReward() {
    if (!collectButton->interactable) return;
    game_.getChestReward();
}

// Tells a timer that does not exist from one at zero; showRewardInfo treats both as ready.
std::optional<std::int64_t> FreeChestManager::remaining() const {
    const auto timer = game_.timerSet.find(kChestTimer);
    if (timer == game_.timerSet.end()) return std::nullopt;
    return timer->second;
}

// A chest that is already due skips the waiting look. Otherwise the timer is read afresh on each
// pass, so a changed value shows within about a second, and a timer that is removed ends the loop
// just as one at zero or below does.
Routine FreeChestManager::showRewardInfo() {
    if (remaining().value_or(0) > 0) {
        showWaiting();
        while (const auto left = remaining()) {
            if (*left <= 0) break;
            timerText->text = freeChestTime(*left);
            co_await Wait::seconds(1.0);
        }
    }
    showReady();
}

// Sets the same parts as showReady, to opposite values, so either look can follow the other. A
// part changed in one has to be changed in both.
void FreeChestManager::showWaiting() {
    chestAnimator->play("idleChest");
    descriptionText->text = "Your free chest is almost ready";
    timerContainer->setActive(true);
    faceOf(*collectButton).material = ImageMaterial::Grey;
    outlineOf(*collectButton).color = outlineColors[1];
    collectButton->interactable = false;
}

void FreeChestManager::showReady() {
    descriptionText->text = "Your free chest is ready!";
    timerContainer->setActive(false);
    faceOf(*collectButton).material = ImageMaterial::Normal;
    outlineOf(*collectButton).color = outlineColors[0];
    collectButton->interactable = true;
    chestAnimator->play("claimableChest");
}

Node& buildFreeChestPanel(Node& parent, GameManager& game) {
    Node& panel = parent.addChild("FreeChestPanel");
    panel.rect = RectLayout::fill();
    panel.sortingOrder = SortingOrders::rewardPanel;
    Node& backdrop = panel.addChild("Backdrop");
    backdrop.rect = RectLayout::fill();
    backdrop.add<Image>(Color::rgb(0x000000, 150));
    backdrop.add<Button>([&panel] { panel.setActive(false); });
    Node& card = panel.addChild("Card");
    card.rect = RectLayout::at({0.5f, 0.5f}, {1100, 1260});
    card.add<Image>(kCard);
    Text& title = addText(card, "Title", RectLayout::spanX(0, 1, 0, 140, 40), 76, kInk);
    title.text = "Free Chest";
    title.bold = true;
    Node& close = card.addChild("Close");
    close.rect = RectLayout::at({1, 0}, {110, 110}, {-30, 30}, {1, 0});
    close.add<Image>(Color::rgb(0x33446B));
    addText(close, "X", RectLayout::fill(), 60, kInk).text = "X";
    close.add<Button>([&panel] { panel.setActive(false); });
    buildChestPicture(card, RectLayout::at({0.5f, 0}, {520, 440}, {0, 230}, {0.5f, 0}));
    Text& description = addText(card, "Description", RectLayout::spanX(0.06f, 0.94f, 0, 120, 730), 54, kInk);
    description.bold = true;
    Node& timer = card.addChild("Timer");
    timer.rect = RectLayout::at({0.5f, 0}, {460, 110}, {0, 860}, {0.5f, 0});
    timer.add<Image>(Color::rgb(0x14203A));
    addText(timer, "Label", RectLayout::fill(), 58, Color::rgb(0xF2C14E)).bold = true;
    buildCollectButton(panel, card);
    // Added once all the children exist, since awake looks them up.
    panel.add<FreeChestManager>(game).outlineColors = kOutlines;
    panel.setActive(false);
    return panel;
}

}  // namespace kav
