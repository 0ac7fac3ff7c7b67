// Backend results taken into the player record: the whole game runs once, logged in to the stand-in backend on
// the manual clock, and every input is a result handed to the game manager as the login and the scripts do.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "app/embedded/EmbeddedBackend.h"
#include "app/game/Game.h"
#include "core/GameManager.h"
#include "fuzz/QuietLog.h"
#include "fuzz/ScratchFolder.h"
#include "platform/shell/Driver.h"
#include "platform/shell/Runtime.h"

namespace {

// The game's data folder; unlike the game, it is removed when the fuzzer ends the process.
const std::filesystem::path& dataFolder() {
    static const kav::fuzz::ScratchFolder folder;
    return folder.path();
}

struct World {
    kav::ManualClock* clock = new kav::ManualClock;
    kav::Runtime runtime{std::unique_ptr<kav::Clock>(clock), std::make_unique<kav::ManualWallClock>(), dataFolder()};
    kav::Driver driver{runtime, *clock};
    std::unique_ptr<kav::EmbeddedBackend> backend;
};

// Built once and never taken down: the backend's threads may still be running when the fuzzer ends the process.
World& world() {
    static World* world = [] {
        auto* made = new World;
        auto started = kav::EmbeddedBackend::start(dataFolder() / "backend");
        if (!started) {
            std::fprintf(stderr, "backend: %s\n", started.error().c_str());
            std::abort();
        }
        made->backend = std::move(*started);
        // A device past the tutorial, whose player starts in the library.
        made->backend->server().setNewPlayersStory("STORY_B_LIGHTHOUSE");
        made->runtime.preferences().setString("PLAYER_ID", "fuzz-device");
        made->backend->connectSignIns(made->runtime);
        kav::installGame(made->runtime, made->backend->onlineSettings());
        made->runtime.scene().build();
        made->driver.frames(1);
        if (!made->driver.framesUntil(
                [] { return kav::GameManager::Instance && kav::GameManager::Instance->loginCompleted; })) {
            std::fprintf(stderr, "the game did not log in\n");
            std::abort();
        }
        made->driver.advance(1.0);
        return made;
    }();
    return *world;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    kav::fuzz::quietLog();
    world();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    auto result = kav::parseJson(std::string_view(reinterpret_cast<const char*>(bytes), size));
    // The call path hands on only results that are objects.
    if (!result || !result->is_object()) return 0;
    kav::GameManager& game = *kav::GameManager::Instance;
    game.getPlayerDataFromServer(*result, "7F3A91C2D4E5B6A8");
    if (const kav::Json* currencies = kav::findMember(*result, "virtualCurrency"))
        game.updatevirtualCurrencies(*currencies, kav::findMember(*result, "virtualCurrencyRechargeTimes"));
    game.updateTicketInfo(*result);
    game.updateSubstractedResourceInfo("CS", *result);
    game.updateSubstractedResourceInfo("GM", *result);
    world().driver.frames(1);
    return 0;
}
