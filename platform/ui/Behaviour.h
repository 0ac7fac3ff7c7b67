#pragma once

#include <string>

#include "platform/sched/Routine.h"
#include "platform/ui/Component.h"

namespace kav {

class Scene;

// Game logic attached to a node. awake() runs when it is added; start() on the first frame its node is
// active, before the first update(); update() once a frame while active; onDestroy() when the node goes.
class Behaviour : public Component {
public:
    virtual void awake() {}
    virtual void start() {}
    virtual void update() {}
    virtual void onDestroy() {}
    virtual void onApplicationPause(bool /*paused*/) {}
    // The app is about to end, before anything is destroyed.
    virtual void onApplicationQuit() {}

    bool enabled = true;

    Scene& scene() const;
    // Starts a routine owned by this behaviour: it ends when the behaviour's node is destroyed.
    void startRoutine(Routine routine, std::string name = "routine");

private:
    friend class Scene;
    bool started_ = false;
};

}  // namespace kav
