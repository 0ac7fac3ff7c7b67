/*
 * Builds and runs one row of the goals list. buildAchievementRow() makes the nodes and hands their
 * pointers to the component, after which initialize() fills them from a goal and shows either the
 * go or the collect button. Going leads to the screen where the goal is pursued; collecting passes
 * the row to the AchievementManager. showFlyingRewad() credits a reward while a particle flies to
 * its counter. The goal's type string, stored by initialize(), drives the texts, the navigation
 * and the collecting, so initialize() must run before a button is used.
 */
#include "progression/AchievementElementManager.h"

#include <string>

#include "core/BackendCalls.h"
#include "core/CloudScriptReply.h"
#include "core/EventManager.h"
#include "core/Extensions.h"
#include "core/GameFlags.h"
#include "core/GameManager.h"
#include "core/SoundManager.h"
#include "core/StatusPanel.h"
#include "core/utility/NumberFormat.h"
#include "core/utility/PreferenceKeys.h"
#include "core/utility/StoryIds.h"
#include "platform/data/Preferences.h"
#include "platform/log/Log.h"
#include "platform/media/Easing.h"
#include "platform/media/PunchScale.h"
#include "platform/shell/Runtime.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Node.h"
#include "platform/ui/Scene.h"
#include "platform/ui/Text.h"
#include "progression/AchievementManager.h"
#include "progression/RewardPictures.h"

namespace kav {
namespace {

constexpr const char* kAchieved = "achieved";
constexpr std::int64_t kShownInFull = 9999;
// Mark-up for the first inline sprite. The parser trims the blank after '=', so this reads as
// index 0, which buildAchievementRow() fills with the currency picture.
constexpr const char* kCurrencySprite = "<sprite index= 0> ";
// Both flight tweens and the wait that follows them use this, so the particle is hidden when it is
// due to arrive.
constexpr double kFlightSeconds = 0.4;
constexpr double kArrivalSeconds = 0.5;
constexpr double kRewardSoundAfter = 0.2;
constexpr float kArrowHeight = 207.0f;
constexpr int kArrowOrder = 6;
constexpr int kInvestmentsTab = 1;
constexpr const char* kNotYet = "Coming soon";
constexpr Color kInk = Color::rgb(0xF6F1E4);
constexpr Color kGold = Color::rgb(0xF2C14E);

void playSfx(SFXList sound) {
    if (SoundManager::Instance != nullptr) SoundManager::Instance->PlaySfx(sound);
}

std::string reduced(std::int64_t value) { return Utility::reduceNumber(value, kShownInFull); }

// The middle in canvas coordinates, so nodes under different parents can be compared. A rect at
// {100, 40} of size {200, 60} gives {200, 70}.
Vec2 centre(const Node& node) {
    const Rect rect = node.canvasRect();
    return rect.min() + rect.size() * 0.5f;
}

// The on-screen counter of a resource, or null for a type without one. recordValue() covers the
// same types; a type added to one belongs in the other too, or its counter would start from 0.
Text* counterText(GameManager& game, ResourceType type) {
    switch (type) {
        case ResourceType::CASH: return game.cash;
        case ResourceType::GEMS: return game.gems;
        case ResourceType::TICKETS: return game.ticket;
        default: return nullptr;
    }
}

std::int64_t recordValue(const GameManager& game, ResourceType type) {
    switch (type) {
        case ResourceType::CASH: return game.currentPlayer.cash;
        case ResourceType::GEMS: return game.currentPlayer.gems;
        case ResourceType::TICKETS: return game.currentPlayer.tickets;
        default: return 0;
    }
}

bool cardOnboarding(const Preferences& preferences) {
    return preferences.getInt(Utility::ACHIEVEMENT_CARD_ONBOARDING) != 0;
}

}  // namespace

// Fills the row from one goal. The status alone decides whether it is reached, not the two values.
// An unreached goal's bar is clamped: 250 of 1000 fills 0.25, and 1200 of 1000 fills it to 1 while
// the go button stays.
void AchievementElementManager::initialize(const MyAchievement& myAchievement, const std::string& type) {
    myAchievementType = type;
    const auto index = AchievementManager::displayIndex(type);
    // A type without a display index, or an index past the list, leaves the icon as it was.
    if (index && static_cast<std::size_t>(*index) < iconsList.size())
        achievementIcon->sprite = iconsList[static_cast<std::size_t>(*index)];
    ticketRewardText->text = std::to_string(myAchievement.ticketsReward);
    gemsRewardText->text = std::to_string(myAchievement.gemsReward);
    Preferences& preferences = game_.runtime().preferences();
    const bool reached = myAchievement.status == kAchieved;
    const std::string progress = reduced(myAchievement.valueReached) + "/" + reduced(myAchievement.valueToReach);
    if (reached) {
        // A goal with target 0 has no meaningful fraction to show, so it gets a word instead.
        progressText->text = myAchievement.valueToReach == 0 ? "COMPLETE" : progress;
        progressImage->fillAmount = 1.0f;
        progressImage->color = completedBarSprite;
        // Reaching the card goal ends its onboarding, so the arrow is not made for it later.
        if (cardOnboarding(preferences) && type == "card") preferences.deleteKey(Utility::ACHIEVEMENT_CARD_ONBOARDING);
    } else {
        // A goal without a target is empty until it is reached.
        progressImage->fillAmount =
            myAchievement.valueToReach > 0
                ? std::clamp(static_cast<float>(myAchievement.valueReached) / static_cast<float>(myAchievement.valueToReach),
                             0.0f, 1.0f)
                : 0.0f;
        progressImage->color = progressBarColor;
        progressText->text = progress;
        if (cardOnboarding(preferences) && type == "card") {
            // The arrow hangs on the go button's node and so is hidden along with it. A prefab
            // that yields nothing just means no arrow.
            arrow = game_.runtime().prefabs().instantiate("TutorialArrow", goButton->node());
            if (arrow != nullptr) {
                arrow->rect.position = {0, -kArrowHeight};
                arrow->sortingOrder = kArrowOrder;
                arrow->setActive(true);
            }
        }
    }
    // Both buttons occupy the same rect, so exactly one of them may be active.
    collectButton->node().setActive(reached);
    goButton->node().setActive(!reached);
    showTexts(myAchievement, type);
}

// Sets the title and description by type. An unknown type returns early, leaving the texts alone
// and the progress bar hidden as it was built.
void AchievementElementManager::showTexts(const MyAchievement& goal, const std::string& type) {
    const std::string target = reduced(goal.valueToReach);
    const std::string make = std::string("Make ") + kCurrencySprite + target;
    if (type == "trading") {
        titleText->text = "STOCK MARKET";
        descriptionText->text = goal.valueToReach == 0 ? "Make a first investment" : make + " revenue";
    } else if (type == "instantTrading") {
        titleText->text = "INSTANT TRADING";
        descriptionText->text = make + " revenue";
    } else if (type == "mining") {
        titleText->text = "CRYPTO MINING";
        descriptionText->text = std::string("Obtain ") + kCurrencySprite + target + " from mining";
    } else if (type == "card") {
        titleText->text = "COLLECTIBLES";
        descriptionText->text = std::string("Spend ") + kCurrencySprite + target + " in purchasing collectibles";
    } else if (type == "chapter") {
        titleText->text = "ADVENTURES";
        descriptionText->text = "Complete " + target + " episodes";
    } else if (type == "realEstate") {
        titleText->text = "REAL ESTATE";
        descriptionText->text = make + " from real estate";
    } else {
        return;
    }
    progressContainer->setActive(true);
}

// Logs the tap first, then moves to the goal's screen. A type outside the chain below is logged
// but leads nowhere.
void AchievementElementManager::goHandler() {
    playSfx(SFXList::CHOOSE);
    const PlayerBean& player = game_.currentPlayer;
    EventManager::logCustomEvent(game_.runtime(), game_.currentPlayer, "goal_go",
                                 Json{{"episodes", Utility::episodesText(player)},
                                      {"goal_id", myAchievementType},
                                      {"user_id", player.id},
                                      {"level", player.level}});
    Preferences& preferences = game_.runtime().preferences();
    // Going from any goal, not just the card one, ends the card onboarding.
    if (cardOnboarding(preferences)) preferences.deleteKey(Utility::ACHIEVEMENT_CARD_ONBOARDING);
    const std::string& type = myAchievementType;
    if (type == "card")
        game_.goToMenu(2);
    else if (type == "chapter")
        game_.goToMenu(0);
    else if (type == "trading")
        openMoneyGame(PrefabType::SP500);
    else if (type == "mining")
        openMoneyGame(PrefabType::CRYPTOMINING);
    else if (type == "instantTrading")
        openMoneyGame(PrefabType::INSTANT_TRADING);
    else if (type == "realEstate")
        openMoneyGame(PrefabType::REAL_ESTATE);
}

void AchievementElementManager::openMoneyGame(PrefabType panel) {
    // Checked before the tab changes, so a panel that does not exist leaves the player on this
    // screen with a tip.
    if (!game_.runtime().prefabs().contains(prefabName(panel))) {
        showTip(kNotYet);
        return;
    }
    game_.footerClick(kInvestmentsTab);
    showPanelWithStatus(game_, panel);
}

void AchievementElementManager::showTip(const std::string& text) {
    if (tip == nullptr) return;
    tip->setActive(true);
    // Relies on the label being the tip's first child, as buildAchievementRow() makes it.
    tip->child(0)->get<Text>()->text = text;
    Extensions::Invoke(*this, [this] { tip->setActive(false); }, 2.0);
}

void AchievementElementManager::collectAchievement() {
    // Turned off before the request goes out, so a second tap cannot ask for the same reward while
    // the first is under way.
    collectButton->interactable = false;
    playSfx(SFXList::COLLECT);
    if (AchievementManager::Instance != nullptr)
        AchievementManager::Instance->collectAchievement(myAchievementType, *this);
}

void AchievementElementManager::playRewardSound() { playSfx(SFXList::REWARD_ARRIVE); }

// The arguments are taken by value because the coroutine goes on using them after it suspends,
// when a caller's variables may be gone. The particle's node and this row are only referred to, so
// they must outlive the routine.
Routine AchievementElementManager::showFlyingRewad(FlyingReward flyer, std::shared_ptr<const Sprite> flyingSprite) {
    playSfx(flyer.type == ResourceType::CASH ? SFXList::REWARD_COINS_TO_HUD : SFXList::REWARD_OTHERS_TO_HUD);
    Extensions::Invoke(*this, [this] { playRewardSound(); }, kRewardSoundAfter);
    Node& particle = *flyer.flyingParticle;
    particle.setActive(true);
    // The tweens start from 0 on both axes, so the particle has to be there before the distance to
    // the icon is measured.
    particle.rect.position = {0, 0};
    if (auto* image = particle.get<Image>()) image->sprite = std::move(flyingSprite);
    // The target is the "Icon" child of the first active node tagged with the resource's name.
    // Without one there is no flight, yet the reward is still credited and the waits still run.
    const std::vector<Node*> counters = node().scene().findWithTag(resourceTypeName(flyer.type));
    Node* icon = counters.empty() ? nullptr : counters.front()->child("Icon");
    flight_.clear();
    if (icon != nullptr) {
        // The flight is measured on the canvas; the row's units are the canvas's.
        const Vec2 travel = centre(*icon) - centre(particle);
        Scheduler& scheduler = node().scene().scheduler();
        // The axes are separate tweens so that each can have its own easing. With the cubic
        // ease-in, y has covered only an eighth of its way at half time.
        flight_.push_back(startTween(scheduler, {.from = 0.0f, .to = travel.x, .duration = kFlightSeconds,
                                                 .onStep = [&particle](float x) { particle.rect.position.x = x; }}));
        flight_.push_back(startTween(scheduler, {.from = 0.0f, .to = travel.y, .duration = kFlightSeconds,
                                                 .ease = Ease::CubicIn,
                                                 .onStep = [&particle](float y) { particle.rect.position.y = y; }}));
    }
    // The record takes the amount now; its counter counts up to it over the flight, from the record's value
    // whatever the counter showed.
    if (Text* counter = counterText(game_, flyer.type)) counter->text = std::to_string(recordValue(game_, flyer.type));
    // Credited before the first wait, so the amount does not depend on the animation reaching its
    // end.
    game_.consumeResources(flyer.type, flyer.flyingValue);
    co_await Wait::seconds(kFlightSeconds);
    if (icon != nullptr) flight_.push_back(punchScale(node().scene().scheduler(), *icon, {0.2f, 0.2f}, kArrivalSeconds));
    particle.setActive(false);
    // Keeps the routine running until the icon's punch is over, so whoever waits for it sees the
    // whole arrival.
    co_await Wait::seconds(kArrivalSeconds);
}

// Makes the row with its dynamic texts still empty; initialize() supplies them. The component
// keeps plain pointers into nodes below its own, so those nodes must stay for as long as the row
// is used.
Node& buildAchievementRow(Node& parent, GameManager& game, const GoalRowPictures& pictures) {
    const auto& flyers = pictures.flyers;
    Node& row = parent.addChild("Goal");
    row.add<Image>(Color::rgb(0x1F2E52));
    auto& goal = row.add<AchievementElementManager>(game);
    goal.iconsList = pictures.icons;
    goal.flyingRewardTextures = flyers;
    goal.achievementIcon = &addRewardImage(row, "Icon", RectLayout::at({0, 0.5f}, {200, 200}, {130, 0}), nullptr);
    Text& title = addText(row, "Title", RectLayout::fill(250, 24, 330, 230), 52, kGold);
    title.bold = true;
    title.horizontal = TextAlign::Start;
    goal.titleText = &title;
    Text& description = addText(row, "Description", RectLayout::fill(250, 96, 330, 120), 40, kInk);
    description.horizontal = TextAlign::Start;
    // Without this the currency tag in the description would show as text. The list's single entry
    // answers to sprite index 0.
    description.richText = true;
    description.inlineSprites = {pictures.currency};
    goal.descriptionText = &description;

    Node& progress = row.addChild("Progress");
    progress.rect = RectLayout::fill(250, 210, 330, 30);
    progress.add<Image>(Color::rgb(0x0F1A33));
    Node& bar = progress.addChild("Bar");
    bar.rect = RectLayout::fill();
    goal.progressImage = &bar.add<Image>(Color::rgb(0x4FC3F7));
    goal.progressImage->raycastTarget = false;
    goal.progressBarColor = Color::rgb(0x4FC3F7);
    // Holds a colour despite its name; initialize() copies it to the bar's colour once the goal is
    // reached.
    goal.completedBarSprite = Color::rgb(0x3FB36B);
    goal.progressText = &addText(progress, "Label", RectLayout::fill(), 38, kInk);
    goal.progressText->bold = true;
    goal.progressContainer = &progress;
    // Stays hidden until showTexts() recognises the goal's type.
    progress.setActive(false);

    Node& rewards = row.addChild("Rewards");
    rewards.rect = RectLayout::at({1, 0}, {280, 110}, {-160, 70});
    // Builds one reward's icon, amount and hidden particle, and returns the amount label for the
    // component to fill.
    const auto reward = [&](const char* name, float x, const std::shared_ptr<const Sprite>& picture) -> Text& {
        Node& holder = rewards.addChild(name);
        holder.rect = RectLayout::at({x, 0.5f}, {140, 100});
        addRewardImage(holder, "Icon", RectLayout::at({0, 0.5f}, {64, 64}, {32, 0}), picture);
        Text& amount = addText(holder, "Amount", RectLayout::fill(70, 0, 0, 0), 44, kInk);
        amount.bold = true;
        // The particle that flies this reward to the top bar, from its icon.
        Node& particle = holder.addChild("Flyer");
        particle.rect = RectLayout::at({0, 0.5f}, {64, 64}, {32, 0});
        // Without a picture the particle is plain gold. showFlyingRewad() sets its sprite before
        // each flight.
        particle.add<Image>(picture ? Color::rgb(0xFFFFFF) : kGold).raycastTarget = false;
        particle.sortingOrder = 60;
        particle.setActive(false);
        return amount;
    };
    // Entry 0 of the pictures is for tickets and entry 1 for gems, the order the particles below
    // keep as well.
    goal.ticketRewardText = &reward("Tickets", 0.25f, flyers[0]);
    goal.gemsRewardText = &reward("Gems", 0.75f, flyers[1]);
    // Finds the particles by the names given above, so this must follow both reward() calls and
    // change with those names.
    goal.flyingRewardParticles = {rewards.child("Tickets")->child("Flyer"), rewards.child("Gems")->child("Flyer")};

    const auto button = [&](const char* name, const char* text, Color colour, std::function<void()> action) -> Button& {
        Node& node = row.addChild(name);
        node.rect = RectLayout::at({1, 1}, {280, 120}, {-160, -80});
        node.add<Image>(colour);
        Text& label = addText(node, "Label", RectLayout::fill(), 48, kInk);
        label.text = text;
        label.bold = true;
        return node.add<Button>(std::move(action));
    };
    // The reference names the component, not a local of this function. It stays valid because the
    // row owns both the component and the button.
    goal.goButton = &button("Go", "GO", Color::rgb(0x2E7DD7), [&goal] { goal.goHandler(); });
    goal.collectButton = &button("Collect", "COLLECT", Color::rgb(0x3FB36B), [&goal] { goal.collectAchievement(); });
    Node& tip = row.addChild("Tip");
    tip.rect = RectLayout::at({1, 1}, {420, 90}, {-230, -200});
    tip.add<Image>(Color::rgb(0x0F1A33, 235)).raycastTarget = false;
    // Must remain the tip's first child, since showTip() reaches it by position and not by name.
    addText(tip, "Label", RectLayout::fill(), 40, kInk);
    tip.setActive(false);
    goal.tip = &tip;
    return row;
}

}  // namespace kav
