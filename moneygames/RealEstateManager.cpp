/*
 * Fills the property cards, keeps the action area in step with the selected card and carries a
 * purchase or upgrade from the button to the backend's answer. awake() looks up the panel's nodes,
 * start() fills the cards, and from then on the carousel reports its centred card to
 * selectElement(). A press runs through buttonAction(), actionCoroutine(), the spending gate and
 * the script call to takeRealEstateResult(), which comes back through refreshCard() and openPop().
 * The steps after the press are static and reach the panel through Instance, because the panel may
 * be gone by the time they run.
 */
#include "moneygames/RealEstateManager.h"

#include <utility>

#include "core/EventManager.h"
#include "core/GameManager.h"
#include "core/SoundManager.h"
#include "core/utility/EconomyFormulas.h"
#include "core/utility/NumberFormat.h"
#include "core/utility/StoryIds.h"
#include "moneygames/GatePayment.h"
#include "moneygames/MoneyGameReply.h"
#include "moneygames/RealEstateElement.h"
#include "moneygames/RealEstateReplies.h"
#include "moneygames/RealEstateScrollSnap.h"
#include "platform/data/SpriteFolder.h"
#include "platform/shell/Runtime.h"
#include "platform/ui/Button.h"
#include "platform/ui/Node.h"
#include "platform/ui/Text.h"

namespace kav {
namespace {

// An absent member and one that is not text both give an empty string, for which showRefusal()
// shows its general message.
std::string textOf(const Json& map, const char* name) {
    const Json* member = findMember(map, name);
    return member != nullptr && member->is_string() ? member->get<std::string>() : "";
}

void playSound(SFXList sound) {
    if (SoundManager::Instance != nullptr) SoundManager::Instance->PlaySfx(sound);
}

}  // namespace

RealEstateManager::RealEstateManager(GameManager& game, std::shared_ptr<const SpriteFolder> pictures,
                                     std::vector<RealEstateData> properties)
    : SingleInstance(this, "real-estate panels"),
      realEstates(std::move(properties)),
      game_(game),
      pictures_(std::move(pictures)) {}

// The paths must match the node names given by buildRealEstatePanel(): the nodes are used without
// a check, so a renamed node has to be renamed here as well. Without pictures both frames stay
// null.
void RealEstateManager::awake() {
    Node& panel = node();
    container = panel.find("Cards/Row");
    staticHolder = panel.find("Action");
    refusalTip = panel.find("Action/Tip");
    nextButton = panel.find("Next")->get<Button>();
    previousButton = panel.find("Previous")->get<Button>();
    mainButton = panel.find("Action/Main")->get<Button>();
    actionText = panel.find("Action/Main/Label")->get<Text>();
    actionCost = panel.find("Action/Main/Cost/Value")->get<Text>();
    upgradeLimit = panel.find("Action/Limit/Value")->get<Text>();
    if (pictures_) {
        unlockedFrame = pictures_->find("estate_frame");
        lockedFrame = pictures_->find("estate_frame_locked");
    }
}

void RealEstateManager::start() {
    init();
    IsLoaded = true;
    EventManager::logCustomEvent(game_.runtime(), game_.currentPlayer, "estate_opened",
                                         Json{{"episodes", Utility::episodesText(game_.currentPlayer)}});
    game_.showInfoBubble("Real Estate is often a good long-term investment. You can buy a condo or a house and rent it "
                         "for income.\nTry buying a small condo and watch your daily income increase.",
                         "realEstate", 745, 500);
}

void RealEstateManager::init() {
    // The loop ends with the shorter of the two lists, so neither a property without a card nor a
    // card without a property is touched.
    for (std::size_t i = 0; i < realEstates.size() && i < container->childCount(); ++i) fillCard(i);
    // The carousel opens on its first card; without one the action area has nothing to act on.
    staticHolder->setActive(false);
    // selectElement() returns at once for an empty list, so the arrows are set here first; with no
    // property both end up hidden.
    showArrows(0);
    selectElement(0);
}

void RealEstateManager::fillCard(std::size_t index) {
    const RealEstateData& property = realEstates[index];
    // Reaching the required level is enough: for a property of level 5, a player at 4 sees it
    // locked and a player at 5 does not.
    const bool locked = game_.currentPlayer.level < property.requiredLevel;
    container->child(index)->get<RealEstateElement>()->init(
        property, static_cast<int>(index), locked ? lockedFrame : unlockedFrame,
        pictures_ ? pictures_->find(property.sprite) : nullptr, game_.currentPlayer);
}

void RealEstateManager::refreshCard(const std::string& title) {
    for (std::size_t i = 0; i < realEstates.size() && i < container->childCount(); ++i)
        if (realEstates[i].title == title) fillCard(i);
    // The player may have moved to another card while the answer was on its way, so the current
    // card is selected again, not the refreshed one. When they are the same, this brings the new
    // price and level into the action area.
    selectElement(currentIndex);
}

bool RealEstateManager::realEstateAquired(const std::string& title) const {
    return game_.currentPlayer.realEstateInfo.assets.contains(title);
}

// A property not yet owned costs its base price. One owned at level 2 costs the upgrade to level
// 3, which is worked out from that same base price.
std::int64_t RealEstateManager::actionPrice(const RealEstateData& property, const GameManager& game) {
    const auto& assets = game.currentPlayer.realEstateInfo.assets;
    const auto owned = assets.find(property.title);
    if (owned == assets.end()) return property.cost;
    return Utility::realEstateUpgradeCost(owned->second.level + 1, property.cost);
}

void RealEstateManager::selectElement(std::int32_t index) {
    // An index outside the list leaves the previous selection and the action area as they were.
    if (index < 0 || static_cast<std::size_t>(index) >= realEstates.size()) return;
    currentIndex = index;
    const RealEstateData& property = realEstates[static_cast<std::size_t>(index)];
    const auto& assets = game_.currentPlayer.realEstateInfo.assets;
    const auto owned = assets.find(property.title);
    actionText->text = owned != assets.end() ? "UPGRADE" : "PURCHASE";
    actionCost->text = Utility::reduceNumber(actionPrice(property, game_), kEstateShownInFull);
    // A property owned at level 2 with a highest level of 5 reads "2 / 5"; before the purchase it
    // reads "0 / 5".
    upgradeLimit->text = std::to_string(owned != assets.end() ? owned->second.level : 0) + " / " +
                         std::to_string(property.maxLevel);
    staticHolder->setActive(game_.currentPlayer.level >= property.requiredLevel);
    showArrows(index);
}

void RealEstateManager::showArrows(std::int32_t index) {
    previousButton->node().setActive(index > 0);
    // Adding 1 to the index instead of taking 1 from the unsigned size keeps the test right for an
    // empty list. With three properties Next shows at 0 and 1 and is hidden at 2.
    nextButton->node().setActive(static_cast<std::size_t>(index) + 1 < realEstates.size());
}

void RealEstateManager::showRefusal(const std::string& status) {
    game_.displayTip(*refusalTip, status == "maxLevel" ? "Highest level reached" : "Not done, nothing was spent");
}

void RealEstateManager::hideRefusal() { game_.hideTip(*refusalTip); }

void RealEstateManager::buttonAction() {
    playSound(SFXList::STAR);
    // Clears the tip of an earlier refusal, so that it does not stand beside the new attempt.
    hideRefusal();
    if (static_cast<std::size_t>(currentIndex) >= realEstates.size()) return;
    // The game manager runs it: a player who leaves while the gate's popup is open and then buys still gets the
    // property the gems paid for.
    game_.startRoutine(actionCoroutine(game_, realEstates[static_cast<std::size_t>(currentIndex)]), "estate action");
}

// The property is taken by value because the coroutine goes on after the gate's wait, when the
// panel and its list may no longer exist. For the same reason it is static and holds no pointer to
// the panel.
Routine RealEstateManager::actionCoroutine(GameManager& game, RealEstateData property) {
    // Price and kind of action are both settled before the wait, so the amount paid and the script
    // called belong to the same state of the record.
    const std::int64_t cost = actionPrice(property, game);
    const bool upgrade = game.currentPlayer.realEstateInfo.assets.contains(property.title);
    const std::optional<GatePayment> paid = co_await GatePayment::pay(game, cost);
    if (!paid) co_return;
    sendMoneyGameScript(game, upgrade ? "upgradeRealEstate" : "purchaseRealEstate", Json{{"title", property.title}},
                        {.succeeded =
                             [&game, property, upgrade, payment = *paid](const Json& map) {
                                 takeRealEstateResult(game, map, property, upgrade, payment);
                             },
                         .refused =
                             [](const Json& map) {
                                 if (RealEstateManager::Instance != nullptr)
                                     RealEstateManager::Instance->showRefusal(textOf(map, "status"));
                             },
                         .payment = paid});
}

void RealEstateManager::back() {
    playSound(SFXList::DELETE);
    game_.showPrefab(PrefabType::INVESTMENTS);
}

void RealEstateManager::next() {
    // Steps from the card being glided to, not from the centred one, so two quick presses at card
    // 0 lead to card 2. glideToCard() keeps the index inside the row.
    if (auto* carousel = node().get<RealEstateScrollSnap>()) carousel->glideToCard(carousel->targetCard() + 1);
}

void RealEstateManager::previous() {
    if (auto* carousel = node().get<RealEstateScrollSnap>()) carousel->glideToCard(carousel->targetCard() - 1);
}

void RealEstateManager::openPop(GameManager& game, const std::string& title, const std::string& message,
                                std::int32_t level, std::int64_t dailyIncome) {
    MessageInfo info;
    info.category = MessageCategory::LEVEL;
    info.type = MessageType::LEVELUP_REAL_ESTATE;
    info.title = title;
    info.message = message;
    info.level = std::to_string(level);
    info.rewards.push_back({"NEW INCOME", ResourceType::CASH,
                            RewardValue(Utility::reduceNumber(dailyIncome, kEstateShownInFull) + " / Daily", 0, false)});
    game.showMessage(std::move(info));
}

}  // namespace kav
