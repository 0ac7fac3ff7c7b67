#pragma once

#include <string>

namespace kav {

// Hands an http or https address to the desktop's opener; other addresses are refused and logged.
void openInDesktopBrowser(const std::string& url);

}  // namespace kav
