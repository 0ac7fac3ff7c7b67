#pragma once

#include <functional>
#include <ostream>

#include "platform/shell/LaunchOptions.h"

namespace kav {

class Runtime;

// Puts the game into a new runtime: registers its prefabs and sets the builder of its first scene.
using GameInstaller = std::function<void(Runtime&)>;

// Runs the game as the options say: in a window, headless until stopped, headless through a script, or just
// long enough for a screenshot. Returns the process exit code.
int launch(const LaunchOptions& options, const GameInstaller& install, std::ostream& out, std::ostream& err);

}  // namespace kav
