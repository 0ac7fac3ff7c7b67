#pragma once

#include <filesystem>

namespace kav {

class Runtime;
struct OnlineSettings;

// Installs the game into a runtime: its prefabs and its first scene, which logs in to the backend of `online` and
// plays the sound effects of the folder `soundEffects` (none without one).
void installGame(Runtime& runtime, const OnlineSettings& online, const std::filesystem::path& soundEffects = {});

}  // namespace kav
