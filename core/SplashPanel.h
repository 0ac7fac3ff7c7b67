#pragma once

#include <filesystem>

namespace kav {

class Node;

// The first screen: the game's mark (the picture `logoFile`, when there is one) and its name on a plain
// background while start-up runs.
Node& buildSplashPanel(Node& parent, const std::filesystem::path& logoFile);

}  // namespace kav
