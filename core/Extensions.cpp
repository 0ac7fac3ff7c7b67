/*
 * Delays an action by running a small coroutine on a behaviour.
 */
#include "core/Extensions.h"

#include "platform/ui/Behaviour.h"

namespace kav::Extensions {

void Invoke(Behaviour& behaviour, std::function<void()> action, double delay) {
    behaviour.startRoutine(InvokeRoutine(std::move(action), delay), "invoke");
}

// Takes `action` by value because the coroutine outlives the call that started it; an empty one is
// skipped after the wait.
Routine InvokeRoutine(std::function<void()> action, double delay) {
    co_await Wait::seconds(delay);
    if (action) action();
}

}  // namespace kav::Extensions
