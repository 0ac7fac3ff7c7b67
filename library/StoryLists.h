#pragma once

#include <string_view>

namespace kav {

class GameManager;
class NewLibraryManager;
class Node;

// The library's story lists inside the panel's vertical scroll ("Lists"): the featured carousel ("Featured")
// and the four cover lists ("Continue", "New", "Completed", "NeedContent"), each a heading over its covers
// ("<list>/Covers/Cells/<story id>").
void addStoryLists(Node& panel, GameManager& game);
// Sorts the player's stories into the lists and shows those that hold a story, one under the other.
void fillStoryLists(NewLibraryManager& library, GameManager& game);
// Where the covers' drag redirectors send their messages.
void toLibraryPanel(std::string_view message);

}  // namespace kav
