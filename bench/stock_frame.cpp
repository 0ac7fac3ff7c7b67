// One frame of the stock market: update and software render at 1080 x 1920 of the list of five stocks while each
// row's chart draws its history in, with the market fetched from the game's own backend. A chart that has drawn
// in is given its history again in reverse, so every frame has all five charts moving.
// Budget: a median frame under 5 ms. Prints it against its budget; exits with 1 over it.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <expected>
#include <string>

#include "bench/BenchGame.h"
#include "bench/BenchSession.h"
#include "core/GameFlags.h"
#include "core/GameManager.h"
#include "moneygames/MoneyGameReply.h"
#include "moneygames/SPManager.h"
#include "moneygames/StockMarketLayout.h"
#include "moneygames/StockSparkline.h"
#include "platform/media/Chart.h"
#include "platform/shell/Driver.h"
#include "platform/ui/Node.h"

namespace {

constexpr double kFrameBudgetMs = 5.0;

// The whole game on a manual clock in a scratch folder, logged in to its embedded backend over loopback and
// drawing into an offscreen picture, with the stock market open.
class StockSession {
public:
    std::expected<void, std::string> open() {
        if (auto started = game_.start(); !started) return started;
        auto* game = &kav::GameManager::Instance;
        if (!driver_.framesUntil([game] { return *game && (*game)->loginCompleted; }))
            return std::unexpected("the game did not log in");
        driver_.advance(2.0);
        kav::GameManager& manager = **game;
        kav::sendMoneyGameScript(manager, "checkStocks", std::nullopt, {.succeeded = [&manager](const kav::Json& map) {
                                     manager.addOrUpdateFlag(kav::STOCKS_DATA, map);
                                     manager.showPrefab(kav::PrefabType::SP500);
                                 }});
        if (!driver_.framesUntil([] { return kav::SPManager::Instance && kav::SPManager::Instance->IsLoaded; }))
            return std::unexpected("the stock market did not open");
        driver_.advance(1.0);
        return {};
    }

    void frame() {
        kav::SPManager& market = *kav::SPManager::Instance;
        const kav::StockRowViews first = kav::stockRow(*market.StockButtonsContainer, 0);
        if (!first.sparkline->node().get<kav::Chart>()->animating()) {
            for (auto& [key, history] : market.stockValues) std::ranges::reverse(history);
            market.setupStockList();
        }
        game_.step();
    }

private:
    kav::BenchGame game_{"stocks"};
    kav::Driver& driver_ = game_.driver();
};

StockSession* session() { return kav::openedSession<StockSession>("stock"); }

void BM_StockFrame(benchmark::State& state) { kav::runFrames(state, session(), "the stock market did not open"); }
BENCHMARK(BM_StockFrame)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
    const std::optional<double> frame = kav::runBenchmarks(argc, argv, "BM_StockFrame");
    if (!frame || !session()) return 1;
    return kav::frameWithinBudget("stock market frame", *frame, kFrameBudgetMs) ? 0 : 1;
}
