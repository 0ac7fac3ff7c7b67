/*
 * Starts the game, the built-in story or the story test tool, as the options ask. The built-in
 * story is launched before a backend is chosen and needs none. Otherwise the backend is either the
 * one named in the options or one started in this process, and both ways end in a single
 * OnlineSettings, which the rest reads. The embedded backend is owned by main and declared ahead
 * of the launch, so it keeps answering until the launch has returned.
 */
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "app/embedded/EmbeddedBackend.h"
#include "app/game/Game.h"
#include "platform/data/Files.h"
#include "platform/services/AttributionSettings.h"
#include "platform/shell/Launcher.h"
#include "platform/shell/Runtime.h"
#include "story/BuiltInStoryScreen.h"
#ifdef KAV_DEV_TOOLS
#include "library/testtool/TestToolScreen.h"
#endif

namespace {

// Used when the options name a backend but no title id; the embedded backend brings its own.
constexpr const char* kDefaultTitleId = "KAV1";

// The story test tool runs only in a developer build, and only with its settings, which never show on screen.
int launchStoryTestTool(const kav::LaunchOptions& options, const std::string& backendUrl) {
#ifdef KAV_DEV_TOOLS
    auto settings = kav::testToolSettingsFromEnvironment(backendUrl);
    if (!settings) {
        std::cerr << settings.error() << "\n";
        return 2;
    }
    // The callback moves the settings into the tool, so it is good for a single call.
    return kav::launch(
        options, [&](kav::Runtime& runtime) { kav::installStoryTestTool(runtime, std::move(*settings)); }, std::cout,
        std::cerr);
#else
    (void)options;
    (void)backendUrl;
    std::cerr << "this build has no developer tools; configure it with -DKAV_DEV_TOOLS=ON\n";
    return 2;
#endif
}

// The analytics and attribution keys of this build are settings, never in the source.
void useReportingKeys(kav::Runtime& runtime) {
    // Runs from the install callback, as both reporters below take the data folder and the clock
    // of a runtime that already exists.
    kav::ReportingKeys keys = kav::reportingKeysFromEnvironment();
    runtime.setAnalytics(std::make_unique<kav::JsonLinesAnalytics>(runtime.dataDirectory(), runtime.wallClock(),
                                                                   std::move(keys.analyticsKey)));
    runtime.setAttribution(std::make_unique<kav::JsonLinesAttribution>(runtime.dataDirectory(), runtime.wallClock(),
                                                                       std::move(keys.attribution)));
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    auto options = kav::parseLaunchOptions(arguments);
    if (!options) {
        std::cerr << options.error() << "\n" << kav::usageText("kav");
        return 2;
    }
    // Answered before the data folder is looked at, so the help also works where that folder
    // cannot be used. No installer is passed.
    if (options->help) return kav::launch(*options, {}, std::cout, std::cerr);
    // Written back into the options so that the launch and the embedded backend work from the same
    // folder.
    options->dataDirectory = options->dataDirectory.value_or(kav::defaultDataDirectory());
    // The result is the reason the folder cannot be used, and empty when it can. Asking before
    // anything is started lets the player read that reason instead of a later failure.
    if (auto unusable = kav::unusableFolder(*options->dataDirectory))
        return kav::startupFailure(*options, "The game's data folder cannot be used: " + *unusable + ".", std::cerr);
    if (options->builtInStory)
        return kav::launch(
            *options, [](kav::Runtime& runtime) { kav::installBuiltInStory(runtime, KAV_BUILT_IN_STORY_DIR); },
            std::cout, std::cerr);

    // Without a backend of its own choosing, the game brings one: its database lives beside the game's data.
    std::unique_ptr<kav::EmbeddedBackend> embedded;
    kav::OnlineSettings online;
    if (options->backend) {
        online = kav::onlineSettingsFor(*options->backend, options->titleId.value_or(kDefaultTitleId));
    } else {
        auto started = kav::EmbeddedBackend::start(*options->dataDirectory / "backend");
        if (!started) return kav::startupFailure(*options, started.error(), std::cerr);
        embedded = std::move(*started);
        online = embedded->onlineSettings();
    }
    // Comes after the choice of backend because the tool needs its address, which may be that of
    // the embedded one.
    if (options->storyTestTool) return launchStoryTestTool(*options, online.backend.baseUrl);
    return kav::launch(
        *options,
        [&](kav::Runtime& runtime) {
            // With a backend named in the options there is no embedded one, and the runtime keeps
            // the sign-ins it has.
            if (embedded) embedded->connectSignIns(runtime);
            useReportingKeys(runtime);
            // Without the content folder each path below is empty, which installGame takes as
            // doing without those sounds and pictures.
            const auto content = kav::buildContentDirectory();
            kav::installGame(runtime, online, content ? *content / "sounds" : std::filesystem::path(),
                             content ? *content / "logo.png" : std::filesystem::path(),
                             content ? *content / "rewards" : std::filesystem::path(),
                             content ? *content / "cards" : std::filesystem::path(),
                             content ? *content / "moneygames" : std::filesystem::path());
        },
        std::cout, std::cerr);
}
