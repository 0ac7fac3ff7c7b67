#pragma once

namespace kav {

class Runtime;
struct OnlineSettings;

// Installs the game into a runtime: its prefabs and its first scene, which logs in to the backend of `online`.
void installGame(Runtime& runtime, const OnlineSettings& online);

}  // namespace kav
