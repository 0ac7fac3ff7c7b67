/*
 * Keeps a table of state lengths and one timer for the state being played, and tells the listeners
 * when a state starts and ends.
 */
#include "platform/ui/Animator.h"

#include "platform/ui/Node.h"
#include "platform/ui/Scene.h"

namespace kav {

void Animator::addState(std::string name, double length) { lengths_[std::move(name)] = length; }

bool Animator::hasState(std::string_view name) const { return lengths_.contains(name); }

bool Animator::play(std::string_view name) {
    const auto found = lengths_.find(name);
    if (found == lengths_.end()) return false;
    state_ = found->first;
    ending_ = node().scene().scheduler().after(found->second, [this] {
        // A copy, since the handler may play another state.
        const std::string ended = state_;
        if (onEnd) onEnd(ended);
    });
    // Called after the timer is set, so a handler that plays another state replaces this one's
    // timer.
    if (onPlay) onPlay(state_);
    return true;
}

}  // namespace kav
