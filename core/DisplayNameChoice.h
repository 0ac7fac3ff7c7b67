#pragma once

#include <functional>
#include <string>

namespace kav {

class GameManager;

// The player's public display name, chosen once: the backend takes the name first, and only then does the record
// hold it and the choice get recorded ("persistDisplayNameChoice"). `chosen` runs once the choice is recorded. A
// failed update shows the network popup and records nothing; a failed record shows "UNKNOWN ERROR" and leaves
// `displayNameChosen` false, so the player is asked again.
void chooseDisplayName(GameManager& game, const std::string& name, bool showLoading, std::function<void()> chosen);

}  // namespace kav
