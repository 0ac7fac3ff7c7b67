#pragma once

#include <functional>

#include "platform/ui/PrefabRegistry.h"

namespace kav {

class GameManager;
class Node;

// Builds a panel under `parent` for the game manager it works for.
using GamePanelBuilder = std::function<Node&(Node& parent, GameManager& game)>;

// A prefab of the game scene: its builder is handed the game manager of the scene the panel is put in. A panel put
// where no game manager holds the scene is not built, and the error is logged.
PrefabRegistry::Builder gamePanel(GamePanelBuilder build);

}  // namespace kav
