#pragma once

namespace kav {

class Runtime;
class Scene;
struct OnlineSettings;

// The game scene: the backend manager, the game manager with the top bar, the main panel holder and the shared
// popups.
void buildGameScene(Runtime& runtime, Scene& scene, const OnlineSettings& online);

}  // namespace kav
