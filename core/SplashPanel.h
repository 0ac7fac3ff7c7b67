#pragma once

namespace kav {

class Node;

// The first screen: the game's mark on a plain background while start-up runs.
Node& buildSplashPanel(Node& parent);

}  // namespace kav
