#pragma once

#include <array>
#include <cstdint>

#include "core/HomePanel.h"
#include "moneygames/TradingWalk.h"
#include "platform/ui/SingleInstance.h"

namespace kav {

class Animator;
class Button;
class Chart;
class GameManager;
class Node;
class Text;
struct GatePayment;

// The instant trading panel. Its first page offers the two stakes of the player's level and counts the day's
// three runs (one more for a watched video); a paid stake opens the second page, where one run walks its price on
// the chart while the player buys one unit and sells it toward the goal of 1.5 x the stake. The run ends at the
// goal or at the 22nd point, shows its tier and, after a tap, goes to the backend, which settles it once.
class InstantTradingManager : public HomePanel, public SingleInstance<InstantTradingManager> {
public:
    static constexpr std::int32_t kDailyChances = 3;

    explicit InstantTradingManager(GameManager& game) : SingleInstance(this, "instant trading panels"), game_(game) {}

    void start() override;
    // The run's step: buys and sells asked for, then the next point when the last one is drawn.
    void update() override;

    // The first page.
    void init();
    void buttonSetup();
    void setupDailyChances();
    void showDailyTimer() override;
    // The stake buttons: the small stake, or twice it.
    void bid(bool max);
    void watchAdToGainChance();
    void getAdsRewards() override;
    void back();

    // The run.
    void initGraph();
    void startPlay();
    void buy();
    void sell();
    void tapToClose();
    // The chart's redraw listener: lays the buy-price band over the chart while a unit is held.
    void Redraw();

    TradingPurse purse;  // tradeAmount, bidAmount, profitGoal, profit, lastBuyAmount
    TradingChart range;  // maxGraph, minGraph
    float yPosition = 0;
    bool buyFlag = false;
    bool sellFlag = false;
    bool graphMode = false;
    bool biddingMode = false;
    bool close = false;
    double lastTime = 0;
    float lastMotionDuration = 0;
    std::int32_t pointCount = 0;
    float lineThickness = 6;  // canvas units
    std::int64_t gemsSpent = 0;
    std::int64_t cashSpent = 0;

    Chart* graph = nullptr;
    Node* Area = nullptr;
    Animator* winFx = nullptr;
    Button* darkTapToClose = nullptr;
    Button* tapToStart = nullptr;
    Animator* tradingIllustration = nullptr;
    Button* buyButton = nullptr;
    Button* sellButton = nullptr;
    Text* bidAmountText = nullptr;
    Text* lastProfitText = nullptr;
    Node* firstPanel = nullptr;
    Node* secondPanel = nullptr;
    Node* backButton = nullptr;
    Button* minBidButton = nullptr;
    Button* maxBidButton = nullptr;
    Text* minBidAmount = nullptr;
    Text* maxBidAmount = nullptr;
    Text* dailyChancesText = nullptr;
    Node* chanceIconRow = nullptr;
    std::array<Node*, kDailyChances> chanceIcons{};
    Node* noChanceView = nullptr;
    Text* timerBar = nullptr;
    Node* adChanceButton = nullptr;

private:
    Routine actionCoroutine(std::int32_t cost, bool max);
    Routine finishInstantTrading(bool win);
    // The stake's answer: the second page with its start overlay.
    void stakePaid(const GatePayment& paid);
    void showPurse();
    // The next point of the walk, or of the tutorial's curve.
    void appendPoint(float last, double lastX);
    void pauseForTutorial(TutorialPoint::Pause pause);
    // Sends the ended run to the backend; its answer may come after the panel was left.
    void settleRun();
    bool tutorial() const;

    GameManager& game_;
    bool runEnded_ = false;  // the run's end has begun: it ends, and is settled, once
};

}  // namespace kav
