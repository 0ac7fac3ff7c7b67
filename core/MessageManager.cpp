/*
 * Plays one reward popup at a time, from its opening to the flight of its rewards into the
 * counters. init resets the panels and starts the sequence for the message's category, which fills
 * the rows, collects the flights and finally sets canClose. From there a tap closes the popup, or
 * the ad button runs an ad whose reward goes through a backend call and raises the rows before
 * they fly. Each wait for an ad or a reply is guarded by adSession_, and closing ends in the game
 * manager's messageClosed.
 */
#include "core/MessageManager.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>

#include "core/BackendCalls.h"
#include "core/CloudScriptReply.h"
#include "core/EventManager.h"
#include "core/GameFlags.h"
#include "core/GameManager.h"
#include "core/LoadingScreen.h"
#include "core/RewardFlight.h"
#include "core/RewardedAdManager.h"
#include "core/SoundManager.h"
#include "core/utility/PreferenceKeys.h"
#include "core/utility/NumberFormat.h"
#include "core/utility/TitleConfig.h"
#include "core/utility/UtilityValues.h"
#include "platform/log/Log.h"
#include "platform/media/PunchScale.h"
#include "platform/services/Analytics.h"
#include "platform/shell/Runtime.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Node.h"
#include "platform/ui/Scene.h"
#include "platform/ui/Text.h"

namespace kav {
namespace {

// All delays are in seconds. One flight takes flightSeconds + landingDelay + landingSeconds, 0.4 +
// 0.1 + 0.4 = 0.9, and flights run one after another.
constexpr double levelDelay = 0.5;
constexpr double normalDelay = 0.3;
constexpr double badgeDelay = 0.2;
constexpr double badgeLineDelay = 0.1;
constexpr double badgeCellSoundDelay = 0.4;
constexpr double bonusCountSeconds = 0.4;
constexpr double nextPopDelay = 0.1;
constexpr double flightSeconds = 0.4;
constexpr double rewardSoundDelay = 0.2;
constexpr double punchSeconds = 0.5;
constexpr double landingDelay = 0.1;
constexpr double landingSeconds = 0.4;
constexpr std::int64_t kShownInFull = 9999;

void playSfx(SFXList id) {
    if (SoundManager::Instance) SoundManager::Instance->PlaySfx(id);
}

// What the watch-ad button reads for this message, when it offers anything. `refundRow`: the message has a
// row that a lost bet gives back half of (rows that fly are already paid out).
std::optional<std::string_view> watchAdLabel(MessageCategory category, MessageType type, bool refundRow) {
    using enum MessageType;
    if (category == MessageCategory::NORMAL) {
        switch (type) {
            case TRADING_WIN: return "Get +20%";
            // The optional type is spelled out because a string literal and nullopt have no common
            // type for the conditional.
            case TRADING_LOSS: return refundRow ? std::optional<std::string_view>("Retrieve 50%") : std::nullopt;
            case ADS_CHOICES:
            case CHAPTER_ADS: return "Get Free Diamond";
            default: return std::nullopt;
        }
    }
    if (category == MessageCategory::BADGE) {
        switch (type) {
            case REAL_ESTATE_INCOME:
            case CRYPTO_CONVERSION: return "Get +20%";
            case INSTANT_TRADING_PROFIT: return "Get +50%";
            case INSTANT_TRADING_LOSS: return "Retrieve 50%";
            default: return std::nullopt;
        }
    }
    // Level popups end here, so they offer no ad.
    return std::nullopt;
}

// The "ad_unit" flag that names what a watched ad rewards; the story's offers set their own before queueing.
const char* adUnitFor(MessageType type) {
    using enum MessageType;
    switch (type) {
        case REAL_ESTATE_INCOME: return "real_estate_reward";
        case INSTANT_TRADING_PROFIT:
        case INSTANT_TRADING_LOSS: return "trading_reward";
        case TRADING_WIN:
        case TRADING_LOSS: return "stock_reward";
        case CRYPTO_CONVERSION: return "mining_reward";
        default: return nullptr;
    }
}

// These popups list the bid as their first row and the profit or loss after it, which armAdButton
// and retargetFlights both rely on.
bool isInstantTrade(MessageType type) {
    return type == MessageType::INSTANT_TRADING_PROFIT || type == MessageType::INSTANT_TRADING_LOSS;
}

// The whole text must be consumed: "1200" gives 1200, while "1.2K", "1,200" and an empty text give
// nullopt.
std::optional<std::int64_t> wholeNumber(std::string_view text) {
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<int> decimal(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

// Assigning stores nothing in this object: the action goes into the entry of the message queued
// last, which messageQueued has made the target.
QueuedAction& QueuedAction::operator=(std::function<void()> action) {
    if (target_)
        *target_ = std::move(action);
    else
        Log::warning("a popup action was set while no message is queued; it is dropped");
    return *this;
}

void MessageManager::messageQueued() {
    // Both targets point into this new entry, so the container must not move its entries when it
    // grows.
    MessageActions& latest = actions_.emplace_back();
    closeAct.target_ = &latest.closeAct;
    rvButtonAct.target_ = &latest.rvButtonAct;
}

void MessageManager::messageLeft() {
    if (actions_.empty()) return;
    // The targets point at the newest entry. With one entry left that is the one about to go, so
    // they are cleared before the pop; with more, the newest stays and the pointers remain valid.
    if (actions_.size() == 1) closeAct.target_ = rvButtonAct.target_ = nullptr;
    actions_.pop_front();
}

void MessageManager::init(MessageInfo message) {
    reset();
    info = std::move(message);
    // The two index maps are built on the first message and then kept, so later changes to rewards
    // or messages are not picked up. When a type is listed twice, the later entry wins.
    if (rewardIndicesMap.empty())
        for (std::size_t i = 0; i < rewards.size(); ++i) rewardIndicesMap[rewards[i].type] = i;
    if (messageTypeIndicesMap.empty())
        for (std::size_t i = 0; i < messages.size(); ++i) messageTypeIndicesMap[messages[i].messageType] = i;
    closeButton->setActive(info.type == MessageType::ADS_CHOICES);
    sequence_ = scene().scheduler().start(messageSequence(), "messageSequence");
    playSfx(SFXList::RECAP_APPEAR);
}

void MessageManager::reset() {
    adsRewardTextList.clear();
    adsRewardList.clear();
    // Taps are ignored until the sequence has shown its panel and sets this again.
    canClose = false;
    // An ad still reporting for the previous message has nothing to say to this one.
    adSession_.reset();
    bonusCounts_.clear();
    showBackdrop(true);
    showAdRow(false);
    badgePanel->setActive(false);
    levelPanel->setActive(false);
    normalPanel->setActive(false);
    levelUpAnimationPanel->setActive(false);
    // Every line and cell is hidden, because the previous message may have filled more of them
    // than this one will.
    for (const auto& line : revenueHolder->children()) {
        line->setActive(false);
        for (const auto& cell : line->children()) cell->setActive(false);
    }
    flyers.clear();
}

Routine MessageManager::messageSequence() {
    title->text = info.title;
    // at throws for a type without an entry in messages, so each type that gets queued needs one.
    showPicture(*mainImage, messages[messageTypeIndicesMap.at(info.type)].messageSprite);
    switch (info.category) {
        case MessageCategory::LEVEL: co_await levelSequence(); break;
        case MessageCategory::NORMAL: co_await normalSequence(); break;
        case MessageCategory::BADGE: co_await badgeSequence(); break;
    }
}

Routine MessageManager::levelSequence() {
    if (info.type == MessageType::LEVELUP_MINING) showPicture(*levelUpIcon, ethereumIcon);
    if (info.type == MessageType::LEVELUP_REAL_ESTATE) showPicture(*levelUpIcon, realEstateIcon);
    mainPanelAnimator->play("Panel_Opening04");
    levelUpAnimationPanel->setActive(true);
    // For "7" the old level reads 6. Level 1 has no level before it, so the old one is hidden, as
    // it is when the text is not a number; the new level shows the text as given either way.
    const std::optional<int> level = decimal(info.level);
    oldLevel->node().setActive(level && *level != 1);
    if (level) oldLevel->text = std::to_string(*level - 1);
    newLevel->text = info.level;
    levelMessage->text = info.message;
    // One reward row shows: the last one.
    for (const MessageReward& row : info.rewards) {
        showPicture(*rewardPicture, rewardPictureOf(row.resource).rewardSprite);
        rewardTitle->text = row.title;
        rewardValue->text = row.value.shownValue;
    }
    co_await Wait::seconds(levelDelay);
    levelPanel->setActive(true);
    playSfx(SFXList::REWARD_TO_BOX);
    // This sequence adds no flights, so closing a level popup moves nothing to the counters.
    canClose = true;
}

Routine MessageManager::normalSequence() {
    normalMessage->text = info.message;
    // Picture and value share this parent, so switching it hides or shows the whole reward row.
    Node& rewardRow = *normalRewardValue->node().parent();
    bool anyFlying = false;
    if (!info.rewards.empty()) {
        mainPanelAnimator->play("Panel_Opening04");
        rewardRow.setActive(true);
        // All rows write to the same picture and label, so the last one stays visible, while the
        // flights and the bonus lists gain an entry per row.
        for (const MessageReward& row : info.rewards) {
            showRewardPicture(*normalRewardPicture, row.resource);
            if (row.value.isFlying) {
                flyers.emplace_back(normalRewardPicture->node().child(0), row.value.exactValue, row.resource);
                anyFlying = true;
            }
            normalRewardValue->text = row.value.shownValue;
            adsRewardTextList.push_back(normalRewardValue);
            adsRewardList.push_back(row.value.exactValue);
        }
    } else {
        mainPanelAnimator->play("Panel_Opening01");
        rewardRow.setActive(false);
    }
    co_await Wait::seconds(normalDelay);
    normalPanel->setActive(true);
    playSfx(SFXList::REWARD_TO_BOX);
    // A refund is offered only when there is a row and none of them flies, so an amount already on
    // its way to the counter is not refunded as well.
    armAdButton(!info.rewards.empty() && !anyFlying);
    canClose = true;
}

Routine MessageManager::badgeSequence() {
    const std::size_t count = info.rewards.size();
    // Two cells fit on a line: up to 4 rows need two lines, 5 or 6 need three, and more need four
    // or five. Each step has its own opening animation and line spacing.
    if (count < 5) {
        mainPanelAnimator->play("Panel_Opening01");
        arrangeBadgeLines(20);
    } else if (count <= 6) {
        mainPanelAnimator->play("Panel_Opening02");
        arrangeBadgeLines(50);
    } else {
        mainPanelAnimator->play("Panel_Opening03");
        arrangeBadgeLines(20);
    }
    if (count > badgeCells) Log::warning("a reward popup shows its first ten rows only");
    co_await Wait::seconds(badgeDelay);
    badgePanel->setActive(true);
    // The cells appear two by two, one line at a time.
    for (std::size_t i = 0; i < std::min(count, badgeCells); ++i) {
        // Only even indices wait, so both cells of a line appear together: five rows wait at 0, 2
        // and 4, three times 0.1 seconds.
        if (i % 2 == 0) co_await Wait::seconds(badgeLineDelay);
        showBadgeRow(i, info.rewards[i]);
    }
    armAdButton(false);
    canClose = true;
}

void MessageManager::showBadgeRow(std::size_t index, const MessageReward& row) {
    own(scene().scheduler().after(badgeCellSoundDelay, [] { playSfx(SFXList::REWARD_TO_BOX); }));
    Node& line = *revenueHolder->child(index / 2);
    Node& cell = *line.child(index % 2);
    line.setActive(true);
    cell.setActive(true);
    cell.child(0)->get<Text>()->text = row.title;
    Node& value = *cell.child(1);
    Text& amount = *value.child(0)->get<Text>();
    amount.text = row.value.shownValue;
    Node& picture = *value.child(1);
    showRewardPicture(*picture.get<Image>(), row.resource);
    // Every row of this layout flies, whatever its flag says.
    flyers.emplace_back(picture.child(0), row.value.exactValue, row.resource);
    adsRewardTextList.push_back(&amount);
    adsRewardList.push_back(row.value.exactValue);
}

// Stacks the lines from 0 by their own heights: at height 100 and spacing 20 they start at 0, 120,
// 240. Hidden lines are placed too.
void MessageManager::arrangeBadgeLines(float spacing) {
    float top = 0;
    for (const auto& line : revenueHolder->children()) {
        line->rect.position.y = top;
        top += line->rect.sizeDelta.y + spacing;
    }
}

void MessageManager::armAdButton(bool refundRow) {
    const std::optional<std::string_view> label =
        adOfferAllowed() ? watchAdLabel(info.category, info.type, refundRow) : std::nullopt;
    if (label && info.category == MessageCategory::BADGE && isInstantTrade(info.type) && !adsRewardList.empty()) {
        // The bid comes back as it was: the bonus is on the profit row alone.
        adsRewardTextList.erase(adsRewardTextList.begin());
        adsRewardList.erase(adsRewardList.begin());
    }
    if (label) RVButton->node().child("Label")->get<Text>()->text = std::string(*label);
    showAdRow(label.has_value());
}

bool MessageManager::adOfferAllowed() const {
    const Preferences& preferences = runtime_.preferences();
    // The offer needs a loaded ad, enough progress by the shared rule and a finished tutorial; an
    // unset test preference counts as 1.
    const PlayerBean& player = game_->currentPlayer;
    return game_->maxManager().IsRewardedAdReady(RVAdUnits::MESSAGE_RV) &&
           Utility::adOfferAllowed(player.chaptersCompleted, player.level,
                                   preferences.getInt(Utility::SHOW_ADS_AB_TEST, 1)) &&
           !preferences.has(Utility::TUTORIAL_ON_GOING);
}

void MessageManager::showAdRow(bool show) { RVButton->node().parent()->setActive(show); }

void MessageManager::showBackdrop(bool show) {
    Image& backdrop = *node().get<Image>();
    // The scene's own alpha is remembered on the first call, before this method changes it; read
    // later it could be the 0 of a hidden backdrop. The backdrop is made invisible instead of
    // deactivated because its node must stay active while the rewards fly.
    if (!backdropAlpha_) backdropAlpha_ = backdrop.color.a;
    backdrop.color.a = show ? *backdropAlpha_ : 0;
    backdrop.raycastTarget = show;
}

void MessageManager::rvButtonAction() {
    // The row goes first, so the button cannot start a second ad while this one runs.
    showAdRow(false);
    RewardedAdManager& ads = game_->maxManager();
    // The ad may have gone since the button was offered; the popup then simply becomes closable.
    if (!ads.IsRewardedAdReady(RVAdUnits::MESSAGE_RV)) {
        canClose = true;
        return;
    }
    canClose = false;
    // Right before the ad: a tag left by an earlier ad must not send this reward elsewhere. The story's offers tag
    // their own before they queue.
    if (const char* unit = adUnitFor(info.type))
        game_->addOrUpdateFlag(AD_UNIT, std::string(unit));
    else if (info.type != MessageType::CHAPTER_ADS && info.type != MessageType::ADS_CHOICES)
        game_->deleteFlag(AD_UNIT);
    // The popup holds the only lasting reference to the session and the callbacks hold weak ones.
    // A reset for the next message therefore silences any callback still to come.
    adSession_ = std::make_shared<AdSession>();
    const std::weak_ptr<AdSession> session = adSession_;
    ads.ShowRewardedAd(RVAdUnits::MESSAGE_RV, [this, session](bool rewarded) {
        if (!rewarded && session.lock()) adDismissed();
    });
}

void MessageManager::adDismissed() {
    // Once the reward has been accepted, closing is up to the backend's reply, so a dismissal
    // reported afterwards changes nothing.
    if (!adSession_ || adSession_->rewarded) return;
    adSession_.reset();
    canClose = true;
}

void MessageManager::getAdsRewards() {
    // An ad pays once: a second call finds rewarded set and is dropped, as is one that comes after
    // the dismissal ended the session.
    if (!adSession_ || adSession_->rewarded) {
        Log::warning("an ad's reward came while the reward popup offered none; it is dropped");
        return;
    }
    adSession_->rewarded = true;
    // The bonus is computed once from the rows as shown and copied into the reply's handler, so
    // the labels count up to the same figures the request was based on.
    const AdBonus bonus = AdBonus::of(info.type, adsRewardList);
    // The sum over the rows is the usual value; a chapter ad has a fixed reward instead, and a
    // trading loss sends its refund.
    std::int64_t value = bonus.adsTotal;
    if (info.type == MessageType::CHAPTER_ADS) value = Utility::DIAMONDS_AD_REWARD;
    if (info.type == MessageType::TRADING_LOSS) value = bonus.tradingLossReward;
    Json parameters = Json::object();
    parameters["type"] = info.type == MessageType::CHAPTER_ADS ? "GM" : "CS";
    parameters["value"] = value;
    parameters["infoType"] = static_cast<int>(info.type);
    const std::weak_ptr<AdSession> session = adSession_;
    game_->backend().callCloudScript(
        "rewardPlayerViaRV",
        [this, session, bonus](const CloudScriptResult& result) {
            // A reply for a message no longer on screen has nothing left to count up.
            if (session.lock()) bonusGranted(result, bonus);
        },
        std::move(parameters), true);
}

void MessageManager::bonusGranted(const CloudScriptResult& result, const AdBonus& bonus) {
    game_->displayLoadingScreen(Overlay::HIDE, Overlay::TRANSPARENT);
    // Each way out of this method must either set canClose or close the popup, because
    // rvButtonAction locked it and nothing else would let the player go on.
    const std::optional<Json> map = resultMap(result);
    if (!map) showScriptError(*game_, result);
    if (!map || !hasStatus(*map)) {
        // Nothing was granted: the rows stay as they were and the player may close the popup.
        if (map) Log::warning("rewardPlayerViaRV granted no bonus: " + jsonTextForm(map->value("status", Json())));
        canClose = true;
        return;
    }
    showAdRow(false);
    if (paysDiamonds(info.type)) {
        const Json* granted = findMember(*map, "rewardValue");
        const std::optional<std::int64_t> diamonds = granted ? readIntLenient(*granted) : std::nullopt;
        if (!diamonds) {
            Log::warning("rewardPlayerViaRV answered without its rewardValue");
            canClose = true;
            return;
        }
        // The action is taken while this message is still the shown one, as closing hands control
        // back to the queue. It travels on to the diamonds popup and runs after that one.
        std::function<void()> action = takeRvButtonAct();
        close();
        // The game manager runs this routine because close ends by deactivating the popup's own
        // node.
        game_->startRoutine(showNextPop(info.type, static_cast<std::int32_t>(*diamonds), std::move(action)),
                            "bonus diamonds");
        return;
    }
    if (adsRewardTextList.empty()) {
        canClose = true;
        return;
    }
    countUpBonus(bonus);
    // The reported amount is the bonus alone, not the new totals on the labels.
    const std::int64_t accrued = info.type == MessageType::TRADING_LOSS ? bonus.tradingLossReward : bonus.adsTotal;
    EventManager::currencyAccrualEvent(runtime_, "cash", accrued, "ad", CurrencyFlow::Earned);
}

void MessageManager::countUpBonus(const AdBonus& bonus) {
    bonusCounts_.clear();
    for (std::size_t i = 0; i < adsRewardTextList.size(); ++i) {
        Text& label = *adsRewardTextList[i];
        const std::int64_t from = adsRewardList[i];
        // A lost trade's label counts to the refund itself, other rows to their amount plus the
        // bonus: with a line bonus of 200, a row of 1000 runs to 1200 and reads 1100 halfway.
        const std::int64_t target = info.type == MessageType::TRADING_LOSS
                                        ? bonus.tradingLossReward
                                        : from + AdBonus::lineBonus(info.type, from);
        // A label the caller abbreviated (1.2K) counts in that form, a plain one in plain decimals.
        const bool plain = wholeNumber(label.text).has_value();
        const auto show = [&label, plain](std::int64_t value) {
            label.text = plain ? std::to_string(value) : Utility::reduceNumber(value, kShownInFull);
        };
        // The tween outlives this loop, so its callbacks take show and the numbers by copy. The
        // last step writes the exact target and only then allows closing.
        bonusCounts_.push_back(runTween(
            scene().scheduler(), bonusCountSeconds,
            [show, from, target](float progress) { show(from + std::llround(static_cast<double>(target - from) * progress)); },
            [this, show, target] {
                show(target);
                canClose = true;
            }));
        playSfx(SFXList::NUMBER_INCREASING);
        // The flight takes the new amount at once, so the counter receives what the label ends on.
        retargetFlights(i, target);
    }
}

void MessageManager::retargetFlights(std::size_t row, std::int64_t target) {
    if (isInstantTrade(info.type)) {
        // The profit row: the bid, left out of the bonus, still flies first.
        if (flyers.size() > 1) flyers[1].flyingValue = target;
    } else if (info.type == MessageType::TRADING_LOSS) {
        // The refund was offered because no row flew, so there is no flight to change and a new
        // one is added.
        flyers.emplace_back(normalRewardPicture->node().child(0), target, ResourceType::CASH);
    } else if (row < flyers.size()) {
        flyers[row].flyingValue = target;
    }
}

// The parameters are passed by value because the routine resumes after its caller has returned,
// when info may already hold another message.
Routine MessageManager::showNextPop(MessageType type, std::int32_t amount, std::function<void()> action) {
    co_await Wait::seconds(nextPopDelay);
    EventManager::currencyAccrualEvent(runtime_, "diamonds", amount, "ad", CurrencyFlow::Earned);
    MessageInfo diamonds;
    diamonds.category = MessageCategory::BADGE;
    diamonds.type = MessageType::ADS_REWARD;
    diamonds.title = type == MessageType::CHAPTER_ADS ? "ADVENTURE COMPLETED" : "BONUS UNLOCKED";
    diamonds.rewards.push_back({"DIAMONDS", ResourceType::GEMS, RewardValue(std::to_string(amount), amount, true)});
    diamonds.action = std::move(action);
    game_->showMessage(std::move(diamonds));
}

void MessageManager::screenTapped() {
    if (!canClose) return;
    // The action is moved out before it runs, so it cannot run twice; a popup without one just
    // closes.
    const std::function<void()> act = actions_.empty() ? nullptr : std::exchange(shownActions().closeAct, {});
    if (act) act();
    close();
}

void MessageManager::close() {
    showAdRow(false);
    showBackdrop(false);
    playSfx(SFXList::CHOOSE);
    // Further taps are ignored while the rewards fly, so a second close cannot start the flights
    // again.
    canClose = false;
    flights_ = scene().scheduler().start(rewardsToHud(), "rewardsToHud");
}

Routine MessageManager::rewardsToHud() {
    // The flights are read by reference across the waits, so flyers must not change until this
    // loop is done.
    for (const FlyingReward& flight : flyers) co_await fly(flight);
    // The node is hidden before the game manager hears of it, so a next message shown in that call
    // is not hidden again by this line.
    node().setActive(false);
    game_->messageClosed();
}

Routine MessageManager::fly(const FlyingReward& flight) {
    // A zero marks a row that only informs, so nothing flies and the counter is left alone.
    if (flight.flyingValue == 0) co_return;
    if (flight.flyingValue < 0 || flight.flyingParticle == nullptr) {
        // Only the counter counts down.
        game_->consumeResources(flight.type, flight.flyingValue);
        co_return;
    }
    Node& particle = *flight.flyingParticle;
    playSfx(flight.type == ResourceType::CASH ? SFXList::REWARD_COINS_TO_HUD : SFXList::REWARD_OTHERS_TO_HUD);
    own(scene().scheduler().after(rewardSoundDelay, [this] { playRewardSound(); }));
    particle.setActive(true);
    RewardFlight path = RewardFlight::start(particle, flight.type, flightSeconds);
    // The record takes the amount now and the counter counts to it, from where any earlier count was heading.
    game_->consumeResources(flight.type, flight.flyingValue);
    co_await Wait::seconds(flightSeconds);
    // The counter's icon and its landing effect are both optional; the flight keeps its timing
    // without them.
    Node* landing = path.icon != nullptr ? path.icon->child("Landing") : nullptr;
    if (path.icon != nullptr) path.tweens.push_back(punchScale(scene().scheduler(), *path.icon, {1.2f, 1.2f}, punchSeconds));
    co_await Wait::seconds(landingDelay);
    particle.setActive(false);
    if (landing != nullptr) landing->setActive(true);
    co_await Wait::seconds(landingSeconds);
    if (landing != nullptr) landing->setActive(false);
    // The particle is reused by later messages and has to start again from its own picture.
    particle.rect.position = {0, 0};
}

void MessageManager::playRewardSound() { playSfx(SFXList::REWARD_ARRIVE); }

std::function<void()> MessageManager::takeRvButtonAct() {
    // The exchange leaves an empty action behind, so the caller becomes its only owner; without a
    // queued message the result is empty.
    return actions_.empty() ? nullptr : std::exchange(shownActions().rvButtonAct, {});
}

const RewardPicture& MessageManager::rewardPictureOf(ResourceType type) const {
    // The map is filled by init, and at throws for a resource without an entry in rewards.
    return rewards[rewardIndicesMap.at(type)];
}

void MessageManager::showPicture(Image& image, const std::string& name) const {
    image.spriteName = name;
    // Without a picture set the name is still recorded, but the image gets no sprite.
    image.sprite = pictures ? pictures->find(name) : nullptr;
}

void MessageManager::showRewardPicture(Image& picture, ResourceType type) const {
    const RewardPicture& names = rewardPictureOf(type);
    showPicture(picture, names.rewardSprite);
    // The picture's first child is the particle that flies, so it must carry an Image of its own.
    showPicture(*picture.node().child(0)->get<Image>(), names.flyingSprite);
}

}  // namespace kav
