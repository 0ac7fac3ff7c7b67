#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include "bench/MedianReporter.h"

namespace kav {

// The session a benchmark's frames run in, opened on its first use and kept for every repetition; null, with why
// on stderr, when it could not open. `Session` has `std::expected<void, std::string> open()`.
template <class Session>
Session* openedSession(const char* name) {
    static const std::unique_ptr<Session> opened = [name]() -> std::unique_ptr<Session> {
        auto made = std::make_unique<Session>();
        if (auto ready = made->open(); !ready) {
            std::fprintf(stderr, "%s session: %s\n", name, ready.error().c_str());
            return nullptr;
        }
        return made;
    }();
    return opened.get();
}

// A benchmark's loop: one session frame an iteration, or the error when the session did not open.
template <class Session>
void runFrames(benchmark::State& state, Session* session, const char* notOpened) {
    if (!session) {
        state.SkipWithError(notOpened);
        return;
    }
    for (auto _ : state) session->frame();
}

// Runs the registered benchmarks; the median real time per iteration of `name`, nullopt when it did not run.
inline std::optional<double> runBenchmarks(int& argc, char** argv, const std::string& name) {
    benchmark::Initialize(&argc, argv);
    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    const auto time = reporter.times_.find(name);
    if (time == reporter.times_.end()) return std::nullopt;
    return time->second;
}

// Prints a frame's median against its budget, as "<label>: median ... PASS"; true when it fits.
inline bool frameWithinBudget(const char* label, double medianMs, double budgetMs) {
    const bool fits = medianMs < budgetMs;
    std::printf("%s: median %.2f ms (budget %.0f ms) %s\n", label, medianMs, budgetMs, fits ? "PASS" : "FAIL");
    return fits;
}

}  // namespace kav
