#pragma once

#include <filesystem>

namespace kav {

class Runtime;
struct OnlineSettings;

// Installs the game into a runtime: its prefabs and its first scene, which logs in to the backend of `online`,
// plays the sound effects of the folder `soundEffects` (none without one) and shows the picture `splashLogo` on
// its splash (none without one), and draws its reward screens with the pictures of the folders `rewardPictures`
// and `cardPictures` and the money games with those of `moneyGamePictures` (flat colours without them).
void installGame(Runtime& runtime, const OnlineSettings& online, const std::filesystem::path& soundEffects = {},
                 const std::filesystem::path& splashLogo = {}, const std::filesystem::path& rewardPictures = {},
                 const std::filesystem::path& cardPictures = {},
                 const std::filesystem::path& moneyGamePictures = {});

}  // namespace kav
