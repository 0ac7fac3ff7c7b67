/*
 * Turns the command line into LaunchOptions in one pass from left to right, and holds the help
 * text. Options that take a value are matched to the field they fill, the seed is parsed as a
 * number, and the rest set flags. The first argument that does not fit ends the pass with a
 * message, and the options gathered until then are dropped. Whether a path exists is not looked at
 * here.
 */
#include "platform/shell/LaunchOptions.h"

#include <charconv>

namespace kav {

// `arguments` starts after the program's name: a name in front would be refused as an unknown
// option.
std::expected<LaunchOptions, std::string> parseLaunchOptions(std::span<const std::string> arguments) {
    LaunchOptions options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // Steps `i` on to the value, so that the loop does not read it as an option of its own. An
        // empty value counts as missing, and then `i` stays put.
        auto value = [&]() -> std::expected<std::string, std::string> {
            if (i + 1 >= arguments.size() || arguments[i + 1].empty())
                return std::unexpected(argument + " needs a value");
            return arguments[++i];
        };
        // Points at the field to fill, or is null when the argument is none of these. An option
        // given twice keeps its last value.
        std::optional<std::filesystem::path>* path = argument == "--data-dir"     ? &options.dataDirectory
                                                     : argument == "--screenshot" ? &options.screenshot
                                                     : argument == "--script"     ? &options.script
                                                                                  : nullptr;
        std::optional<std::string>* text = argument == "--backend"    ? &options.backend
                                           : argument == "--title-id" ? &options.titleId
                                           : argument == "--open-notification" ? &options.openNotification
                                                                               : nullptr;
        if (path || text) {
            auto given = value();
            if (!given) return std::unexpected(given.error());
            if (path)
                *path = *given;
            else
                *text = *given;
        } else if (argument == "--seed") {
            auto given = value();
            if (!given) return std::unexpected(given.error());
            std::uint32_t seed = 0;
            const char* end = given->data() + given->size();
            // from_chars takes no leading blank or sign for an unsigned number, and `stop` must
            // reach the end: 12x stops after two characters and is refused, as are -1 and
            // 4294967296, which does not fit 32 bits.
            if (const auto [stop, error] = std::from_chars(given->data(), end, seed);
                error != std::errc{} || stop != end)
                return std::unexpected("--seed needs a whole number from 0 to 4294967295");
            options.seed = seed;
        } else if (argument == "--headless") {
            options.headless = true;
        } else if (argument == "--built-in-story") {
            options.builtInStory = true;
        } else if (argument == "--story-test-tool") {
            options.storyTestTool = true;
        } else if (argument == "--help" || argument == "-h") {
            // Parsing goes on after this, so an unknown option behind --help is still an error.
            options.help = true;
        } else {
            return std::unexpected("unknown option " + argument);
        }
    }
    return options;
}

// The list is written by hand, apart from the parser: a new option needs a branch above and a line
// here.
std::string usageText(const std::string& program) {
    return "Usage: " + program +
           " [options]\n"
           "  --data-dir DIR     keep the game's data in DIR (default: $XDG_DATA_HOME/kav)\n"
           "  --headless         run without a window\n"
           "  --screenshot FILE  draw the first screen into FILE (PNG) and exit\n"
           "  --script FILE      play the steps in FILE and exit: in the window on real time, or with --headless\n"
           "                     on game time, as fast as possible:\n"
           "                     wait SECONDS | waitfor PATH | tap PATH | type TEXT | back | screenshot FILE |\n"
           "                     dump FILE | quit\n"
           "  --seed N           seed the game's random choices with N, to replay a run (default: a random seed,\n"
           "                     written to the log)\n"
           "  --backend URL      play against the backend at URL (default: one of its own on a free local port)\n"
           "  --title-id ID      the backend title to log in to\n"
           "  --open-notification DATA\n"
           "                     start as if a notification carrying DATA was tapped (the data of each scheduled\n"
           "                     notification is listed in notifications.txt in the data folder)\n"
           "  --built-in-story   play the story built into the game on its own screen, without a backend\n"
           "  --story-test-tool  list the backend's test stories (developer builds; needs $KAV_DEVELOPER_KEY and\n"
           "                     $KAV_TEST_PLAYER_ID)\n"
           "  --help             show this text\n";
}

}  // namespace kav
