#include "platform/shell/LaunchOptions.h"

namespace kav {

std::expected<LaunchOptions, std::string> parseLaunchOptions(std::span<const std::string> arguments) {
    LaunchOptions options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        auto value = [&]() -> std::expected<std::string, std::string> {
            if (i + 1 >= arguments.size() || arguments[i + 1].empty())
                return std::unexpected(argument + " needs a value");
            return arguments[++i];
        };
        std::optional<std::filesystem::path>* path = argument == "--data-dir"     ? &options.dataDirectory
                                                     : argument == "--screenshot" ? &options.screenshot
                                                     : argument == "--script"     ? &options.script
                                                                                  : nullptr;
        std::optional<std::string>* text = argument == "--backend"    ? &options.backend
                                           : argument == "--title-id" ? &options.titleId
                                                                      : nullptr;
        if (path || text) {
            auto given = value();
            if (!given) return std::unexpected(given.error());
            if (path)
                *path = *given;
            else
                *text = *given;
        } else if (argument == "--headless") {
            options.headless = true;
        } else if (argument == "--built-in-story") {
            options.builtInStory = true;
        } else if (argument == "--help" || argument == "-h") {
            options.help = true;
        } else {
            return std::unexpected("unknown option " + argument);
        }
    }
    return options;
}

std::string usageText(const std::string& program) {
    return "Usage: " + program +
           " [options]\n"
           "  --data-dir DIR     keep the game's data in DIR (default: $XDG_DATA_HOME/kav)\n"
           "  --headless         run without a window\n"
           "  --screenshot FILE  draw the first screen into FILE (PNG) and exit\n"
           "  --script FILE      run the steps in FILE headless, as fast as possible, and exit:\n"
           "                     wait SECONDS | waitfor PATH | tap PATH | type TEXT | back | screenshot FILE |\n"
           "                     dump FILE | quit\n"
           "  --backend URL      play against the backend at URL (default: one of its own on a free local port)\n"
           "  --title-id ID      the backend title to log in to\n"
           "  --built-in-story   play the story built into the game on its own screen, without a backend\n"
           "  --help             show this text\n";
}

}  // namespace kav
