#pragma once

#include "platform/ui/Component.h"

namespace kav {

// Set by an event inside a reveal animation at the moment its card has arrived; the chest screen clears it
// before each reveal and waits for it.
class ChestAnimationTrigger : public Component {
public:
    void triggerAnimation() { animationTriggered = true; }
    void reinitializeTrigger() { animationTriggered = false; }

    bool animationTriggered = false;
};

}  // namespace kav
