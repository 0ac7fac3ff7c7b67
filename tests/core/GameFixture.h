#pragma once

#include <memory>
#include <sstream>
#include <string>

#include "app/embedded/EmbeddedBackend.h"
#include "app/game/Game.h"
#include "core/GameManager.h"
#include "core/utility/PreferenceKeys.h"
#include "online/PlayFabManager.h"
#include "platform/data/Files.h"
#include "platform/shell/ScriptRunner.h"
#include "platform/shell/ShellFixture.h"

namespace kav::test {

// Outlives the runtime, whose connections must close before the server can stop.
struct BackendHolder {
    std::unique_ptr<EmbeddedBackend> backend;
};

// The whole game on the manual clock, logging in to the stand-in backend over loopback.
struct GameFixture : BackendHolder, ShellFixture {
    // With `soundEffects`, the game plays the effects of that folder (see loadSoundEffects).
    explicit GameFixture(const std::filesystem::path& soundEffects = {}) {
        auto started = EmbeddedBackend::start(folder / "backend");
        if (!started) throw std::runtime_error(started.error());
        backend = std::move(*started);
        // New players start in a story of the library; the tests of the onboarding chapter put this back to "".
        backend->server().setNewPlayersStory("STORY_B_LIGHTHOUSE");
        // A device past the tutorial: its id is kept, its tutorial keys are gone, so the first start shows the
        // library. The tests of a first run on a new device remove the id.
        runtime.preferences().setString(Utility::PLAYER_ID, "fixture-device");
        backend->connectSignIns(runtime);
        installGame(runtime, backend->onlineSettings(), soundEffects);
        driver.setHeldCalls([this] { return heldCalls(); });
    }

    // The calls the backend holds on purpose; a test that holds replies of its own adds them.
    std::size_t heldCalls() { return static_cast<std::size_t>(server().heldCalls()); }

    // Builds the scene and plays until the home panel shows: start-up, the login and the home routing.
    void startGame() {
        runtime.scene().build();
        driver.frames(1);
        homeShown = driver.framesUntil([this] { return home(); });
    }

    bool home() const {
        return GameManager::Instance && GameManager::Instance->currentPrefabType == PrefabType::LIBRARY;
    }

    GameManager& game() { return *GameManager::Instance; }

    // The next start is the first on this device.
    void onANewDevice() { runtime.preferences().deleteKey(Utility::PLAYER_ID); }

    // A new player's questionnaire, answered as a player does (male, the age the wheel starts on), then the guide's
    // words to its first choice, which lets the first chapter open.
    void answerQuestionnaire() {
        play("tap Game/MainPanel/WelcomePagePanel/Male\n"
             "tap Game/MainPanel/WelcomePagePanel/Validate\n");
        answerQuestionnaireGuide();
    }
    // The guide's words after the questionnaire, to its first choice.
    void answerQuestionnaireGuide() {
        play("tap Game/OnBoarding/TapArea\n"
             "tap Game/OnBoarding/TapArea\n"
             "tap Game/OnBoarding/Choices/Choice0\n");
    }
    // Plays script steps, as `kav --script` does.
    void play(const std::string& script) {
        std::istringstream steps(script);
        std::ostringstream errors;
        ASSERT_EQ(runScript(driver, steps, errors), 0) << errors.str();
    }

    // Runs `routine` on the game manager to its end, as a caller that awaits it would; false when it did not end
    // within the real-time bound of framesUntil.
    bool runToEnd(Routine routine) {
        bool ended = false;
        game().startRoutine([](Routine inner, bool& end) -> Routine {
            co_await std::move(inner);
            end = true;
        }(std::move(routine), ended));
        return driver.framesUntil([&] { return ended; });
    }
    BackendServer& server() { return backend->server(); }

    // Waits for the reward popup, closes it with a tap beside its card once its layout is done, and waits until
    // its rewards have landed; false when no popup came or it did not go.
    bool closeRewardPopup() {
        constexpr const char* popup = "Game/MessagePopup";
        if (!driver.framesUntil([this, popup] { return driver.visible(popup); })) return false;
        driver.advance(1.5);
        runtime.scene().events().tap({40, 1880});
        const bool gone = driver.framesUntil([this, popup] { return !driver.visible(popup); });
        driver.frames(1);
        return gone;
    }

    // The complete "getPlayer" result kept with the tests, with `changes` merged over it (a null member removes
    // it).
    static Json playerResult(const Json& changes = Json::object()) {
        Json result = *parseJson(*readFile(std::string(KAV_FIXTURES_DIR) + "/getPlayer.json"));
        result.merge_patch(changes);
        return result;
    }

    // The player of the kept result, in place of the one the backend made.
    void loadFixturePlayer() { game().getPlayerDataFromServer(playerResult(), "7F3A91C2D4E5B6A8"); }

    bool homeShown = false;
};

}  // namespace kav::test
