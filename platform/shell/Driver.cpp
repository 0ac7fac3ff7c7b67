/*
 * Drives a runtime from outside, one frame at a time. Whatever passes time goes through step(),
 * which first waits for outstanding replies and then calls the frame function given at
 * construction. Taps and keys go to the scene's event system and are followed by one frame, so
 * their effect can show before the caller looks again. Waits for a condition are limited by real
 * time, while advance() goes by the runtime's clock.
 */
#include "platform/shell/Driver.h"

#include <chrono>
#include <thread>

#include "platform/log/Log.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"

namespace kav {

namespace {

std::optional<std::string> shownText(const Node& node) {
    if (const auto* label = node.get<Text>()) return label->text;
    if (const auto* field = node.get<InputField>()) return field->text;
    return std::nullopt;
}

// Lists the node before its children, depth first; a child about to be destroyed is left out with
// everything below it.
void dumpNode(const Node& node, Json& out) {
    const Rect r = node.canvasRect();
    Json entry{{"path", node.path()}, {"active", node.activeInHierarchy()}, {"rect", {r.x, r.y, r.width, r.height}}};
    if (auto text = shownText(node)) entry["text"] = *text;
    out.push_back(std::move(entry));
    for (const auto& child : node.children())
        if (!child->destroyPending()) dumpNode(*child, out);
}

}  // namespace

const char* tapResultText(TapResult result) {
    switch (result) {
        case TapResult::Tapped: return "tapped";
        case TapResult::NotFound: return "not found";
        case TapResult::Hidden: return "not visible";
        case TapResult::Blocked: return "covered by another control";
    }
    return "?";
}

// The clock moves before the frame runs, so the frame already sees its new time. The step keeps
// references to both, which must outlive the driver.
Driver::Driver(Runtime& runtime, ManualClock& clock)
    : Driver(runtime, [&runtime, &clock](double seconds) {
          clock.advance(seconds);
          runtime.frame();
      }) {}

Driver::Driver(Runtime& runtime, FrameStep step) : runtime_(runtime), step_(std::move(step)) {}

void Driver::frames(int count) {
    for (int i = 0; i < count; ++i) step(frameSeconds);
}

bool Driver::framesUntil(const std::function<bool()>& done, double realSeconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(realSeconds);
    // The condition is tested before the deadline, so one that already holds succeeds without a
    // frame. A request to quit also ends the wait with false.
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline || runtime_.quitRequested()) return false;
        frames(1);
    }
    return true;
}

void Driver::advance(double seconds) {
    const Clock& clock = runtime_.clock();
    // For 0.04 s this gives two frames of 1/60 s and a last one of about 0.0067 s, so a manual
    // clock stops at the end and not past it.
    const double end = clock.now() + seconds;
    while (clock.now() < end && !runtime_.quitRequested()) step(std::min(frameSeconds, end - clock.now()));
}

bool Driver::landReplies(double realSeconds) {
    return framesUntil([this] { return !repliesInFlight(); }, realSeconds);
}

void Driver::step(double seconds) {
    awaitReplies();
    step_(seconds);
}

void Driver::awaitReplies() {
    HttpClient& http = runtime_.http();
    // Held calls are let off by number: with 2 held, 3 unanswered calls keep the frame waiting and
    // 2 do not.
    auto answered = [&] { return http.unanswered() <= heldCalls_(); };
    if (answered()) {
        patient_ = true;
        return;
    }
    // After one timeout, later frames do not wait until the count is down again; otherwise each
    // could cost another ten seconds.
    if (!patient_) return;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(waitSeconds);
    while (!answered()) {
        if (std::chrono::steady_clock::now() > deadline) {
            Log::warning("a reply took longer than " + std::to_string(static_cast<int>(waitSeconds)) +
                         " s; frames go on without waiting for it");
            patient_ = false;
            return;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
}

bool Driver::repliesInFlight() const { return runtime_.http().inFlight() > heldCalls_(); }

bool Driver::visible(std::string_view path) const {
    const Node* node = find(path);
    if (!node || !node->activeInHierarchy()) return false;
    const Vec2 canvas = runtime_.scene().canvas().size();
    const Rect onCanvas = node->canvasRect().intersect({0, 0, canvas.x, canvas.y});
    return onCanvas.width > 0 && onCanvas.height > 0;
}

TapResult Driver::reach(std::string_view path) const {
    const Node* target = find(path);
    if (!target) return TapResult::NotFound;
    if (!visible(path)) return TapResult::Hidden;
    // Only the centre is tested, the same point that tap() uses.
    const Node* hit = runtime_.scene().events().hitTest(target->canvasRect().center());
    // A hit on the target, inside it, or on what holds it reaches the target; anything else covers it.
    if (!hit || !(hit == target || target->isAncestorOf(*hit) || hit->isAncestorOf(*target))) return TapResult::Blocked;
    return TapResult::Tapped;
}

TapResult Driver::tap(std::string_view path) {
    const TapResult result = reach(path);
    if (result != TapResult::Tapped) return result;
    // reach() found the node and no frame has run since, so find() is not null here.
    runtime_.scene().events().tap(find(path)->canvasRect().center());
    frames(1);
    return TapResult::Tapped;
}

bool Driver::tapWhenReady(std::string_view path, double realSeconds) {
    if (!framesUntil([&] { return reach(path) == TapResult::Tapped && takesInput(); }, realSeconds)) return false;
    return tap(path) == TapResult::Tapped;
}

bool Driver::takesInput() const { return !runtime_.inputHolds().held() && !repliesInFlight(); }

bool Driver::type(std::string_view text) {
    if (!runtime_.scene().events().focused()) return false;
    runtime_.scene().events().typeText(text);
    frames(1);
    return true;
}

bool Driver::pressKeys(std::string_view keys, double realSeconds) {
    for (const char key : keys) {
        // Checked anew for each key, since the frame after one key may start a request or a hold.
        // On false, earlier keys have already been typed.
        if (!framesUntil([this] { return takesInput(); }, realSeconds)) return false;
        runtime_.scene().events().typeText(std::string_view(&key, 1));
        frames(1);
    }
    return true;
}

void Driver::back() {
    runtime_.scene().pressBack();
    frames(1);
}

std::optional<std::string> Driver::text(std::string_view path) const {
    const Node* node = find(path);
    // A missing node and a node without text both give an empty optional.
    return node ? shownText(*node) : std::nullopt;
}

Json Driver::dump() const {
    Json nodes = Json::array();
    for (const auto& child : runtime_.scene().root().children())
        if (!child->destroyPending()) dumpNode(*child, nodes);
    return nodes;
}

}  // namespace kav
