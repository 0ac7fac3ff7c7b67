#pragma once

namespace kav {

class Runtime;
class Scene;

// The game scene: the game manager with the top bar, the main panel holder and the shared popups.
void buildGameScene(Runtime& runtime, Scene& scene);

}  // namespace kav
