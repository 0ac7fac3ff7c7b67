/*
 * Reads the backend's settings from the command line and from two environment variables. The
 * parser walks the arguments once, stops at the first bad one with a text to show the user, and
 * checks for the required options only after the walk, so options may come in any order. The
 * environment readers stand apart: their results are not put into the parsed settings here.
 */
#include "backend/BackendOptions.h"

#include <charconv>
#include <cstdlib>

namespace kav {
namespace {

std::expected<int, std::string> portNumber(const std::string& text) {
    int port = -1;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), port);
    // The whole text must be digits within range: "80x" stops before its end, "70000" parses but
    // is too large, and an empty text or "+80" does not parse at all.
    if (error != std::errc() || end != text.data() + text.size() || port < 0 || port > 65535)
        return std::unexpected("--port takes a number from 0 to 65535, not \"" + text + "\"");
    return port;
}

}  // namespace

std::expected<BackendOptions, std::string> parseBackendOptions(const std::vector<std::string>& arguments) {
    BackendOptions options;
    bool havePort = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& option = arguments[i];
        if (option == "--help" || option == "-h") {
            // The walk goes on after this, so a wrong argument beside --help is still reported.
            options.help = true;
            continue;
        }
        if (option != "--port" && option != "--data-dir" && option != "--title-data" && option != "--title-id" &&
            option != "--content")
            return std::unexpected("unknown argument \"" + option + "\"");
        // The word after an option is its value even when it looks like an option: "--port --help"
        // fails as a bad port number.
        if (i + 1 == arguments.size() || arguments[i + 1].empty()) return std::unexpected(option + " needs a value");
        // Steps over the value, so the loop does not read it as the next option.
        const std::string& value = arguments[++i];
        if (option == "--port") {
            auto port = portNumber(value);
            if (!port) return std::unexpected(port.error());
            options.settings.port = *port;
            havePort = true;
        } else if (option == "--data-dir") {
            options.settings.dataDirectory = value;
        } else if (option == "--title-data") {
            options.settings.titleDataFile = value;
        } else if (option == "--content") {
            options.settings.contentDirectory = value;
        } else {
            // Only --title-id gets here, as other names were turned away above. A new option needs
            // both a place in that check and a branch of its own.
            options.settings.titleId = value;
        }
    }
    // Must come before the checks for required options, or --help alone would fail.
    if (options.help) return options;
    // The port's value cannot show whether it was given, because 0 is both the default and a valid
    // choice.
    if (!havePort) return std::unexpected("--port is required");
    if (options.settings.dataDirectory.empty()) return std::unexpected("--data-dir is required");
    return options;
}

std::string backendUsageText(const std::string& program) {
    return "usage: " + program +
           " --port N --data-dir DIR [--title-data FILE] [--title-id ID] [--content DIR]\n"
           "Serves the stand-in game backend on http://127.0.0.1:N until interrupted.\n"
           "  --port N           port to listen on, 0 for any free port\n"
           "  --data-dir DIR     folder of the player database (backend.sqlite3)\n"
           "  --title-data FILE  title data JSON, instead of the built-in one\n"
           "  --content DIR      serve the chapter archives and covers in DIR under /content/\n"
           "  --title-id ID      title id the logins must name (default KAV1)\n"
           "  --help             this text\n"
           "The server interface for developer tools opens when $KAV_DEVELOPER_KEY holds the title's developer key.\n";
}

std::optional<std::string> developerKeyFromEnvironment() {
    const char* key = std::getenv("KAV_DEVELOPER_KEY");
    // A variable that is set but empty counts as no key.
    if (key == nullptr || *key == '\0') return std::nullopt;
    return std::string(key);
}

bool storyRewardsByChestFromEnvironment() {
    const char* on = std::getenv("KAV_STORY_REWARDS_BY_CHEST");
    // Only the exact text "1" turns it on; "true" leaves it off.
    return on != nullptr && std::string_view(on) == "1";
}

}  // namespace kav
