#pragma once

#include <expected>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/data/Json.h"
#include "platform/sched/Clock.h"
#include "platform/shell/Runtime.h"

namespace kav {

enum class TapResult { Tapped, NotFound, Hidden, Blocked };
const char* tapResultText(TapResult result);

// Plays a runtime the way a person would, on a manual clock: steps time in frames, taps controls through the
// hit-test, types into the focused field, and reads what the screen shows.
class Driver {
public:
    static constexpr double frameSeconds = 1.0 / 60.0;

    // The runtime must run on `clock`.
    Driver(Runtime& runtime, ManualClock& clock) : runtime_(runtime), clock_(clock) {}

    Runtime& runtime() { return runtime_; }
    Scene& scene() { return runtime_.scene(); }

    void frames(int count);
    // Runs frames until `done` holds or `realSeconds` of real time have passed, for work that needs real time
    // too, such as replies over loopback. False when it gave up.
    bool framesUntil(const std::function<bool()>& done, double realSeconds = 10.0);
    // Runs frames of 1/60 s until `seconds` of game time have passed (the last frame may be shorter).
    void advance(double seconds);

    // Taps the centre of the node at `path`, if that is where a finger would reach it: the node is active and
    // on the canvas, and nothing else is on top there. Then runs one frame.
    TapResult tap(std::string_view path);
    // Types into the field that has the focus; false when none has it.
    bool type(std::string_view text);
    void back();

    Node* find(std::string_view path) const { return runtime_.scene().find(path); }
    bool visible(std::string_view path) const;
    // The text a Text or InputField at `path` shows.
    std::optional<std::string> text(std::string_view path) const;

    std::expected<void, std::string> screenshot(const std::filesystem::path& file) { return runtime_.screenshot(file); }
    // Every node in tree order: path, active flag (in the hierarchy), rect in canvas units, text.
    Json dump() const;

private:
    Runtime& runtime_;
    ManualClock& clock_;
};

}  // namespace kav
