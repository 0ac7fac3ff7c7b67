/*
 * Plays a text script against a Driver, one step a line, and stops at the first step that fails.
 * runScript() splits each line into a command and its argument, and runStep() turns the command
 * into driver calls. Failures travel back as text, where an empty string means success, and
 * runScript() adds the line number and the step to them.
 */
#include "platform/shell/ScriptRunner.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>

#include "platform/data/Files.h"
#include "platform/shell/Driver.h"

namespace kav {

namespace {

std::string_view trim(std::string_view s) {
    // The carriage return counts as blank, so a script with Windows line endings reads the same.
    const auto first = s.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    return s.substr(first, s.find_last_not_of(" \t\r") - first + 1);
}

std::optional<double> parseSeconds(std::string_view text) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text has to be a number: "1.5" passes, while "1.5s", an empty argument and "-1" do
    // not. from_chars also accepts "inf" and "nan", which the isfinite test turns away.
    if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(value) || value < 0)
        return std::nullopt;
    return value;
}

// How long the steps that wait may wait.
struct Patience {
    double seconds;
    std::string within(std::string_view what) const {
        std::ostringstream text;
        text << what << " within " << seconds << " s";
        return text.str();
    }
};

// Waits until a tap on `path` reaches it and the game takes it, then taps.
std::string tapWhenReady(Driver& driver, std::string_view path, const Patience& patience) {
    if (driver.tapWhenReady(path, patience.seconds)) return {};
    // The wait has failed, so the node is probed once more for the reason. If a tap would reach it
    // now, what was missing is the game's readiness for input; otherwise the probe's result names
    // the obstacle.
    const TapResult reach = driver.reach(path);
    return reach == TapResult::Tapped ? patience.within("the game did not take input")
                                      : std::string(path) + " is " + tapResultText(reach);
}

// Runs one step; an empty answer means it worked, anything else is why it did not.
std::string runStep(Driver& driver, std::string_view command, std::string_view argument, const Patience& patience,
                    bool& quit) {
    if (command == "wait") {
        const auto seconds = parseSeconds(argument);
        if (!seconds) return "expected a number of seconds";
        // The patience limits only the wait for replies below, not this stretch of game time.
        driver.advance(*seconds);
        if (!driver.landReplies(patience.seconds)) return patience.within("the replies in flight did not land");
    } else if (command == "tap") {
        if (argument.empty()) return "expected a path";
        return tapWhenReady(driver, argument, patience);
    } else if (command == "waitfor") {
        if (argument.empty()) return "expected a path";
        if (!driver.framesUntil([&] { return driver.visible(argument); }, patience.seconds))
            return patience.within(std::string(argument) + " did not show");
    } else if (command == "type") {
        if (!driver.type(argument)) return "no input field has the focus";
    } else if (command == "keys") {
        if (argument.empty()) return "expected the keys";
        if (!driver.pressKeys(argument, patience.seconds)) return patience.within("the game did not take the keys");
    } else if (command == "back") {
        driver.back();
    } else if (command == "screenshot") {
        if (argument.empty()) return "expected a file";
        if (auto saved = driver.screenshot(std::string(argument)); !saved) return saved.error();
    } else if (command == "dump") {
        if (argument.empty()) return "expected a file";
        // The replace handler puts a substitute character where a string holds invalid UTF-8; the
        // default handler would throw and lose the dump. The file is writable by its owner and
        // readable by everyone.
        if (!writeFileAtomic(std::string(argument),
                             driver.dump().dump(2, ' ', false, Json::error_handler_t::replace) + "\n",
                             std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
                                 std::filesystem::perms::group_read | std::filesystem::perms::others_read))
            return "cannot write " + std::string(argument);
    } else if (command == "quit") {
        quit = true;
    } else {
        return "unknown step";
    }
    return {};
}

}  // namespace

int runScript(Driver& driver, std::istream& script, std::ostream& errors, double waitSeconds) {
    const Patience patience{waitSeconds};
    std::string line;
    // Blank and comment lines are counted too, so the number in an error matches the line in the
    // script file.
    for (int number = 1; std::getline(script, line); ++number) {
        std::string_view step = trim(line);
        // '#' counts only at the start of a step: in "tap A # x" the path is "A # x".
        if (step.empty() || step.front() == '#') continue;
        // Only the first blank splits the step, so "type a  b" types "a  b" with both inner
        // spaces. Blanks around the argument are trimmed away. The pieces are views into `line`
        // and hold until the next getline().
        const auto space = step.find_first_of(" \t");
        const std::string_view command = step.substr(0, space);
        const std::string_view argument =
            space == std::string_view::npos ? std::string_view{} : trim(step.substr(space));
        bool quit = false;
        const std::string failure = runStep(driver, command, argument, patience, quit);
        // Failure is looked at before quitting, so a failed step returns 1 even if the game asked
        // to stop during it.
        if (!failure.empty()) {
            errors << "line " << number << ": " << step << ": " << failure << "\n";
            return 1;
        }
        // The game may stop by itself too: its exit, or a window closed by hand.
        if (quit || driver.runtime().quitRequested()) break;
    }
    return 0;
}

}  // namespace kav
