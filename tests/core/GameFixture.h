#pragma once

#include <string>

#include "core/Game.h"
#include "core/GameManager.h"
#include "online/FixtureLogin.h"
#include "platform/shell/ShellFixture.h"

namespace kav::test {

// The whole game on the manual clock, started from the stand-in player result.
struct GameFixture : ShellFixture {
    GameFixture() { installGame(runtime); }

    // Builds the scene and runs the first frames: start-up, the stand-in login and the home routing.
    void startGame() {
        runtime.scene().build();
        driver.frames(2);
    }

    GameManager& game() { return *GameManager::Instance; }

    // The stand-in "getPlayer" result with `changes` merged over it (a null member removes it).
    static Json playerResult(const Json& changes = Json::object()) {
        Json result = *parseJson(playerResultFixture());
        result.merge_patch(changes);
        return result;
    }
};

}  // namespace kav::test
