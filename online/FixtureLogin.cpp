/*
 * Parses the stored player result and, when it is a JSON object, gives it to the game manager
 * before starting the home page routine; otherwise an error popup appears and nothing starts.
 */
#include "online/FixtureLogin.h"

#include "core/GameManager.h"
#include "platform/log/Log.h"

namespace kav {
namespace {

constexpr const char* kFixturePlayerId = "7F3A91C2D4E5B6A8";

}  // namespace

void FixtureLogin::newLogin(GameManager& game) {
    auto result = parseJson(playerResultFixture());
    if (!result || !result->is_object()) {
        Log::error("the stand-in player result is not a JSON object: " +
                   (result ? std::string("wrong shape") : result.error()));
        game.displayErrorPop(true, "UNKNOWN ERROR", false, false);
        return;
    }
    game.getPlayerDataFromServer(*result, kFixturePlayerId);
    game.startRoutine(game.setupHomePage(), "setupHomePage");
}

}  // namespace kav
