#include "platform/shell/Launcher.h"

#include <atomic>
#include <csignal>
#include <fstream>
#include <random>

#include "platform/data/Files.h"
#include "platform/log/Log.h"
#include "platform/media/sdl/SdlAudio.h"
#include "platform/render/ErrorBox.h"
#include "platform/shell/Driver.h"
#include "platform/shell/Runtime.h"
#include "platform/shell/ScriptRunner.h"

namespace kav {

namespace {

constexpr int kWindowWidth = 540;
constexpr int kWindowHeight = 960;
// Frames a screenshot waits, so that every behaviour has started and drawn its first state.
constexpr int kFramesBeforeScreenshot = 2;

std::atomic<bool> stopRequested{false};

// A script plays in the window unless asked to run headless; a screenshot alone is drawn headless.
bool runsInWindow(const LaunchOptions& options) {
    return !options.headless && (options.script || !options.screenshot);
}

void requestStop(int) { stopRequested = true; }

// Plays the script, then takes the screenshot, each if asked for.
int runSteps(const LaunchOptions& options, Driver& driver, std::ostream& out, std::ostream& err) {
    driver.frames(1);
    if (options.script) {
        std::ifstream script(*options.script);
        if (!script) {
            err << "cannot read script " << options.script->string() << "\n";
            return 1;
        }
        if (const int status = runScript(driver, script, err); status != 0) return status;
    }
    if (options.screenshot) {
        driver.frames(kFramesBeforeScreenshot);
        if (auto saved = driver.screenshot(*options.screenshot); !saved) {
            err << "screenshot failed: " << saved.error() << "\n";
            return 1;
        }
        out << "wrote " << options.screenshot->string() << "\n";
    }
    return 0;
}

int runHeadless(Runtime& runtime, std::ostream& out) {
    std::signal(SIGINT, requestStop);
    std::signal(SIGTERM, requestStop);
    out << "running headless; stop with Ctrl+C\n";
    runtime.frameLoop().run([&] {
        runtime.frame();
        return !stopRequested.load() && !runtime.quitRequested();
    });
    return 0;
}

// One frame in the window: input, the game's frame, and the picture when it changed. False once the window was
// closed.
bool windowFrame(Runtime& runtime) {
    if (!runtime.display()->pollInput(runtime.scene())) return false;
    runtime.frame();
    runtime.display()->present(runtime.scene());
    return true;
}

int runWindow(const LaunchOptions& options, Runtime& runtime, std::ostream& out, std::ostream& err) {
    auto window = openWindow("kav", kWindowWidth, kWindowHeight);
    if (!window) {
        err << "No window could be opened (" << window.error() << ").\n"
            << "Where there is no display, run headless instead:\n"
            << "  kav --headless --screenshot out.png   draw the first screen into a picture\n"
            << "  kav --headless --script steps.txt     play a list of steps (see --help)\n"
            << "  kav --headless                        run without a window until stopped\n";
        return 2;
    }
    runtime.attachDisplay(std::move(*window));
    if (options.script) {
        // The steps play as a person would play them: on real time, one frame when it is due.
        Driver driver(runtime, [&runtime](double) {
            runtime.frameLoop().awaitNextFrame();
            if (!windowFrame(runtime)) runtime.quit();
        });
        return runSteps(options, driver, out, err);
    }
    runtime.frameLoop().run([&] { return windowFrame(runtime) && !runtime.quitRequested(); });
    return 0;
}

int run(const LaunchOptions& options, Runtime& runtime, ManualClock* manualClock, std::ostream& out,
        std::ostream& err) {
    if (manualClock != nullptr) {
        Driver driver(runtime, *manualClock);
        return runSteps(options, driver, out, err);
    }
    if (options.headless) return runHeadless(runtime, out);
    return runWindow(options, runtime, out, err);
}

}  // namespace

int startupFailure(const LaunchOptions& options, const std::string& reason, std::ostream& err) {
    Log::error(reason);
    err << reason << "\n";
    if (runsInWindow(options)) showErrorBox("kav cannot start", reason);
    return 1;
}

int launch(const LaunchOptions& options, const GameInstaller& install, std::ostream& out, std::ostream& err) {
    if (options.help) {
        out << usageText("kav");
        return 0;
    }
    const std::filesystem::path dataDirectory = options.dataDirectory.value_or(defaultDataDirectory());
    if (auto unusable = unusableFolder(dataDirectory))
        return startupFailure(options, "The game's data folder cannot be used: " + *unusable + ".", err);
    const bool windowed = runsInWindow(options);
    const bool manual = !windowed && (options.script || options.screenshot);
    auto manualClock = manual ? std::make_unique<ManualClock>() : nullptr;
    ManualClock* clock = manualClock.get();
    std::unique_ptr<Clock> gameClock =
        manual ? std::unique_ptr<Clock>(std::move(manualClock)) : std::make_unique<SteadyClock>();
    Runtime runtime(std::move(gameClock), std::make_unique<SystemWallClock>(), dataDirectory);
    const std::uint32_t seed = options.seed.value_or(std::random_device{}());
    runtime.random().seed(seed);
    Log::info("random seed " + std::to_string(seed) + " (--seed " + std::to_string(seed) + " plays the same way)");
    // Before the game loads its clips: they belong to the device that loaded them.
    if (windowed) runtime.setAudio(openAudio());
    if (options.openNotification) runtime.notifications().setOpenedWith(*options.openNotification);
    // Notifications due while the game runs on real time show on the desktop; a replayed run shows none.
    if (!manual) runtime.notifications().setDesktopNotifier(openDesktopNotifier());
    // Without a window there is no desktop to show a page on: what would open is only noted.
    if (!windowed) runtime.openWebPage = [](const std::string& url) { Log::info("would open the page " + url); };
    install(runtime);
    runtime.scene().build();
    const int status = run(options, runtime, clock, out, err);
    runtime.quitApplication();
    return status;
}

}  // namespace kav
