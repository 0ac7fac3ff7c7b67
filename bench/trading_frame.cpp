// One frame of an instant-trading run: update and software render at 1080 x 1920 of the run's chart while its price
// walks, point after point, with the stake paid to the game's own backend. The run starts again before its last point,
// so every frame has the walk moving.
// Budget: a median frame under 5 ms. Prints it against its budget; exits with 1 over it.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <expected>
#include <string>

#include "bench/BenchGame.h"
#include "bench/BenchSession.h"
#include "core/GameManager.h"
#include "core/utility/PreferenceKeys.h"
#include "moneygames/InstantTradingManager.h"
#include "platform/data/Preferences.h"
#include "platform/shell/Driver.h"

namespace {

constexpr double kFrameBudgetMs = 5.0;
constexpr const char* kPanel = "Game/MainPanel/InstantTradingPanel/";

class TradingSession {
public:
    std::expected<void, std::string> open() {
        if (auto started = game_.start(); !started) return started;
        auto* game = &kav::GameManager::Instance;
        if (!driver_.framesUntil([game] { return *game && (*game)->loginCompleted; }))
            return std::unexpected("the game did not log in");
        driver_.advance(2.0);
        // A player past the tutorial: the run walks at random.
        driver_.runtime().preferences().deleteKey(kav::Utility::TUTORIAL_ON_GOING);
        (*game)->showPrefab(kav::PrefabType::INSTANT_TRADING);
        if (!driver_.framesUntil(
                [] { return kav::InstantTradingManager::Instance && kav::InstantTradingManager::Instance->IsLoaded; }))
            return std::unexpected("the trading panel did not open");
        // A new player's first visit shows the panel's help bubble.
        const char* bubble = "Game/InfoBubble/InfoPanel/Frame";
        if (driver_.visible(bubble)) driver_.tapWhenReady(bubble);
        const std::string panel = kPanel;
        if (!driver_.tapWhenReady(panel + "FirstPanel/MinBid") ||
            !driver_.tapWhenReady(panel + "SecondPanel/TapToStart"))
            return std::unexpected("the trading run did not start");
        return {};
    }

    void frame() {
        // Before the run's last point the chart starts again from a first point, and the walk goes on.
        kav::InstantTradingManager& trading = *kav::InstantTradingManager::Instance;
        if (trading.pointCount >= kav::kTradingPoints - 1) trading.initGraph();
        game_.step();
    }

private:
    kav::BenchGame game_{"trading"};
    kav::Driver& driver_ = game_.driver();
};

TradingSession* session() { return kav::openedSession<TradingSession>("trading"); }

void BM_TradingFrame(benchmark::State& state) { kav::runFrames(state, session(), "the trading run did not start"); }
BENCHMARK(BM_TradingFrame)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
    const std::optional<double> frame = kav::runBenchmarks(argc, argv, "BM_TradingFrame");
    if (!frame || !session()) return 1;
    return kav::frameWithinBudget("trading frame", *frame, kFrameBudgetMs) ? 0 : 1;
}
