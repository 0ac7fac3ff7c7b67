#include <iostream>
#include <string>
#include <vector>

#include "core/Game.h"
#include "platform/shell/Launcher.h"

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    auto options = kav::parseLaunchOptions(arguments);
    if (!options) {
        std::cerr << options.error() << "\n" << kav::usageText("kav");
        return 2;
    }
    return kav::launch(*options, kav::installGame, std::cout, std::cerr);
}
