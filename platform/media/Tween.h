#pragma once

#include <compare>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/media/Easing.h"
#include "platform/sched/Routine.h"
#include "platform/sched/Scheduler.h"

namespace kav {

// What a tween animates: an object and, when one object has several animated properties, the property's name
// ({&text, ""}, {&node, "scale"}). A tween started for a target stops the one running on it before.
struct TweenTarget {
    const void* object = nullptr;
    std::string property;

    friend auto operator<=>(const TweenTarget&, const TweenTarget&) = default;
};

struct TweenState;

// Owns one running tween and stops it when dropped, the way a TaskHandle owns scheduled work. A tween that is
// stopped early (dropped, cancelled or replaced on its target) never calls its completion.
class Tween {
public:
    Tween() = default;
    Tween(Tween&&) noexcept = default;
    Tween& operator=(Tween&& other) noexcept;
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;
    ~Tween() { cancel(); }

    void cancel();
    // True until the tween has completed or been stopped.
    bool active() const;
    // For a routine: `co_await tween.ended();` goes on once the tween has completed or been stopped.
    Wait::Awaiter ended() const;

    // Made by runTween; the state is private to it.
    explicit Tween(std::shared_ptr<TweenState> state) : state_(std::move(state)) {}

private:
    std::shared_ptr<TweenState> state_;
};

// Calls `apply` once a frame, from the next frame on, with the fraction (0..1) of `duration` that has passed on
// the scheduler's game clock; the last call has exactly 1, then `onComplete` runs once. A duration of 0 or less
// ends at the next frame.
[[nodiscard]] Tween runTween(Scheduler& scheduler, double duration, std::function<void(float progress)> apply,
                             std::function<void()> onComplete = {}, std::optional<TweenTarget> target = {});

// A value from `from` to `to`. The last step passes `to` exactly.
struct ValueTween {
    float from = 0.0f;
    float to = 1.0f;
    double duration = 0.0;
    Ease ease = Ease::Linear;
    // Initialised, so a designated initializer may leave them out.
    std::function<void(float value)> onStep = {};
    std::function<void()> onComplete = {};
    std::optional<TweenTarget> target = {};
};

[[nodiscard]] Tween startTween(Scheduler& scheduler, ValueTween tween);

}  // namespace kav
