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

// Plays a runtime the way a person would: steps time in frames, taps controls through the hit-test, types into
// the focused field, and reads what the screen shows. Before each frame it waits, in real time, for the replies in
// flight, so that a reply lands on the first frame after it was asked for, however fast it came: game time never
// depends on how quick the network was, and the same steps play the same way every time.
class Driver {
public:
    static constexpr double frameSeconds = 1.0 / 60.0;
    // Real time a frame waits for replies, and that the steps waiting for the screen give it at most.
    static constexpr double waitSeconds = 10.0;

    // Runs one frame; `seconds` is its length where the driver decides it.
    using FrameStep = std::function<void(double seconds)>;

    // On a manual clock, which must be the runtime's: each frame advances it by the frame's length.
    Driver(Runtime& runtime, ManualClock& clock);
    // On a clock that moves by itself, such as in a window: `step` runs a frame once it is due.
    Driver(Runtime& runtime, FrameStep step);

    Runtime& runtime() { return runtime_; }
    Scene& scene() { return runtime_.scene(); }

    // How many calls the backend keeps waiting on purpose (a test backend's hold switch): frames do not wait for
    // their replies. None unless set.
    void setHeldCalls(std::function<std::size_t()> held) { heldCalls_ = std::move(held); }

    void frames(int count);
    // Runs frames until `done` holds or `realSeconds` of real time have passed; false when it gave up.
    bool framesUntil(const std::function<bool()>& done, double realSeconds = waitSeconds);
    // Runs frames of 1/60 s until `seconds` of game time have passed (the last frame may be shorter).
    void advance(double seconds);
    // Runs frames until no reply is in flight any more, as replies start others; false when some still was after
    // `realSeconds`.
    bool landReplies(double realSeconds = waitSeconds);

    // Whether a tap on the node at `path` would reach it now: it is active and on the canvas, and nothing else is
    // on top there (Tapped), or why not.
    TapResult reach(std::string_view path) const;
    // Taps the centre of the node at `path` if reach() says it can, then runs one frame.
    TapResult tap(std::string_view path);
    // Runs frames until a tap on `path` reaches it and the game takes input, at most `realSeconds` of real time,
    // then taps it as tap() does; false when it gave up.
    bool tapWhenReady(std::string_view path, double realSeconds = waitSeconds);
    // The game takes input: nothing holds it back (a tap lock) and no reply is in flight.
    bool takesInput() const;
    // Types into the field that has the focus; false when none has it.
    bool type(std::string_view text);
    // Presses keys of the keyboard while no field has the focus, one a frame, each once the game takes input;
    // false when it did not within `realSeconds`.
    bool pressKeys(std::string_view keys, double realSeconds = waitSeconds);
    void back();

    Node* find(std::string_view path) const { return runtime_.scene().find(path); }
    bool visible(std::string_view path) const;
    // The text a Text or InputField at `path` shows.
    std::optional<std::string> text(std::string_view path) const;

    std::expected<void, std::string> screenshot(const std::filesystem::path& file) { return runtime_.screenshot(file); }
    // Every node in tree order: path, active flag (in the hierarchy), rect in canvas units, text.
    Json dump() const;

private:
    void step(double seconds);
    void awaitReplies();
    bool repliesInFlight() const;

    Runtime& runtime_;
    FrameStep step_;
    std::function<std::size_t()> heldCalls_ = [] { return std::size_t{0}; };
    bool patient_ = true;  // false after a reply took too long, until every reply is in
};

}  // namespace kav
