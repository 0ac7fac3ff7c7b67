// One frame of a busy panel: update and software render of about 300 nodes with text at 1080 x 1920.
// Budget: a median under 8 ms.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "platform/shell/Runtime.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace {

// Each row adds three nodes (the row, its label and its action), so with the panel itself the
// scene gains 1 + 100 * 3 = 301 nodes under the root.
void buildBusyPanel(kav::Node& root) {
    kav::Node& panel = root.addChild("Panel");
    panel.rect = kav::RectLayout::fill();
    panel.add<kav::Image>(kav::Color::rgb(0x203040));
    for (int row = 0; row < 100; ++row) {
        kav::Node& line = panel.addChild("Row" + std::to_string(row));
        // Rows are 24 high but step by 25, which leaves one unit between neighbours: row 0 is
        // offset by 12, row 1 by 37 and row 99 by 2487.
        line.rect = kav::RectLayout::at({0.5f, 0.0f}, {1400, 24}, {0, 12.0f + 25.0f * row});
        line.add<kav::Image>("row_background");
        kav::Node& label = line.addChild("Label");
        label.rect = kav::RectLayout::fill(10, 0, 300, 0);
        label.add<kav::Text>("Line " + std::to_string(row) + " of the story so far", 20.0f);
        kav::Node& action = line.addChild("Action");
        action.rect = kav::RectLayout::at({1.0f, 0.5f}, {260, 22}, {-140, 0});
        action.add<kav::Image>(kav::Color::rgb(0x4A8F4A));
        action.add<kav::Button>();
    }
}

void BM_UpdateAndRenderBusyPanel(benchmark::State& state) {
    const auto dataDirectory = std::filesystem::temp_directory_path() / "kav-bench-render";
    auto display = kav::openOffscreen(1080, 1920);
    if (!display) {
        state.SkipWithError(display.error().c_str());
        return;
    }
    kav::Runtime runtime(std::make_unique<kav::SteadyClock>(), std::make_unique<kav::SystemWallClock>(), dataDirectory);
    // The display has to be attached before the loop, which presents through runtime.display().
    // The panel is also built ahead of the loop, so the timing covers updating and drawing and not
    // the creation of nodes.
    runtime.attachDisplay(std::move(*display));
    buildBusyPanel(runtime.scene().root());
    for (auto _ : state) {
        runtime.frame();
        runtime.display()->present(runtime.scene());
    }
    std::filesystem::remove_all(dataDirectory);
}
BENCHMARK(BM_UpdateAndRenderBusyPanel)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
