// One frame of the story panel: update and software render at 1080 x 1920 while the guide stands over the
// street and her line is being typed, in the onboarding chapter fetched from the game's own backend. Then the
// process's peak resident memory once the chapter has played several lines.
// Budgets: a median frame under 5 ms, a peak under 200 MB. Prints both against their budgets; exits with 1 over
// either.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <expected>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "bench/BenchGame.h"
#include "bench/BenchSession.h"
#include "core/GameManager.h"
#include "platform/shell/Driver.h"
#include "platform/ui/Text.h"
#include "story/StoryLineComponent.h"
#include "story/StorySerializedManager.h"

namespace {

constexpr double kFrameBudgetMs = 5.0;
constexpr double kMemoryBudgetMb = 200.0;
constexpr int kLinesPlayed = 6;
constexpr const char* kPanel = "Game/MainPanel/StoriesPanel";
constexpr const char* kNextLine = "Game/MainPanel/StoriesPanel/Center/NextLineButton";

// The whole game on a manual clock in a scratch folder, logged in to its embedded backend over loopback and
// drawing into an offscreen picture, as a first start that opens the onboarding chapter.
class StorySession {
public:
    // Plays from start-up to the guide's first line, standing on the stage and starting to type.
    std::expected<void, std::string> open() {
        // A new player's first start opens the onboarding chapter by itself.
        if (auto started = game_.start(); !started) return started;
        if (!driver_.framesUntil([this] { return story() && story()->buildDone; }))
            return std::unexpected("the story panel was not built");
        driver_.advance(1.5);
        if (driver_.tap(kNextLine) != kav::TapResult::Tapped) return std::unexpected("the next-line tap missed");
        driver_.advance(0.6);
        line_ = story()->currentPanel->lineText;
        if (!line_ || line_->text.empty()) return std::unexpected("no line is being typed");
        driver_.advance(1.0);
        typedLine_ = line_->text;
        return {};
    }

    // One frame of game time, then the picture of it. A line typed out is typed again, so every frame has one
    // still typing.
    void frame() {
        if (line_->text == typedLine_) story()->currentPanel->setAnimatedText(*line_, typedLine_);
        step();
    }

    // Taps through `count` lines, each given time to stage and type out, drawing every frame.
    void playLines(int count) {
        for (int i = 0; i < count; ++i) {
            driver_.tap(kNextLine);
            for (int f = 0; f < 90; ++f) step();
        }
    }

private:
    void step() { game_.step(); }

    kav::StorySerializedManager* story() const {
        kav::Node* panel = driver_.find(kPanel);
        return panel ? panel->get<kav::StorySerializedManager>() : nullptr;
    }

    kav::BenchGame game_{"story"};
    kav::Driver& driver_ = game_.driver();
    kav::Text* line_ = nullptr;
    std::string typedLine_;
};

// Opened on the first use and kept for every repetition and the memory reading after them.
StorySession* session() { return kav::openedSession<StorySession>("story"); }

// The process's peak resident set ("VmHWM") in MB.
std::optional<double> peakMemoryMb() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmHWM:")) return std::stod(line.substr(6)) / 1024.0;
    return std::nullopt;
}

void BM_StoryFrame(benchmark::State& state) { kav::runFrames(state, session(), "the story did not open"); }
BENCHMARK(BM_StoryFrame)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

const char* verdict(bool pass) { return pass ? "PASS" : "FAIL"; }

}  // namespace

int main(int argc, char** argv) {
    const std::optional<double> frame = kav::runBenchmarks(argc, argv, "BM_StoryFrame");
    if (!frame || !session()) return 1;
    session()->playLines(kLinesPlayed);
    const std::optional<double> peak = peakMemoryMb();
    if (!peak) return 1;
    const bool frameFits = *frame < kFrameBudgetMs;
    const bool memoryFits = *peak < kMemoryBudgetMb;
    std::printf("story frame: median %.2f ms (budget %.0f ms) %s\n", *frame, kFrameBudgetMs, verdict(frameFits));
    std::printf("peak memory: %.0f MB after %d lines (budget %.0f MB) %s\n", *peak, kLinesPlayed, kMemoryBudgetMb,
                verdict(memoryFits));
    return frameFits && memoryFits ? 0 : 1;
}
