#pragma once

#include <string>

namespace kav {

// Tells a person at the screen why the program cannot go on, in a small window of the system's own; false where
// no such window can be shown (no display, or a build without SDL).
bool showErrorBox(const std::string& title, const std::string& message);

}  // namespace kav
