#pragma once

namespace kav {

class GameManager;
class Node;

// "StoriesPanel": the whole screen while a chapter plays, with its story player.
Node& buildStoriesPanel(Node& parent, GameManager& game);

}  // namespace kav
