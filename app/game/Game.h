#pragma once

#include <filesystem>

namespace kav {

class Runtime;
struct OnlineSettings;

// Installs the game into a runtime: its prefabs and its first scene, which logs in to the backend of `online`,
// plays the sound effects of the folder `soundEffects` (none without one) and shows the picture `splashLogo` on
// its splash (none without one).
void installGame(Runtime& runtime, const OnlineSettings& online, const std::filesystem::path& soundEffects = {},
                 const std::filesystem::path& splashLogo = {});

}  // namespace kav
