#pragma once

namespace kav {

class Runtime;

// Installs the game into a runtime: its prefabs and its first scene.
void installGame(Runtime& runtime);

}  // namespace kav
