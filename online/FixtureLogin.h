#pragma once

#include <string_view>

namespace kav {

class GameManager;

// Stands in for the backend login: hands the game manager a complete "getPlayer" result kept with the game,
// the way the login's result handler does.
class FixtureLogin {
public:
    static void newLogin(GameManager& game);
};

// The "getPlayer" result the stand-in login hands over.
std::string_view playerResultFixture();

}  // namespace kav
