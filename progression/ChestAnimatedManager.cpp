/*
 * Plays the chest or bag screen as a chain of coroutines: init stores the rewards and starts
 * opening, which leads to reveal, and that shows cash, gems, tickets and a card in turn. A
 * currency counts up on screen first and reaches the player's record afterwards, through credit;
 * social points go through a target total that finishSocialPoints writes. A tap or a timer then
 * calls exit, which hands over according to the chest type. onDestroy settles what an early close
 * left uncredited, so credited_, socialPointsTarget_ and socialPointsCredited_ must stay accurate
 * for a reward to be entered just once.
 */
#include "progression/ChestAnimatedManager.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

#include "core/EventManager.h"
#include "core/GameFlags.h"
#include "core/GameManager.h"
#include "core/HomePanel.h"
#include "core/RealEstateIncome.h"
#include "core/SoundManager.h"
#include "core/utility/CollectiblesBadges.h"
#include "core/utility/EconomyFormulas.h"
#include "core/utility/NumberFormat.h"
#include "core/utility/StoryIds.h"
#include "core/utility/UtilityValues.h"
#include "platform/media/Easing.h"
#include "platform/shell/Runtime.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Image.h"
#include "platform/ui/Node.h"
#include "platform/ui/PointerHandlers.h"
#include "platform/ui/Scene.h"
#include "platform/ui/Text.h"
#include "progression/ChestAnimationTrigger.h"
#include "progression/FreeChestManager.h"

namespace kav {
namespace {

constexpr double kCountSeconds = 0.5;
constexpr double kOpeningSeconds = 1.15;
// Longer than both count times below (0.4 and 0.7), so a count normally ends before its reveal
// does. The currency credit and the opening's report rely on that order.
constexpr double kAfterRevealSeconds = 0.85;
constexpr double kCurrencyCountSeconds = 0.4;
constexpr double kSocialPointsCountSeconds = 0.7;
constexpr double kFinishedSeconds = 3.0;
constexpr std::int64_t kShownInFull = 99999;
// Serves as the child index of the social-points bar, as its index in iconsList, and as the end of
// the loops over the currency bar's children 0 to 2.
constexpr int kSocialPointsBar = 3;
// Card entries follow the three currencies in the glow and container lists: rarity 1 is found at
// index 1 + 3 = 4.
constexpr int kRarityOffset = 3;

// Both arrays use the reward index shared by the whole screen: 0 cash, 1 gems, 2 tickets.
const char* const kBarCaptions[] = {"YOUR CASH :", "YOUR GEMS:", "YOUR TICKETS:"};
const char* const kAccrualCurrencies[] = {"cash", "diamonds", "tickets"};

void playSfx(SFXList sound) {
    if (SoundManager::Instance != nullptr) SoundManager::Instance->PlaySfx(sound);
}

// An index past the end of the list clears the picture and its name instead of leaving those of
// the previous reward.
void show(Image& image, const std::vector<std::shared_ptr<const Sprite>>& list, std::size_t index) {
    image.sprite = index < list.size() ? list[index] : nullptr;
    image.spriteName = image.sprite != nullptr ? image.sprite->name : std::string();
}

std::string upperCase(std::string text) {
    // toupper is undefined for negative values, so a byte above 127 has to pass through unsigned
    // char first.
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// Share of the way from low to high, held within 0 and 1: value 150 between 100 and 300 gives 50 /
// 200 = 0.25. An empty or reversed range gives 0, which also avoids dividing by zero.
float fraction(std::int64_t value, std::int64_t low, std::int64_t high) {
    if (high <= low) return 0.0f;
    return static_cast<float>(std::clamp(static_cast<double>(value - low) / static_cast<double>(high - low), 0.0, 1.0));
}

std::string spLabel(std::int64_t value, std::int64_t bound) {
    return Utility::reduceNumber(value, kShownInFull) + "/" + Utility::reduceNumber(bound, kShownInFull);
}

const char* sourceLabel(ChestType type) {
    switch (type) {
        case ChestType::FREE_CHEST: return "free_chest";
        case ChestType::LOYALTY_CHEST: return "daily";
        case ChestType::SHOP_BAG: return "shop";
        case ChestType::STORY_CHEST: return "none";
    }
    return "none";
}

}  // namespace

// Relies on the template's child order: bar 3 holds the slider image first, with its label as that
// image's first child, and the level label second. Must run before the routines, which use these
// pointers unchecked.
void chestAnimatedManager::bindParts() {
    animator_ = container->get<Animator>();
    trigger_ = container->get<ChestAnimationTrigger>();
    Node& spBar = *barContainer->child(kSocialPointsBar);
    slider_ = spBar.child(0)->get<Image>();
    sliderLabel_ = spBar.child(0)->child(0)->get<Text>();
    levelLabel_ = spBar.child(1)->get<Text>();
    levelLabel_->text = std::to_string(game_.currentPlayer.level);
    auto& taps = node().add<PointerHandlers>();
    taps.onClick = [this](const PointerEvent&) {
        // Taps are ignored until reveal has shown and logged everything, so a tap can't skip a
        // reward.
        if (!animationFinished) return;
        playSfx(SFXList::CHOOSE);
        exit();
    };
}

void chestAnimatedManager::init(std::int32_t cash, std::int32_t gems, std::int32_t ticket,
                                std::optional<CardInfo> card, std::int32_t socialPoints, ChestType type,
                                std::int32_t chCompleted) {
    bindParts();
    cashValue = cash;
    gemsValue = gems;
    ticketValue = ticket;
    chaptersCompleted = chCompleted;
    chestType = type;
    // Social points are kept only along with a card; without one, the value passed in is dropped.
    if (card) {
        cardInfo = std::move(*card);
        socialPointsValue = socialPoints;
    }
    // Started last, because opening reads the amounts, the card and the chest type set above.
    startRoutine(opening(), "chest opening");
}

void chestAnimatedManager::initBagAnimation(std::int32_t gems, std::int32_t cash, std::int32_t ticket,
                                            std::optional<CardInfo> card, std::int32_t socialPoints) {
    // The bag call takes gems before cash while init takes cash first, so the two are swapped
    // here. Both are plain integers, and the compiler would not notice a mix-up.
    init(cash, gems, ticket, std::move(card), socialPoints, ChestType::SHOP_BAG, 0);
}

Routine chestAnimatedManager::opening() {
    if (SoundManager::Instance != nullptr) SoundManager::Instance->StopAmbiance();
    // Counts the kinds of reward, not their amounts: 100 cash, 0 gems, 2 tickets and a named card
    // give 1 + 0 + 1 + 1 = 3. The conditions match those in reveal, so the number shown reaches 0
    // with the last reward.
    rewardCount = (cashValue > 0) + (gemsValue > 0) + (ticketValue > 0) + (hasCard() ? 1 : 0);
    numberRewardsText->text = std::to_string(rewardCount);
    co_await Wait::seconds(kCountSeconds);
    container->setActive(true);
    chestImage->sprite = isBag() ? bagSprite : chestSprite;
    chestImage->spriteName = chestImage->sprite != nullptr ? chestImage->sprite->name : std::string();
    chestImage->node().setActive(true);
    numberRewardsContainer->setActive(true);
    animator_->play(isBag() ? "Bag_Opening" : "Chest_Opening");
    playSfx(SFXList::GAME_BOMB);
    co_await Wait::seconds(kOpeningSeconds);
    co_await reveal();
}

// Rewards are awaited one after another, since they share the same card, icon and bar. The log
// comes after the credits so that the balances it reports include them, and animationFinished is
// set only then, which lets a tap close the screen before the timer does.
Routine chestAnimatedManager::reveal() {
    const std::int32_t amounts[] = {cashValue, gemsValue, ticketValue};
    for (int index = 0; index < 3; ++index)
        if (amounts[index] > 0) co_await revealCurrency(index);
    if (hasCard()) co_await revealCard();
    animator_->play(isBag() ? "Bag_Stand" : "Chset_Stand");
    logPrizeOpened();
    animationFinished = true;
    co_await Wait::seconds(kFinishedSeconds);
    exit();
}

Routine chestAnimatedManager::awaitShowOff() {
    for (Node* part : {&fillBarText->node(), barContainer, &barImageIcon->node()}) part->setActive(true);
    // Has to come before the animation starts: the flag is still true from the previous reveal and
    // would end the wait below at once.
    trigger_->reinitializeTrigger();
    animator_->play(isBag() ? "Bag_Card_ShowOff" : "Chest_Card_ShowOff");
    --rewardCount;
    numberRewardsText->text = std::to_string(rewardCount);
    co_await Wait::until([this] { return trigger_->animationTriggered; });
}

// Fills the shared card and bar with one currency while the record still holds the old balance,
// waits for the card to arrive, lets the count run, then credits. Crediting before countCurrency
// would make the count start from the new balance and end too high.
Routine chestAnimatedManager::revealCurrency(int index) {
    for (int bar = 0; bar < kSocialPointsBar; ++bar) barContainer->child(bar)->setActive(true);
    barContainer->child(kSocialPointsBar)->setActive(false);
    playSfx(SFXList::BONUS_WIN);
    const auto k = static_cast<std::size_t>(index);
    if (k < glowColorList.size()) cardGlow->color = glowColorList[k];
    show(*barImageIcon, iconsList, k);
    show(*rewardCard, rewardContainerImageList, k);
    show(*rewardCardImage, rewardsImageList, k);
    const PlayerBean& player = game_.currentPlayer;
    const std::int64_t balances[] = {player.cash, player.gems, player.tickets};
    const std::int32_t amounts[] = {cashValue, gemsValue, ticketValue};
    rewardCardText->text = "+" + std::to_string(amounts[index]);
    fillBarText->text = kBarCaptions[index];
    barText->text = std::to_string(balances[index]);
    co_await awaitShowOff();
    countCurrency(index);
    playSfx(SFXList::COINS);
    co_await Wait::seconds(kAfterRevealSeconds);
    credit(index);
}

// Only the bar's text moves here; the record is left to credit. With a balance of 500 and a reward
// of 100, the halfway point of the cubic ease is 0.125, so the text reads 500 + 13 = 513, and the
// end callback sets exactly 600.
void chestAnimatedManager::countCurrency(int index) {
    const PlayerBean& player = game_.currentPlayer;
    const std::int64_t balances[] = {player.cash, player.gems, player.tickets};
    const std::int32_t amounts[] = {cashValue, gemsValue, ticketValue};
    const std::int64_t from = balances[index];
    const std::int64_t to = from + amounts[index];
    countUp_ = runTween(
        scene().scheduler(), kCurrencyCountSeconds,
        [this, from, to](float progress) {
            const double eased = ease(Ease::CubicIn, progress);
            barText->text = std::to_string(from + std::llround(static_cast<double>(to - from) * eased));
        },
        [this, to] { barText->text = std::to_string(to); });
}

void chestAnimatedManager::credit(int index) {
    const auto k = static_cast<std::size_t>(index);
    // onDestroy calls this again for every positive amount, so the flag is what stops a finished
    // reveal from being paid twice.
    if (credited_[k]) return;
    credited_[k] = true;
    PlayerBean& player = game_.currentPlayer;
    switch (index) {
        case 0:
            player.cash += cashValue;
            game_.cash->text = std::to_string(player.cash);
            break;
        case 1:
            player.gems += gemsValue;
            game_.gems->text = std::to_string(player.gems);
            break;
        default:
            // The sum is not capped: a reward may take the balance above TICKET_MAX_VALUE, hence
            // the test for at least the maximum rather than for equality.
            player.tickets += ticketValue;
            game_.ticket->text = std::to_string(player.tickets);
            if (player.tickets >= Utility::TICKET_MAX_VALUE) {
                // A full balance has nothing to count down to.
                game_.setTicketRecharge(-1);
                game_.showTicketTimer(false);
            }
            break;
    }
}

// Unlike a currency, the card has no credit step here: the points that come with it are recorded
// when their count ends. With no points, the slider and its label are left as they are and only
// the card is shown.
Routine chestAnimatedManager::revealCard() {
    const PlayerBean& player = game_.currentPlayer;
    const std::int64_t upper = Utility::levelBoundaries(player.level);
    const std::int64_t lower = Utility::levelBoundaries(player.level - 1);
    for (int bar = 0; bar < kSocialPointsBar; ++bar) barContainer->child(bar)->setActive(false);
    barContainer->child(kSocialPointsBar)->setActive(true);
    playSfx(SFXList::BONUS_WIN);
    show(*barImageIcon, iconsList, kSocialPointsBar);
    const auto rarity = static_cast<std::size_t>(Utility::cardRarityByMaxNumber(cardInfo.maxNumber) + kRarityOffset);
    // Called before cardIndex is overwritten below, so the badge gets the card as it was granted.
    Utility::addCardToCollectiblesBadge(game_.runtime().preferences(), cardInfo, [this] { game_.updateFooterBadge(); });
    if (rarity < glowColorList.size()) cardGlow->color = glowColorList[rarity];
    show(*rewardCard, rewardContainerImageList, rarity);
    const CardsDataStorage& pictures = game_.cardsDataStorage;
    // Replaces the card's own index with its position among the pictures, falling back to 0 when
    // there is none. Running this twice on the same card would look up an index that was already
    // converted.
    cardInfo.cardIndex = pictures.pictureIndex(cardInfo.cardIndex).value_or(0);
    rewardCardImage->sprite = pictures.cardImage(cardInfo.cardIndex);
    rewardCardImage->spriteName = rewardCardImage->sprite != nullptr ? rewardCardImage->sprite->name : "";
    rewardCardText->text = upperCase(cardInfo.itemName);
    fillBarText->text = "YOUR SOCIALPOINTS:";
    if (socialPointsValue > 0) {
        slider_->fillAmount = fraction(player.socialPoints, lower, upper);
        sliderLabel_->text = spLabel(player.socialPoints, upper);
    }
    co_await awaitShowOff();
    if (socialPointsValue > 0) countSocialPoints();
    co_await Wait::seconds(kAfterRevealSeconds);
}

void chestAnimatedManager::countSocialPoints() {
    const std::int64_t from = game_.currentPlayer.socialPoints;
    const std::int64_t to = from + socialPointsValue;
    // A set target means points are still owed to the record; finishSocialPoints clears it, and
    // onDestroy can settle it if the count is cut short.
    socialPointsTarget_ = to;
    bound_ = Utility::levelBoundaries(game_.currentPlayer.level);
    previous_ = Utility::levelBoundaries(game_.currentPlayer.level - 1);
    countUp_ = runTween(
        scene().scheduler(), kSocialPointsCountSeconds,
        [this, from, to](float progress) {
            showSocialPointsStep(from + std::llround(static_cast<double>(to - from) * progress));
        },
        [this] { finishSocialPoints(); });
}

// Draws one step of the count and raises the level as soon as the value reaches the bound. With
// bounds of 100 and 250, going from 90 to 120 passes 100, so the level rises, the range becomes
// 100 to 250 and the bar restarts at 20 / 150, about 0.13. The level in the record changes here,
// before the points themselves are written.
void chestAnimatedManager::showSocialPointsStep(std::int64_t value) {
    PlayerBean& player = game_.currentPlayer;
    sliderLabel_->text = std::to_string(value) + "/" + std::to_string(bound_);
    if (value >= bound_) {
        // A step past several bounds lands on the level those points make.
        player.level = std::max(player.level + 1, Utility::socialPointsToLevel(value));
        levelLabel_->text = std::to_string(player.level);
        // exit reads this flag to decide whether to show the level-up screen.
        game_.addOrUpdateFlag(LEVELUP_ANIMATION, 1);
        previous_ = Utility::levelBoundaries(player.level - 1);
        bound_ = Utility::levelBoundaries(player.level);
        sliderLabel_->text = std::to_string(value) + "/" + std::to_string(bound_);
    }
    slider_->fillAmount = fraction(value, previous_, bound_);
}

// Reached from the end of the count and from onDestroy. Clearing the target first makes a second
// call return at once, and socialPointsCredited_ tells onDestroy that the points are already in.
void chestAnimatedManager::finishSocialPoints() {
    if (!socialPointsTarget_) return;
    const std::int64_t final = *socialPointsTarget_;
    socialPointsTarget_.reset();
    socialPointsCredited_ = true;
    // Also where a close cuts the count short: the level the points make, whatever the steps reached.
    if (final >= Utility::levelBoundaries(game_.currentPlayer.level)) showSocialPointsStep(final);
    PlayerBean& player = game_.currentPlayer;
    // Read again after the possible level-up above, so the label and bar use the range of the new
    // level.
    const std::int64_t lower = Utility::levelBoundaries(player.level - 1);
    const std::int64_t upper = Utility::levelBoundaries(player.level);
    sliderLabel_->text = spLabel(final, upper);
    // Writes the total fixed when the count began, not an increment: 80 points plus 50 is stored
    // as 130.
    player.socialPoints = static_cast<std::int32_t>(final);
    game_.socialPoints->text = spLabel(final, upper);
    game_.spBar->fillAmount = fraction(final, lower, upper);
}

// Sends one event for the whole opening, then one accrual event for each currency actually
// granted. Amounts of zero are left out of both.
void chestAnimatedManager::logPrizeOpened() {
    const PlayerBean& player = game_.currentPlayer;
    const char* source = sourceLabel(chestType);
    Json parameters = Json::object();
    parameters["episodes"] = Utility::episodesText(player);
    if (hasCard()) {
        parameters["collectible_id"] = cardInfo.itemName;
        parameters["points_reward"] = cardInfo.socialPoint;
    }
    if (cashValue > 0) parameters["cash_reward"] = cashValue;
    if (gemsValue > 0) parameters["diamonds_reward"] = gemsValue;
    if (ticketValue > 0) parameters["tickets_reward"] = ticketValue;
    parameters["type"] = source;
    parameters["points_balance"] = player.socialPoints;
    parameters["cash_balance"] = player.cash;
    parameters["diamonds_balance"] = player.gems;
    parameters["tickets_balance"] = player.tickets;
    parameters["user_id"] = player.id;
    parameters["level"] = player.level;
    EventManager::logCustomEvent(game_.runtime(), player, "prize_opened", parameters);
    const std::int32_t amounts[] = {cashValue, gemsValue, ticketValue};
    for (int index = 0; index < 3; ++index) {
        if (amounts[index] <= 0) continue;
        EventManager::currencyAccrualEvent(game_.runtime(), kAccrualCurrencies[index], amounts[index],
                                           isBag() ? "shop" : source,
                                           isBag() ? CurrencyFlow::Bought : CurrencyFlow::Earned);
    }
}

void chestAnimatedManager::exit() {
    // Both the closing tap and the timer at the end of reveal lead here; the flag keeps the
    // handover from running twice.
    if (closed_) return;
    closed_ = true;
    if (SoundManager::Instance != nullptr) SoundManager::Instance->PlayMusic(MusicList::MENU, -0.1f);
    handOver();
    node().destroy();
    if (game_.isFlagOn(LEVELUP_ANIMATION)) game_.showLevelupScreen();
}

// What follows depends on the chest type, and a bag owes nothing. For the loyalty chest,
// deleteFlag both tests and clears a flag, so the income message appears once; its callback
// captures the game rather than this screen, which is gone by the time the message is answered.
void chestAnimatedManager::handOver() {
    const std::string storyId = game_.currentPlayer.currentStoryId.value_or("");
    switch (chestType) {
        case ChestType::STORY_CHEST:
            if (HomePanel* home = game_.shownPanel()) {
                home->openStoryInfoAfterLevlup(storyId, true);
                home->showAdsPop();
            }
            game_.unlockLevelupPacks();
            break;
        case ChestType::LOYALTY_CHEST:
            // The properties' income the backend paid with the calendar's reward.
            if (game_.deleteFlag(DELAYED_REAL_ESTATE_INFO))
                game_.showMessage(realEstateIncomeMessage(game_.currentPlayer, game_.runtime(),
                                                          [&game = game_] { game.showGoalValidation(); }));
            game_.showHeldBackOffer();
            deeplink();
            game_.deleteFlag(LOYALTY);
            break;
        case ChestType::FREE_CHEST:
            // The claim's result has set the next countdown: the free chest shows it.
            if (FreeChestManager::Instance != nullptr) FreeChestManager::Instance->displayRewardInfo();
            break;
        case ChestType::SHOP_BAG: break;
    }
}

// Handles at most one link, in the order current story, featured story, given story, push reward;
// flags further down stay set. The flag that matches is used up even when no home panel is there
// to open the story.
void chestAnimatedManager::deeplink() {
    const PlayerBean& player = game_.currentPlayer;
    HomePanel* home = game_.shownPanel();
    if (game_.deleteFlag(OPEN_CURRENT)) {
        if (home != nullptr) home->openStoryInfoAfterLevlup(player.currentStoryId.value_or(""), false);
    } else if (game_.deleteFlag(OPEN_FEATURED)) {
        if (home != nullptr && !player.storiesFeaturedCover.empty())
            home->openStoryInfoAfterLevlup(player.storiesFeaturedCover.front().storyId, false);
    } else if (const std::string* story = game_.getFlagData(OPEN_STORY)) {
        // Copied before the flag is deleted, because the pointer refers to the flag's own data.
        const std::string id = *story;
        game_.deleteFlag(OPEN_STORY);
        if (home != nullptr) home->openStoryInfoAfterLevlup(id, false);
    } else if (game_.deleteFlag(PUSH_NOTIFICATION_REWARD)) {
        game_.getPushNotificationRewards();
    }
}

void chestAnimatedManager::onDestroy() {
    // Closed before the reveal ended (the scene went, or the panel with it): what the backend granted still
    // lands in the record, once.
    countUp_.cancel();
    const std::int32_t amounts[] = {cashValue, gemsValue, ticketValue};
    for (int index = 0; index < 3; ++index)
        if (amounts[index] > 0) credit(index);
    // Covers points whose count had not begun: the target is set as countSocialPoints would have
    // set it. A count cut short still has its target, and a finished one has
    // socialPointsCredited_, so neither is added again.
    if (hasCard() && socialPointsValue > 0 && !socialPointsTarget_ && !socialPointsCredited_) {
        socialPointsTarget_ = game_.currentPlayer.socialPoints + static_cast<std::int64_t>(socialPointsValue);
        // showSocialPointsStep compares against these two, and without a started count they would
        // still be 0.
        bound_ = Utility::levelBoundaries(game_.currentPlayer.level);
        previous_ = Utility::levelBoundaries(game_.currentPlayer.level - 1);
    }
    finishSocialPoints();
}

}  // namespace kav
