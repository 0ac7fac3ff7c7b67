#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "platform/sched/TaskHandle.h"
#include "platform/ui/Component.h"

namespace kav {

// Named states of a node, each lasting a number of seconds of game time. Playing a state replaces the one
// playing; `onEnd` hears the state's name once when it runs its full length.
class Animator : public Component {
public:
    void addState(std::string name, double length);
    bool hasState(std::string_view name) const;

    // Starts `name` from its beginning; false, and nothing changes, for an unknown state.
    bool play(std::string_view name);
    // The state last played, empty before the first play.
    const std::string& state() const { return state_; }
    // Whether the state last played has not reached its length yet.
    bool playing() const { return ending_.active(); }

    // `onPlay` hears a state's name each time it starts: where a state's motion and its timed events begin.
    std::function<void(const std::string& state)> onPlay;
    std::function<void(const std::string& state)> onEnd;

private:
    std::map<std::string, double, std::less<>> lengths_;
    std::string state_;
    TaskHandle ending_;
};

}  // namespace kav
