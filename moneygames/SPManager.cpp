/*
 * Shows the stock list and the graph popup, and opens and closes the player's bets through the
 * backend. The market data arrives as the STOCKS_DATA flag, which init() consumes; a countdown
 * then asks for fresh data, and stocksFetched() stores it as the flag and runs init() again.
 * trade() and closeTrade() send scripts whose answers update sp500Info in the player's record
 * before the graph and the rows are drawn from it. The answer handlers are static and go through
 * Instance, since an answer can come after the panel has closed.
 */
#include "moneygames/SPManager.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/EventManager.h"
#include "core/GameFlags.h"
#include "core/GameManager.h"
#include "core/SoundManager.h"
#include "core/player/PlayerRecordJson.h"
#include "core/utility/NumberFormat.h"
#include "core/utility/StoryIds.h"
#include "core/utility/TextFormat.h"
#include "core/utility/TimeFormat.h"
#include "moneygames/MoneyGameReply.h"
#include "moneygames/PriceBand.h"
#include "moneygames/StockArithmetic.h"
#include "moneygames/StockMarketLayout.h"
#include "moneygames/StockSparkline.h"
#include "platform/log/Log.h"
#include "platform/media/Chart.h"
#include "platform/shell/Runtime.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Node.h"
#include "platform/ui/Scene.h"
#include "platform/ui/Text.h"

namespace kav {

namespace {

constexpr const char* kSeries = "Stocks";
// Added to the backend's seconds until the next update, so the new request goes out a minute after
// the announced moment.
constexpr int kRefetchMarginSeconds = 60;
constexpr float kSuperCompactPopupScale = 0.92f;

void playSfx(SFXList sound) {
    if (SoundManager::Instance != nullptr) SoundManager::Instance->PlaySfx(sound);
}

}  // namespace

void SPManager::start() {
    for (const StockEntry& entry : kStockEntries)
        map[std::string(entry.key)] = {std::string(entry.displayName), static_cast<std::int32_t>(map.size()),
                                      {std::string(entry.initial), entry.logo}};
    init();
    graph->addRedrawListener([this] { Redraw(); });
    IsLoaded = true;
    if (game_.resolutionType == ScreenResolutionType::SQUARE) {
        // The canvas belongs to the scene, not to this panel, so its setting is kept here for
        // onDestroy() to put back.
        canvasMatch_ = scene().canvas().matchWidthOrHeight;
        scene().canvas().matchWidthOrHeight = 1;
    } else if (game_.resolutionType == ScreenResolutionType::SUPER_COMPACT) {
        stockPopupCard(*graphPop).rect.scale = {kSuperCompactPopupScale, kSuperCompactPopupScale};
    }
    logEvent(game_, "stock_opened", Json::object());
    game_.showInfoBubble("These five stocks are some of the most prominent on the stock market today. Try investing in "
                         "your favorite stock and see how it does on a day-to-day basis.",
                         "stocks", 745, 370);
}

void SPManager::onDestroy() {
    // The condition has to match the one in start(), as canvasMatch_ is filled only for a square
    // screen.
    if (game_.resolutionType == ScreenResolutionType::SQUARE) scene().canvas().matchWidthOrHeight = canvasMatch_;
}

void SPManager::onApplicationPause(bool paused) {
    const auto now = game_.runtime().wallClock().utcNow();
    if (paused) {
        lastTimeMinimize = now;
        return;
    }
    // Takes the time spent in the background off the countdown: with 100 seconds left and 40 away,
    // 60 remain. A longer absence makes the value negative, and timer() then fetches on its next
    // pass.
    timestampToUpdate -= std::chrono::duration_cast<std::chrono::seconds>(now - lastTimeMinimize).count();
}

// Runs at the start and again after each fetch, so it replaces what an earlier round left behind.
void SPManager::init() {
    Json data = Json::object();
    // The flag is copied because it is deleted below. Without it the panel still opens, with empty
    // histories, a stake of 0 and a first fetch after the 60 second margin.
    if (const Json* flag = game_.getFlagData(STOCKS_DATA)) data = *flag;
    else Log::error("the stock market opened without its data");
    game_.deleteFlag(STOCKS_DATA);
    JsonBinder binder(data, "checkStocks");
    // If the data has no readable record, the player's present bets are kept.
    if (auto info = readRecordMember<SP500Info>(binder, "sp500Info")) game_.currentPlayer.sp500Info = *info;
    // Emptied first, so that a stock missing from the new data does not keep its old prices.
    stockValues.clear();
    if (auto values = objectMember(binder, "stockValues")) {
        JsonBinder histories(*values, "stockValues");
        for (const auto& [key, samples] : values->items())
            if (auto list = readRecordListMember<RealTimeStock>(histories, key)) stockValues[key] = *list;
    }
    const Json* amount = findMember(data, "tradableAmount");
    tradableAmount = static_cast<std::int32_t>(amount ? readIntLenient(*amount).value_or(0) : 0);
    const Json* seconds = findMember(data, "secondsToNextUpdate");
    timestampToUpdate = (seconds ? readIntLenient(*seconds).value_or(0) : 0) + kRefetchMarginSeconds;
    const Json* marketClosed = findMember(data, "closed");
    closed = marketClosed && readBoolLenient(*marketClosed).value_or(false);
    // Started after the countdown value and `closed` are set, because timer() reads both on its
    // first pass.
    timer_ = scene().scheduler().start(timer(), "stock data countdown");
    setupStockList();
}

// Returns a reference to avoid copying the samples; the static empty list serves a stock without
// data. The reference must not be kept across init(), which clears stockValues.
const std::vector<RealTimeStock>& SPManager::history(const std::string& stock) const {
    static const std::vector<RealTimeStock> none;
    const auto found = stockValues.find(stock);
    return found == stockValues.end() ? none : found->second;
}

// The pointer leads into the player's record and is null for a stock without an entry. An answer
// can replace that record, so it must not be held while waiting for one.
const Tricker* SPManager::bet(const std::string& stock) const {
    const auto& stocks = game_.currentPlayer.sp500Info.stocks;
    const auto found = stocks.find(stock);
    return found == stocks.end() ? nullptr : &found->second;
}

namespace {

// A bet that has ended may still have an entry, with the status "idle", so finding one does not
// yet mean that a bet is open.
bool isOpen(const Tricker* bet) { return bet != nullptr && bet->status != "idle"; }

}  // namespace

void SPManager::setupStockList() {
    for (const auto& [stock, info] : map) showRow(stock, info);
}

void SPManager::showRow(const std::string& stock, const StockInfo& info) {
    const StockRowViews row = stockRow(*StockButtonsContainer, info.index);
    const auto& samples = history(stock);
    row.marker->setActive(isOpen(bet(stock)));
    row.name->text = info.displayName;
    // The last sample is the current price; a stock without samples shows 0.
    row.price->text = plainPrice(samples.empty() ? 0 : samples.back().price);
    const double change = stockChange(samples);
    row.change->text = stockChangeText(change);
    row.change->color = stockChangeColor(change);
    showLogo(*row.logo, info.smallImage);
    row.sparkline->show(samples, stockChangeColor(change));
}

void SPManager::openGrpah(const std::string& stock) {
    playSfx(SFXList::CHOOSE);
    graphPop->setActive(true);
    showStocksGraph(stock);
}

// Rebuilds the popup from the stored samples and the record. It serves both the first opening and
// the redraw after an answer, so it relies on nothing left from the stock shown before.
void SPManager::showStocksGraph(const std::string& stock) {
    const auto& samples = history(stock);
    const Tricker* open = isOpen(bet(stock)) ? bet(stock) : nullptr;
    graph->clear(kSeries);
    graph->node().setActive(true);
    // Points and view change inside one batch, which is closed once both are complete.
    graph->beginBatch();
    // The reversed extremes make the first value replace both. Samples of 10, 12 and 11 with a bet
    // at 14 give a range of 10 to 14.
    double lowest = std::numeric_limits<double>::max(), highest = std::numeric_limits<double>::lowest();
    for (std::size_t i = 0; i < samples.size(); ++i) {
        graph->append(kSeries, {static_cast<double>(i), samples[i].price});
        lowest = std::min(lowest, samples[i].price);
        highest = std::max(highest, samples[i].price);
    }
    // The bet's price joins the range so that the band drawn at it lies inside the view.
    if (open != nullptr) {
        lowest = std::min(lowest, open->tradeAmount);
        highest = std::max(highest, open->tradeAmount);
    }
    // With neither samples nor an open bet the extremes are still reversed; a range of 0 to 0
    // takes their place.
    if (lowest > highest) lowest = highest = 0;
    graph->setAutomaticVerticalView(false);
    const StockView view = stockView(lowest, highest, rate);
    graph->setVerticalView(view.origin, view.size);
    // Five samples stand at 0 to 4 and need a width of 4. The conversion comes before the
    // subtraction, so an empty list gives -1 instead of a huge unsigned number, and the minimum of
    // 1 keeps the width above zero.
    graph->setHorizontalViewSize(std::max<double>(1, static_cast<double>(samples.size()) - 1));
    graph->endBatch();

    const StockInfo* info = map.find(stock) != map.end() ? &map.find(stock)->second : nullptr;
    // A stock outside the known entries is shown by its key, and the picture is left as it was.
    graphName->text = info ? info->displayName : stock;
    if (info) showLogo(*graphPicture, info->smallImage);
    // Must be set before showBet(), whose estimate uses it. trade() later sends this same price as
    // the reference value.
    lastPrice = samples.empty() ? 0 : samples.back().price;
    const Tricker idle;
    showBet(open ? *open : idle);
    actionPrice->text = actionPriceText(lastPrice);
    currentStocks = stock;
}

// Switches the popup between its two states: without a bet the up and down buttons show, with an
// open one the close button and the band. The two sets are not shown together.
void SPManager::showBet(const Tricker& shown) {
    const StockPopupViews views = stockPopup(*graphPop);
    views.bandLabel->text = plainPrice(shown.tradeAmount);
    if (shown.status.empty() || shown.status == "idle") {
        Area->setActive(false);
        closeButton->node().setActive(false);
        upButton->node().setActive(true);
        downButton->node().setActive(true);
        // Both directions offer the same stake, the tradable amount from the market data.
        tradeUpAmount->text = tradeDownAmount->text = std::to_string(tradableAmount);
        stateImage->setActive(false);
        redraw = false;
        return;
    }
    // The band's colour tells the direction of the bet. A status other than these two still counts
    // as open but leaves the colours and the estimate unchanged.
    if (shown.status == "tradeUp" || shown.status == "tradeDown") {
        const Color color = shown.status == "tradeUp" ? kStockGreen : kStockRed;
        Area->get<Image>()->color = color;
        views.bandLabelGround->color = color;
        const StockEstimate estimate = stockEstimate(shown, lastPrice);
        views.estimateLabel->text = estimate.label;
        views.estimateAmount->text = estimate.amount;
    }
    upButton->node().setActive(false);
    downButton->node().setActive(false);
    Area->setActive(true);
    closeButton->node().setActive(true);
    stateImage->setActive(true);
    redraw = true;
}

// Called by the graph's redraw listener, so the band is placed anew when the graph is drawn.
// Without an open bet, a last point or an entry in the record there is nothing to place.
void SPManager::Redraw() {
    const auto last = graph->lastPoint(kSeries);
    const Tricker* open = bet(currentStocks);
    if (!redraw || !last || open == nullptr) return;
    placePriceBand(*graph, *Area, last->x, open->tradeAmount, lineThickness);
}

void SPManager::trade(bool up) {
    playSfx(SFXList::CHOOSE);
    // The game manager runs it: a player who leaves while the gate's popup is open and then buys still gets the
    // bet the gems paid for.
    game_.startRoutine(actionCoroutine(game_, currentStocks, up, tradableAmount, lastPrice), "stock bet");
}

// Stock, stake and price are held by value, so they stay as they were at the press even if the
// panel closes or fresh data arrives while the gate waits.
Routine SPManager::actionCoroutine(GameManager& game, std::string stock, bool up, std::int32_t stake,
                                   double refValue) {
    const Json arguments = {{"stocks", stock}, {"bidType", up ? "Up" : "Down"}, {"refValue", refValue}};
    // The stake is taken through the gate and is not among the script's arguments. Without a
    // payment the script is not called.
    const std::optional<GatePayment> paid = co_await GatePayment::pay(game, stake);
    if (!paid) co_return;
    sendMoneyGameScript(game, "openStocksTrade", arguments,
                        {.succeeded = [&game, stock, up, stake, payment = *paid](const Json& map) {
                             tradeOpened(game, map, stock, up, stake, payment);
                         },
                         .payment = *paid});
}

void SPManager::tradeOpened(GameManager& game, const Json& map, const std::string& stock, bool up,
                            std::int32_t stake, const GatePayment& paid) {
    // Comes first because the redraw below finds the new bet in the record.
    readPlayerRecord(game, map);
    if (const Json* goal = findMember(map, "goalAchievedInfo"); goal && !goal->is_null()) game.showGoalValidation();
    if (Instance != nullptr) {
        // Redraws the stock now selected, which may differ from the one the answer is about if the
        // player has moved on.
        Instance->showStocksGraph(Instance->currentStocks);
        Instance->setupStockList();
    }
    logEvent(game, "stock_bet",
             {{"stock_name", stock}, {"bet_type", up ? "up" : "down"}, {"cash_balance", game.currentPlayer.cash},
              {"cash_spent", stake}});
    paid.report(game, "stock", "stock");
}

void SPManager::closeTrade() {
    playSfx(SFXList::CHOOSE);
    // The popup closes at once, without waiting for the answer; the result appears later in its
    // own message.
    closeGraph();
    // The handler captures the game manager and not the panel, which may be gone when the answer
    // comes.
    GameManager& game = game_;
    const std::string stock = currentStocks;
    const Tricker* open = bet(stock);
    // The stake is read now, as the answer replaces the record that holds the bet. It is 0 when
    // there is no entry.
    const std::int64_t stake = open ? open->bidAmount : 0;
    sendMoneyGameScript(game, "closeStocksTrade", Json{{"stocks", stock}},
                        {.succeeded = [&game, stock, stake](const Json& map) { tradeClosed(game, map, stock, stake); }});
}

namespace {

// "cashReward" as a number, whether it came as one or as its text; nullopt when absent or unreadable.
std::optional<double> cashRewardOf(const Json& map) {
    const Json* reward = findMember(map, "cashReward");
    return reward ? readNumber(*reward) : std::nullopt;
}

// Cuts the fraction off towards zero: 12.9 becomes "12" and -12.9 becomes "-12".
std::string wholeNumberText(double amount) { return std::to_string(static_cast<std::int64_t>(std::trunc(amount))); }

}  // namespace

// Tells three answers apart: earned with a reward, a reward without `earned`, and no readable
// reward. An `earn` that is true but has no readable reward falls into the last case.
void SPManager::tradeClosed(GameManager& game, const Json& map, const std::string& stock, std::int64_t stake) {
    readPlayerRecord(game, map);
    const Json* earnMember = findMember(map, "earn");
    const bool earned = earnMember && readBoolLenient(*earnMember).value_or(false);
    const std::optional<double> reward = cashRewardOf(map);
    const std::int64_t cash = game.currentPlayer.cash;
    if (earned && reward) {
        const auto amount = static_cast<std::int64_t>(std::trunc(*reward));
        openPop(game, "Trade", "Congratulations, you've made a profit!", wholeNumberText(*reward), true, 0);
        if (const Json* goal = findMember(map, "goalAchievedInfo"); goal && !goal->is_null())
            game.showGoalValidation();
        // The event names the stock by the part of its key before the first '_', in lower case:
        // "ABC_D" becomes "abc". A key without '_' stays whole, because substr() then runs to the
        // end.
        logEvent(game, "stock_collect",
                 {{"stock_name", Utility::toLowerAscii(stock.substr(0, stock.find('_')))},
                  {"cash_earned", amount},
                  {"cash_balance", cash + amount}});
        EventManager::currencyAccrualEvent(game.runtime(), "cash", amount, "stock", CurrencyFlow::Earned);
    } else if (reward) {
        const auto amount = static_cast<std::int64_t>(std::trunc(*reward));
        openPop(game, "Trade",
                findMember(map, "refund") ? "You've just got your money back!"
                                          : "Too bad, you've lost your initial investment.",
                wholeNumberText(*reward), false, 0);
        logEvent(game, "stock_collect",
                 {{"stock_name", stock}, {"cash_earned", stake - amount}, {"cash_balance", cash + amount}});
    } else {
        openPop(game, "Trade", "Too bad, you've lost your initial investment.", "0", false, stake);
        logEvent(game, "stock_collect", {{"stock_name", stock}, {"cash_earned", 0}, {"cash_balance", cash + stake}});
    }
    if (Instance != nullptr) {
        Instance->showStocksGraph(Instance->currentStocks);
        Instance->setupStockList();
    }
}

void SPManager::closeGraph() {
    playSfx(SFXList::DELETE);
    graphPop->setActive(false);
}

void SPManager::back() {
    playSfx(SFXList::DELETE);
    game_.showPrefab(PrefabType::INVESTMENTS);
}

// Builds the result message with at most one reward row. A positive bidAmount gives a refund row
// and takes precedence over `income`; an income of "0" without it gives no row at all.
void SPManager::openPop(GameManager& game, const std::string& title, const std::string& message,
                        const std::string& income, bool win, std::int64_t bidAmount) {
    MessageInfo info;
    info.category = MessageCategory::NORMAL;
    info.type = win ? MessageType::TRADING_WIN : MessageType::TRADING_LOSS;
    info.title = title;
    info.message = Utility::toUpperAscii(message);
    constexpr std::int64_t kShownDigits = 9999;
    if (bidAmount > 0) {
        info.rewards.push_back({"REFUND", ResourceType::CASH, {Utility::reduceNumber(bidAmount, kShownDigits), bidAmount, false}});
    } else if (income != "0") {
        // The income arrives as text and is turned back into a number for the row; text that
        // cannot be read counts as 0.
        const auto amount = static_cast<std::int64_t>(readNumber(Json(income)).value_or(0));
        info.rewards.push_back({"NEW INCOME", ResourceType::CASH, {Utility::reduceNumber(amount, kShownDigits), amount, true}});
    }
    game.showMessage(std::move(info));
}

Routine SPManager::timer() {
    while (true) {
        // The old value is tested and the stored one lowered. Starting from 3, the passes show 2,
        // 1 and 0 seconds, and the fourth sends the request.
        const std::int64_t t = timestampToUpdate--;
        if (t <= 0) {
            GameManager& game = game_;
            sendMoneyGameScript(game, "checkStocks", std::nullopt,
                                {.succeeded = [&game](const Json& map) { stocksFetched(game, map); }});
            // The routine ends with the request; init() starts a new one when the answer has been
            // taken in, so two countdowns do not run side by side.
            co_return;
        }
        // A closed market changes only the text: the countdown goes on behind it and still leads
        // to the next fetch.
        timerText->text = closed ? "STOCK MARKET IS CURRENTLY CLOSED."
                                 : "DATA WILL GET UPDATED IN " + Utility::getTimeForEvents((t - 1) * 1000);
        co_await Wait::seconds(1.0);
    }
}

void SPManager::stocksFetched(GameManager& game, const Json& map) {
    // An answer for a stock market the player has left has nothing to show.
    if (Instance == nullptr) return;
    // Storing the answer as the flag lets init() read it in the same way as the data the panel
    // opened with.
    game.addOrUpdateFlag(STOCKS_DATA, map);
    Instance->init();
    // An open popup is filled again for its stock, since its graph and price still come from the
    // old samples. This also plays the sound of opening it.
    if (Instance->graphPop->activeSelf()) Instance->openGrpah(Instance->currentStocks);
}

// Takes over the bets alone; an answer without a readable sp500Info leaves the record as it is.
void SPManager::readPlayerRecord(GameManager& game, const Json& map) {
    JsonBinder binder(map, "stock market");
    if (auto info = readRecordMember<SP500Info>(binder, "sp500Info")) game.currentPlayer.sp500Info = *info;
}

// The parameters are taken by value so that the player's episodes can be added without touching
// the caller's object.
void SPManager::logEvent(GameManager& game, const char* name, Json parameters) {
    parameters["episodes"] = Utility::episodesText(game.currentPlayer);
    EventManager::logCustomEvent(game.runtime(), game.currentPlayer, name, parameters);
}

}  // namespace kav
