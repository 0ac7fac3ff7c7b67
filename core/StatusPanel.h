#pragma once

#include "core/PrefabType.h"

namespace kav {

class GameManager;

// Opens a money game whose panel starts from the backend's status of it (the mining facility, the stock market):
// the status is fetched, kept in the panel's flag, and the panel shown; a refused status leaves the screen as it
// is, a failed call says "UNKNOWN ERROR". Any other panel is shown at once.
void showPanelWithStatus(GameManager& game, PrefabType panel);

}  // namespace kav
