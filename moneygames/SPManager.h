#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/KAVMonoBehaviour.h"
#include "core/player/MiniGameRecords.h"
#include "moneygames/GatePayment.h"
#include "moneygames/StockInfo.h"
#include "platform/data/Json.h"
#include "platform/data/OrderedMap.h"
#include "platform/sched/TaskHandle.h"
#include "platform/ui/SingleInstance.h"

namespace kav {

class Button;
class Chart;
class GameManager;
class Node;
class Text;

// The stock market: five stocks with their last price and change over the history the backend sends, each with
// its chart. A stock's chart popup takes a bet up or down at the fixed stake, or shows the open bet's reference
// price as a band with an estimate, and closes it. The backend decides prices, stakes and outcomes; the panel
// counts down to the next data and fetches it again.
class SPManager : public KAVMonoBehaviour, public SingleInstance<SPManager> {
public:
    static constexpr std::size_t kStocks = 5;

    explicit SPManager(GameManager& game) : SingleInstance(this, "stock markets"), game_(game) {}

    void start() override;
    void onDestroy() override;
    void onApplicationPause(bool paused) override;

    // Reads the data the opener left in "stocksData" (and deletes it), restarts the countdown, fills the rows.
    void init();
    void setupStockList();
    // A stock row's handler: the popup for that stock.
    void openGrpah(const std::string& stock);
    void showStocksGraph(const std::string& stock);
    // The chart's redraw listener: lays the reference band over the chart while a bet is open.
    void Redraw();
    // The up and down buttons.
    void trade(bool up);
    // The gate for the stake, then "openStocksTrade" with the stock, the bet's direction and the last price shown.
    static Routine actionCoroutine(GameManager& game, std::string stock, bool up, std::int32_t stake,
                                   double refValue);
    void closeTrade();
    void closeGraph();
    void back();
    // Queues the result popup of a closed bet.
    static void openPop(GameManager& game, const std::string& title, const std::string& message,
                        const std::string& income, bool win, std::int64_t bidAmount);
    Routine timer();

    OrderedMap<std::string, StockInfo> map;
    std::map<std::string, std::vector<RealTimeStock>> stockValues;
    std::int32_t tradableAmount = 0;
    std::int64_t timestampToUpdate = 0;
    bool closed = false;
    double lastPrice = 0;
    std::string currentStocks;
    bool redraw = false;
    double rate = 0.15;
    float lineThickness = 4;  // canvas units: the band's height on screen
    std::chrono::system_clock::time_point lastTimeMinimize;

    Node* StockButtonsContainer = nullptr;
    std::array<Button*, kStocks> stockButtons{};
    Node* graphPop = nullptr;
    Chart* graph = nullptr;
    Text* graphName = nullptr;
    Node* graphPicture = nullptr;
    Node* Area = nullptr;
    Button* upButton = nullptr;
    Button* downButton = nullptr;
    Text* tradeUpAmount = nullptr;
    Text* tradeDownAmount = nullptr;
    Button* closeButton = nullptr;
    Node* stateImage = nullptr;
    Text* actionPrice = nullptr;
    Text* timerText = nullptr;

private:
    const std::vector<RealTimeStock>& history(const std::string& stock) const;
    const Tricker* bet(const std::string& stock) const;
    void showRow(const std::string& stock, const StockInfo& info);
    void showBet(const Tricker& bet);
    // The replies may come after the panel was left: they update the record and queue popups, and touch the
    // panel only through Instance, while there is one.
    static void tradeOpened(GameManager& game, const Json& map, const std::string& stock, bool up,
                            std::int32_t stake, const GatePayment& paid);
    static void tradeClosed(GameManager& game, const Json& map, const std::string& stock, std::int64_t stake);
    static void stocksFetched(GameManager& game, const Json& map);
    static void readPlayerRecord(GameManager& game, const Json& map);
    static void logEvent(GameManager& game, const char* name, Json parameters);

    GameManager& game_;
    TaskHandle timer_;
    float canvasMatch_ = 0;
};

}  // namespace kav
