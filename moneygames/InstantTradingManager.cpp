/*
 * Takes one trading run from the paid stake to its settlement. A stake button pays and then tells
 * the backend; the success reply reaches stakePaid, which turns to the second page and plots the
 * first price. startPlay switches graphMode on, and from then on update applies the buy and sell
 * flags to the purse and appends a point whenever the last one has finished its motion.
 * finishInstantTrading shows the outcome, waits for a tap and calls settleRun. Reply handlers
 * capture the GameManager and look the panel up through Instance, because the panel may be gone
 * when an answer arrives.
 */
#include "moneygames/InstantTradingManager.h"

#include <cmath>
#include <string>

#include "core/EventManager.h"
#include "core/GameFlags.h"
#include "core/GameManager.h"
#include "core/OnBoardingNarrator.h"
#include "core/RewardedAdManager.h"
#include "core/SoundManager.h"
#include "core/TimerCountdowns.h"
#include "core/player/PlayerRecordJson.h"
#include "core/utility/EconomyFormulas.h"
#include "core/utility/PreferenceKeys.h"
#include "core/utility/StoryIds.h"
#include "moneygames/GatePayment.h"
#include "moneygames/MoneyGameReply.h"
#include "moneygames/PriceBand.h"
#include "platform/data/Preferences.h"
#include "platform/media/Chart.h"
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

constexpr const char* kSeries = "Stocks";
constexpr const char* kTradingChance = "trading_chance";
constexpr double kFirstX = 0.5;
constexpr double kBandEndX = 20;
constexpr float kArrowHeight = 207.0f;
constexpr double kEndAnimationSeconds = 2.2;
constexpr double kTutorialLockDelay = 0.3;
constexpr double kTutorialArrowDelay = 0.5;
constexpr std::int32_t kLastLockedSell = 18;     // the tutorial keeps its lock on sells before this point
constexpr std::int32_t kFirstSellLogPoint = 17;  // the tutorial's first sell is logged, the second not
constexpr int kTutorialStepPaid = 5;
constexpr int kTutorialStepSell = 6;
constexpr int kTutorialStepDone = 7;
constexpr int kOnBoardingStepAfterTrading = 4;
constexpr std::size_t kCardsTab = 2;

void playSfx(SFXList sound) {
    if (SoundManager::Instance != nullptr) SoundManager::Instance->PlaySfx(sound);
}

// Cuts toward zero as the casts in settleRun do, so the page and the settlement agree: 49.9 reads
// "49" and -3.7 reads "-3".
std::string whole(float amount) { return std::to_string(static_cast<std::int64_t>(std::trunc(amount))); }

void logTutorialStep(GameManager& game, int step) {
    EventManager::logTutorialEvent(game.runtime(), step);
}

// Gives a player without a record a default one, so callers can read and write it without testing.
// The reference points into currentPlayer.
InstantTradingInfo& tradingInfo(GameManager& game) {
    if (!game.currentPlayer.instantTradingInfo) game.currentPlayer.instantTradingInfo = InstantTradingInfo{};
    return *game.currentPlayer.instantTradingInfo;
}

// A reply that yields no such member leaves the player's present record alone.
void readTradingInfo(GameManager& game, const Json& map) {
    JsonBinder binder(map, "instant trading");
    if (auto info = readRecordMember<InstantTradingInfo>(binder, "instantTradingInfo"))
        game.currentPlayer.instantTradingInfo = *info;
}

// The guide speaks one line, then goes and the tutorial's arrow points at `target`, the lock lifted.
void guideTo(GameManager& game, std::string line, std::function<Node*()> target) {
    // The target is a function and not a node, because it is looked up when the guide has finished
    // and may then give null, in which case no arrow is shown.
    game.showTheMan({std::move(line)}, [&game, target = std::move(target)] {
        game.onBoardingPrefab->node().setActive(false);
        // The panel may have gone while the guide spoke.
        if (Node* node = target()) game.enforceClickToContinue(*node, false, kArrowHeight);
    });
}

// The view the tutorial points at on the trading panel, while there is one.
template <class Pick>
std::function<Node*()> onPanel(Pick pick) {
    return [pick] {
        return InstantTradingManager::Instance != nullptr ? pick(*InstantTradingManager::Instance) : nullptr;
    };
}

// Queues the result popup of a settled run; in the tutorial, closing it leads on to the cards.
void openPop(GameManager& game, const std::string& title, std::int32_t profit, std::int32_t stake, bool tutorial) {
    MessageInfo info;
    info.category = MessageCategory::BADGE;
    // A profit of exactly 0 gets the loss popup, the same split as the `profit > 0` that settleRun
    // reports.
    info.type = profit <= 0 ? MessageType::INSTANT_TRADING_LOSS : MessageType::INSTANT_TRADING_PROFIT;
    info.title = title;
    // The total is what comes back, stake included: a stake of 100 with a profit of -30 shows
    // "70". The sum is widened first so that it cannot overflow 32 bits.
    info.total = std::to_string(std::int64_t{profit} + stake);
    info.rewards.push_back({"BID AMOUNT", ResourceType::CASH, {std::to_string(stake), stake, true}});
    info.rewards.push_back({"TRADE PROFIT", ResourceType::CASH, {std::to_string(profit), profit, true}});
    if (tutorial) {
        info.action = [&game] {
            // The hub's startTutorialStep compares the stored step with this same 4: once it is
            // written, the hub points at the crypto entry instead of leading into trading again.
            game.runtime().preferences().setInt(Utility::ON_BOARDING_STEP, kOnBoardingStepAfterTrading);
            game.enableFooterButtons(true);
            logTutorialStep(game, kTutorialStepDone);
            guideTo(game,
                    "Now that you've mastered how to make money work for you, it's time to focus on elevating your "
                    "social status.",
                    [&game] { return game.footerButtons[kCardsTab]; });
        };
    }
    game.showMessage(std::move(info));
}

}  // namespace

// Only the key's presence counts; its value is not read.
bool InstantTradingManager::tutorial() const { return game_.runtime().preferences().has(Utility::TUTORIAL_ON_GOING); }

void InstantTradingManager::start() {
    init();
    IsLoaded = true;
    EventManager::logCustomEvent(game_.runtime(), game_.currentPlayer, "trading_opened",
                                         Json{{"episodes", Utility::episodesText(game_.currentPlayer)}});
    if (tutorial())
        guideTo(game_, "Start with a smaller investment to get your feet wet. It's the smart way to learn the ropes.",
                onPanel([](InstantTradingManager& panel) { return &panel.minBidButton->node(); }));
    game_.showInfoBubble(
        "The stock market fluctuates rapidly. You’ll need to follow your instincts on when to buy and "
        "sell in order to reap a profit.\nYou get three daily chances to try your luck at dominating "
        "the market. The trick is to buy low and sell high!",
        "instantTrading", 720, 520);
}

// The amounts must stay plain whole numbers, since settleRun compares minBidAmount's text with the
// stake to tell a small run from a large one. The doubling must match the one in bid.
void InstantTradingManager::init() {
    graph->node().setActive(true);
    graph->addRedrawListener([this] { Redraw(); });
    const std::int32_t stake = Utility::instantTradingBidAmountByLevel(game_.currentPlayer.level);
    minBidAmount->text = std::to_string(stake);
    maxBidAmount->text = std::to_string(stake * 2);
    buttonSetup();
}

// Runs at the start and again after each reply that changes the day's count, so the record has to
// be updated before the call.
void InstantTradingManager::buttonSetup() {
    setupDailyChances();
    const std::int32_t played = tradingInfo(game_).dailyTradingSessionCount;
    for (Button* stake : {minBidButton, maxBidButton}) {
        // Both tests draw the same line: with 2 runs played the stakes can be pressed, with 3 they
        // are off and grey.
        stake->interactable = played < kDailyChances;
        stake->node().get<Image>()->material = played > kDailyChances - 1 ? ImageMaterial::Grey : ImageMaterial::Normal;
    }
}

void InstantTradingManager::setupDailyChances() {
    const InstantTradingInfo& info = tradingInfo(game_);
    // A count above the daily limit is held at 0 left. With 2 runs played, 1 is left: the first
    // icon shows, the other two are hidden and the no-chance view stays away.
    const std::int32_t left = std::max(0, kDailyChances - info.dailyTradingSessionCount);
    dailyChancesText->text = "Daily chances: " + std::to_string(left);
    for (std::int32_t i = 0; i < kDailyChances; ++i) chanceIcons[static_cast<std::size_t>(i)]->setActive(i < left);
    chanceIconRow->setActive(left > 0);
    noChanceView->setActive(left == 0);
    // The video is offered when no run is left, the record still grants it and an ad is ready.
    // getAdsRewards clears adChance, so the offer does not come back with the next refresh.
    adChanceButton->setActive(left == 0 && info.adChance &&
                              game_.maxManager().IsRewardedAdReady(RVAdUnits::MESSAGE_RV));
    if (left == 0) showDailyTimer();
}

// Without a "dailyTimer" entry the text stays as it was.
void InstantTradingManager::showDailyTimer() {
    const auto timer = game_.timerSet.find("dailyTimer");
    if (timer != game_.timerSet.end()) timerBar->text = convertEnergyTimerToText(timer->second / 1000);
}

void InstantTradingManager::bid(bool max) {
    playSfx(SFXList::CHOOSE);
    const std::int32_t stake = Utility::instantTradingBidAmountByLevel(game_.currentPlayer.level) * (max ? 2 : 1);
    // tradeAmount carries the stake across the payment and the backend's answer; stakePaid reads
    // it back to build the run's purse.
    purse.tradeAmount = static_cast<float>(stake);
    startRoutine(actionCoroutine(stake, max), "trading stake");
}

Routine InstantTradingManager::actionCoroutine(std::int32_t cost, bool max) {
    const std::optional<GatePayment> paid = co_await GatePayment::pay(game_, cost);
    // No payment means nothing is sent and the first page stays as it is.
    if (!paid) co_return;
    // The reply must not depend on the panel, so the lambda captures this local reference and not
    // `this`.
    GameManager& game = game_;
    sendMoneyGameScript(game, "instantTradeBidding", Json{{"max", max ? "1" : "0"}},
                        {.succeeded =
                             [&game, payment = *paid](const Json& map) {
                                 // The record is refreshed before the panel is looked for, so the
                                 // day's count is right even for a player who has left.
                                 readTradingInfo(game, map);
                                 // A stake paid for a panel the player has left buys a run that cannot be played.
                                 if (Instance != nullptr) Instance->stakePaid(payment);
                             },
                         .payment = paid});
}

void InstantTradingManager::stakePaid(const GatePayment& paid) {
    firstPanel->setActive(false);
    backButton->setActive(false);
    secondPanel->setActive(true);
    // With graphMode off, update returns before it touches the buy button or the chart, so the run
    // stands still until startPlay.
    graphMode = false;
    tapToStart->node().setActive(true);
    // The new purse has to be in place before showPurse and initGraph, which both read it.
    purse = TradingPurse::forStake(purse.tradeAmount);
    showPurse();
    sellButton->interactable = false;
    buyButton->interactable = false;
    initGraph();
    // The amounts are kept until settleRun reports them as the run's cost. A report without
    // currencies counts the whole price as cash; otherwise cash and diamonds are added separately,
    // so 60 cash and 2 diamonds raise cashSpent by 60 and gemsSpent by 2.
    const VirtualCurrencyTransaction bought = paid.report(game_, "trading", "trading");
    if (bought.empty()) {
        cashSpent += paid.price;
    } else {
        if (auto cash = bought.find("cash"); cash != bought.end()) cashSpent += cash->second;
        if (auto diamonds = bought.find("diamonds"); diamonds != bought.end()) gemsSpent += diamonds->second;
    }
    if (!tutorial()) return;
    logTutorialStep(game_, kTutorialStepPaid);
    guideTo(game_, "Remember, the trick is to buy low and sell high. Wait for my go-ahead to act.",
            onPanel([](InstantTradingManager& panel) { return &panel.tapToStart->node(); }));
}

// A profit of 37.8 toward a goal of 150 is shown as "37/150".
void InstantTradingManager::showPurse() {
    bidAmountText->text = whole(purse.tradeAmount);
    lastProfitText->text = whole(purse.profit) + "/" + whole(purse.profitGoal);
}

void InstantTradingManager::initGraph() {
    Area->setActive(false);
    biddingMode = false;
    winFx->node().setActive(false);
    // The old run's points go first; update and appendPoint continue from whatever point is last
    // in the series.
    graph->clear(kSeries);
    range = tradingChart(purse.tradeAmount);
    // The vertical view is fixed from 0 to the top of this stake's range, so the scale does not
    // move while prices come in.
    graph->setAutomaticVerticalView(false);
    graph->setVerticalView(0, range.maxGraph);
    // The first price is placed without a motion and counted as point 1, which gives update a last
    // point to trade at and to walk on from.
    graph->append(kSeries, {kFirstX, firstTradingPrice(range, tutorial(), game_.runtime().random())});
    pointCount = 1;
    // Lets finishInstantTrading work again; left true from the run before, it would return at once
    // and this run would never settle.
    runEnded_ = false;
}

void InstantTradingManager::startPlay() {
    playSfx(SFXList::CHOOSE);
    // A tap left over from the previous result would otherwise close the next one without waiting
    // for the player.
    close = false;
    tapToStart->node().setActive(false);
    graphMode = true;
    buyButton->interactable = true;
    // The run's progression for analytics starts here; the settlement finishes it.
    EventManager::startProgressionEvent(game_.runtime(), "trading");
    if (!tutorial()) return;
    // Only the tutorial's arrows lead on from here.
    GameManager& game = game_;
    // The lambda takes the game as a parameter and captures nothing: the coroutine keeps its
    // parameters, while captures would die with the temporary lambda at its first suspension.
    startRoutine(
        [](GameManager& game) -> Routine {
            co_await Wait::seconds(kTutorialLockDelay);
            game.blockInput(true, true);
        }(game),
        "trading tutorial lock");
}

// Only asks for the purchase; the purse changes in the next update, at the chart's last price.
// Swapping the two buttons keeps it to one unit at a time, and graphMode = true resumes a walk
// that the tutorial has paused.
void InstantTradingManager::buy() {
    if (!buyButton->interactable) return;
    playSfx(SFXList::CHOOSE);
    buyFlag = true;
    biddingMode = true;
    buyButton->interactable = false;
    sellButton->interactable = true;
    graphMode = true;
}

void InstantTradingManager::sell() {
    if (!sellButton->interactable) return;
    // With biddingMode off, Redraw stops placing the band, so hiding it here lasts. update also
    // goes back to deciding whether Buy can be pressed.
    biddingMode = false;
    Area->setActive(false);
    sellFlag = true;
    sellButton->interactable = false;
    buyButton->interactable = true;
    graphMode = true;
}

// A tap during the end animation is remembered: finishInstantTrading sees it once the animation's
// time is over.
void InstantTradingManager::tapToClose() {
    playSfx(SFXList::CHOOSE);
    close = true;
}

void InstantTradingManager::update() {
    // Buy and sell look as pressable as they are, however they were last switched.
    for (Button* button : {buyButton, sellButton})
        button->node().get<Image>()->material = button->interactable ? ImageMaterial::Normal : ImageMaterial::Grey;
    if (!graphMode) return;
    const double now = scene().scheduler().time();
    const std::optional<ChartPoint> last = graph->lastPoint(kSeries);
    if (!last) return;
    const auto price = static_cast<float>(last->y);
    // While no unit is held, Buy follows the money at hand: 100 against a price of 120 switches it
    // off, and a later price of 90 switches it on again.
    if (!biddingMode) buyButton->interactable = purse.tradeAmount >= price;
    if (buyFlag) {
        buyFlag = false;
        purse.buy(price);
        // The price paid is kept for Redraw, which lays the band at this height.
        yPosition = price;
        showPurse();
    }
    if (sellFlag) {
        sellFlag = false;
        const bool won = purse.sell(price);
        showPurse();
        playSfx(purse.profit > 0 ? SFXList::STAR : SFXList::CHOOSE);
        if (won) {
            // The run ends here as a win, whatever point this frame would have brought.
            startRoutine(finishInstantTrading(true), "trading run end");
            return;
        }
    }
    // Waits out the motion of the last point: started at 10.0 and lasting 0.5, it holds every
    // frame up to and including 10.5.
    if (now <= lastTime + lastMotionDuration) return;
    ++pointCount;
    // The closing point is still appended below, so the walk is drawn to its end. The count passes
    // this value once in a run.
    if (pointCount == kTradingPoints) startRoutine(finishInstantTrading(false), "trading run end");
    lastTime = now;
    appendPoint(price, last->x);
}

void InstantTradingManager::appendPoint(float last, double lastX) {
    double next = 0;
    if (tutorial()) {
        const std::optional<TutorialPoint> point = tutorialPoint(pointCount);
        // A curve value of 7 is the top of the chart. Where the curve has no point for this count,
        // the price stays level.
        next = point ? point->sevenths / 7 * range.maxGraph : static_cast<double>(last);
        if (point && point->pause != TutorialPoint::Pause::None) pauseForTutorial(point->pause);
    } else {
        next = nextTradingPrice(range, pointCount, last, game_.runtime().random());
    }
    // The chart's motion and update's wait use this one duration, so the next point starts where
    // the drawn line has arrived.
    lastMotionDuration = tradingMotionDuration(last, next, range.maxGraph);
    graph->appendAnimated(kSeries, {lastX + 1, next}, lastMotionDuration);
}

// Stops the walk at a point of the curve where the player should act; the press on Buy or Sell
// starts it again.
void InstantTradingManager::pauseForTutorial(TutorialPoint::Pause pause) {
    graphMode = false;
    const bool buying = pause == TutorialPoint::Pause::Buy;
    if (!buying && pointCount <= kFirstSellLogPoint) logTutorialStep(game_, kTutorialStepSell);
    // A buy keeps the lock, and so does a sell at point 12; a sell at point 18 or later lifts it.
    const bool keepTheLock = buying || pointCount < kLastLockedSell;
    startRoutine(
        [](InstantTradingManager& panel, bool buying, bool keepTheLock) -> Routine {
            co_await Wait::seconds(kTutorialArrowDelay);
            // buy and sell both switch graphMode on, so it is switched off once more before the
            // arrow goes up.
            panel.graphMode = false;
            Button& button = buying ? *panel.buyButton : *panel.sellButton;
            panel.game_.enforceClickToContinue(button.node(), keepTheLock, kArrowHeight);
        }(*this, buying, keepTheLock),
        "trading tutorial arrow");
}

// Reached both from a winning sale and from the last point. The flag is set before the first wait,
// so a second start finds it and leaves.
Routine InstantTradingManager::finishInstantTrading(bool win) {
    if (runEnded_) co_return;
    runEnded_ = true;
    // This must go off along with the buttons: update would otherwise judge Buy by the price and
    // could switch it on again.
    graphMode = false;
    darkTapToClose->node().setActive(true);
    buyButton->interactable = false;
    sellButton->interactable = false;
    winFx->node().setActive(true);
    const TradingOutcome outcome = tradingOutcome(win, purse.profit, purse.profitGoal);
    winFx->play(outcomeAnimation(outcome));
    playSfx(outcome == TradingOutcome::Finished ? SFXList::DEFEAT : SFXList::CHEERS);
    // The result stays for at least this time, even if the tap comes earlier.
    co_await Wait::seconds(kEndAnimationSeconds);
    co_await Wait::until([this] { return close; });
    // With both at zero, the first update of the next run does not wait and brings its second
    // point at once.
    lastMotionDuration = 0;
    lastTime = 0;
    firstPanel->setActive(true);
    tradingIllustration->play("Trading_Idle");
    secondPanel->setActive(false);
    darkTapToClose->node().setActive(false);
    backButton->setActive(true);
    settleRun();
}

// The values are copied before sending, because the next stake may have replaced the purse by the
// time the answer comes. Fractions are cut once here, so the backend, the popup and the analytics
// get the same whole profit.
void InstantTradingManager::settleRun() {
    const auto stake = static_cast<std::int32_t>(purse.bidAmount);
    const auto profit = static_cast<std::int32_t>(purse.profit);
    const auto goal = purse.profitGoal;
    const bool small = minBidAmount->text == std::to_string(stake);
    const bool inTutorial = tutorial();
    std::map<std::string, std::int64_t> spent;
    if (gemsSpent > 0) spent["diamonds"] = gemsSpent;
    if (cashSpent > 0) spent["cash"] = cashSpent;
    std::map<std::string, std::int64_t> earned;
    // With a stake of 100, a profit of 40 is reported as 140 earned; a profit of -100 leaves
    // nothing, and no entry is made.
    if (stake + profit > 0) earned["cash"] = std::int64_t{stake} + profit;
    EventManager::finishProgressionEvent(game_.runtime(), "trading", profit > 0, spent, earned, -1);
    // stakePaid adds to these totals, so they are cleared here or the next run would report this
    // one's cost too.
    gemsSpent = 0;
    cashSpent = 0;
    GameManager& game = game_;
    sendMoneyGameScript(
        game, "instantTrade", Json{{"bidAmount", stake}, {"profit", profit}},
        {.succeeded = [&game, stake, profit, goal, small, inTutorial](const Json& map) {
            // Comes before buttonSetup, which reads the day's count from this record.
            readTradingInfo(game, map);
            if (Instance != nullptr) Instance->buttonSetup();
            openPop(game, "TRADING RESULT", profit, stake, inTutorial);
            if (const Json* reached = findMember(map, "goalAchievedInfo"); reached != nullptr && !reached->is_null())
                game.showGoalValidation();
            // "won" here asks for more than half the goal, not just a gain: with a goal of 150, a
            // profit of 75 is "lost" and 76 is "won", although the popup shows both as a profit.
            EventManager::logCustomEvent(game.runtime(), game.currentPlayer, 
                "trading_result", Json{{"episodes", Utility::episodesText(game.currentPlayer)},
                                       {"trading_type", small ? "min" : "max"},
                                       {"trading_result", static_cast<float>(profit) > goal * 0.5f ? "won" : "lost"},
                                       {"cash_balance", game.currentPlayer.cash + profit + stake},
                                       {"cash_earned", profit}});
            EventManager::currencyAccrualEvent(game.runtime(), "cash", std::int64_t{profit} + stake, "trading",
                                                       CurrencyFlow::Earned);
        }});
}

// Leaves the band alone when no unit is held or the chart is empty; sell and initGraph are what
// hide it.
void InstantTradingManager::Redraw() {
    if (!biddingMode || !graph->lastPoint(kSeries)) return;
    placePriceBand(*graph, *Area, kBandEndX, yPosition, lineThickness);
}

// The hub shows its video through the same ad unit; the flag's value is what tells the two offers
// apart, so it is set before the ad starts.
void InstantTradingManager::watchAdToGainChance() {
    RewardedAdManager& ads = game_.maxManager();
    if (!ads.IsRewardedAdReady(RVAdUnits::MESSAGE_RV)) return;
    // The ad manager brings the reward here while the panel shows.
    game_.addOrUpdateFlag(AD_UNIT, std::string(kTradingChance));
    ads.ShowRewardedAd(RVAdUnits::MESSAGE_RV);
}

void InstantTradingManager::getAdsRewards() {
    GameManager& game = game_;
    sendMoneyGameScript(game, "addOneDailyChanceViaRV", Json{{"type", "trading"}},
                        {.succeeded = [&game](const Json& map) {
                            InstantTradingInfo& info = tradingInfo(game);
                            info.adChance = false;
                            const Json* count = findMember(map, "dailyTradingSessionCount");
                            // A missing or unreadable count keeps the old one, while the video
                            // offer is used up either way.
                            if (auto value = count != nullptr ? readIntLenient(*count) : std::nullopt)
                                info.dailyTradingSessionCount = static_cast<std::int32_t>(*value);
                            if (Instance != nullptr) Instance->buttonSetup();
                        }});
}

// Cannot be pressed during a run: stakePaid hides the button and finishInstantTrading brings it
// back.
void InstantTradingManager::back() {
    playSfx(SFXList::DELETE);
    game_.showPrefab(PrefabType::INVESTMENTS);
}

}  // namespace kav
