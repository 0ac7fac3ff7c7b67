#pragma once

#include <filesystem>

namespace kav {

class Runtime;
class Scene;
struct OnlineSettings;

// The game scene: the backend manager, the game manager with the top bar, the main panel holder, the shared
// popups, the splash with the picture `splashLogo` and the sound manager with the effects of `soundEffects` (see
// loadSoundEffects).
void buildGameScene(Runtime& runtime, Scene& scene, const OnlineSettings& online,
                    const std::filesystem::path& soundEffects, const std::filesystem::path& splashLogo);

}  // namespace kav
