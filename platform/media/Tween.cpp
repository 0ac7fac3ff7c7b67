#include "platform/media/Tween.h"

#include <algorithm>
#include <map>
#include <utility>

namespace kav {

struct TweenState {
    TaskHandle frame;
    std::optional<TweenTarget> target;
    bool ended = false;

    void stop();
};

namespace {

// The tween running on each target. Tweens live on the main thread, so one table serves every scheduler.
std::map<TweenTarget, std::weak_ptr<TweenState>>& runningOnTarget() {
    static std::map<TweenTarget, std::weak_ptr<TweenState>> targets;
    return targets;
}

void claimTarget(const std::shared_ptr<TweenState>& state) {
    if (!state->target) return;
    auto& targets = runningOnTarget();
    if (auto entry = targets.find(*state->target); entry != targets.end())
        if (auto previous = entry->second.lock()) previous->stop();
    targets[*state->target] = state;
}

}  // namespace

void TweenState::stop() {
    if (ended) return;
    ended = true;
    if (target) {
        auto entry = runningOnTarget().find(*target);
        if (entry != runningOnTarget().end() && entry->second.lock().get() == this) runningOnTarget().erase(entry);
    }
    // Let go of the frame callback before ending it: what it captured may own this state's owner.
    TaskHandle ending = std::move(frame);
}

Tween& Tween::operator=(Tween&& other) noexcept {
    if (this != &other) {
        Tween previous(std::move(*this));
        state_ = std::move(other.state_);
    }
    return *this;
}

void Tween::cancel() {
    if (auto state = std::exchange(state_, {})) state->stop();
}

bool Tween::active() const { return state_ && !state_->ended; }

Wait::Awaiter Tween::ended() const {
    return Wait::until([state = state_] { return !state || state->ended; });
}

Tween runTween(Scheduler& scheduler, double duration, std::function<void(float)> apply,
               std::function<void()> onComplete, std::optional<TweenTarget> target) {
    auto state = std::make_shared<TweenState>();
    state->target = std::move(target);
    claimTarget(state);
    const double start = scheduler.time();
    state->frame = scheduler.onFrame([&scheduler, weak = std::weak_ptr(state), start, duration,
                                      apply = std::move(apply), onComplete = std::move(onComplete)] {
        // Held for the whole step, so a callback that drops the tween's owner cannot pull the state away.
        const auto self = weak.lock();
        if (!self || self->ended) return;
        const double elapsed = scheduler.time() - start;
        const float progress = duration > 0.0 ? static_cast<float>(std::min(1.0, elapsed / duration)) : 1.0f;
        if (apply) apply(progress);
        if (progress < 1.0f || self->ended) return;
        self->stop();
        if (onComplete) onComplete();
    });
    return Tween(std::move(state));
}

Tween startTween(Scheduler& scheduler, ValueTween tween) {
    return runTween(
        scheduler, tween.duration,
        [from = tween.from, to = tween.to, curve = tween.ease, onStep = std::move(tween.onStep)](float progress) {
            // from + (to - from) need not round back to `to`.
            if (onStep) onStep(progress >= 1.0f ? to : from + (to - from) * ease(curve, progress));
        },
        std::move(tween.onComplete), std::move(tween.target));
}

}  // namespace kav
