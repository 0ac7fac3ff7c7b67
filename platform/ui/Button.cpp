#include "platform/ui/Button.h"

#include "platform/sched/Guarded.h"

namespace kav {

void Button::click() {
    if (!interactable) return;
    // A listener may remove listeners or destroy the button's panel; run the ones present at the click.
    const auto listeners = listeners_;
    for (const auto& listener : listeners) runGuarded("button listener", listener);
}

}  // namespace kav
