#pragma once

namespace kav {

class GameManager;
class Node;

// "LevelRewardPanel", the game manager's level-up template: the old and the new level over four unlock slots,
// the whole panel one tap target. Its behaviour is a LevelManager.
Node& buildLevelRewardPanel(Node& parent, GameManager& game);

}  // namespace kav
