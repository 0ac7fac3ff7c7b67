#pragma once

#include <functional>
#include <ostream>
#include <string>

#include "platform/shell/LaunchOptions.h"

namespace kav {

class Runtime;

// Puts the game into a new runtime: registers its prefabs and sets the builder of its first scene.
using GameInstaller = std::function<void(Runtime&)>;

// Runs the game as the options say: in a window, headless until stopped, headless through a script, or just
// long enough for a screenshot. Returns the process exit code.
int launch(const LaunchOptions& options, const GameInstaller& install, std::ostream& out, std::ostream& err);

// A start-up that cannot go on: the reason goes to the log and `err`, and to a message box when the game would
// have opened a window. Returns the exit code (1).
int startupFailure(const LaunchOptions& options, const std::string& reason, std::ostream& err);

}  // namespace kav
