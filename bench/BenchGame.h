#pragma once

#include <unistd.h>

#include <expected>
#include <filesystem>
#include <memory>
#include <string>

#include "app/embedded/EmbeddedBackend.h"
#include "app/game/Game.h"
#include "platform/data/Files.h"
#include "platform/render/Display.h"
#include "platform/sched/Clock.h"
#include "platform/sched/WallClock.h"
#include "platform/shell/Driver.h"
#include "platform/shell/Runtime.h"

namespace kav {

// A fresh data folder for one benchmark process, removed with everything in it at the end.
struct ScratchFolder {
    explicit ScratchFolder(const std::string& name)
        : path(std::filesystem::temp_directory_path() / ("kav-bench-" + name + "-" + std::to_string(::getpid()))) {
        removeTree(path);
        makeFolders(path);
    }
    ~ScratchFolder() { removeTree(path); }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    std::filesystem::path path;
};

// The whole game on a manual clock in a scratch folder, logged in to its embedded backend over loopback and
// drawing into an offscreen picture of 1080 x 1920, as a new player's first start.
class BenchGame {
public:
    explicit BenchGame(const std::string& name)
        : folder_(name),
          clock_(new ManualClock),
          runtime_(std::unique_ptr<Clock>(clock_), std::make_unique<ManualWallClock>(), folder_.path),
          driver_(runtime_, *clock_) {}

    // Starts the backend and the game and runs its first frame.
    std::expected<void, std::string> start() {
        auto display = openOffscreen(1080, 1920);
        if (!display) return std::unexpected(display.error());
        runtime_.attachDisplay(std::move(*display));
        auto started = EmbeddedBackend::start(folder_.path / "backend");
        if (!started) return std::unexpected(started.error());
        backend_ = std::move(*started);
        backend_->connectSignIns(runtime_);
        installGame(runtime_, backend_->onlineSettings());
        runtime_.scene().build();
        driver_.frames(1);
        return {};
    }

    // One frame of game time, then the picture of it.
    void step() {
        clock_->advance(Driver::frameSeconds);
        runtime_.frame();
        runtime_.display()->present(runtime_.scene());
    }

    Driver& driver() { return driver_; }

private:
    // Declared first so the folder goes last, and the backend after the runtime, whose connections must close
    // before the server stops.
    ScratchFolder folder_;
    std::unique_ptr<EmbeddedBackend> backend_;
    ManualClock* clock_;
    Runtime runtime_;
    Driver driver_;
};

}  // namespace kav
