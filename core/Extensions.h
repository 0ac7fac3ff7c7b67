#pragma once

#include <functional>

#include "platform/sched/Routine.h"

namespace kav {
class Behaviour;
}  // namespace kav

namespace kav::Extensions {

// Runs `action` once, `delay` seconds from now on the game clock and never in the current frame (a delay of
// 0 runs it on the next one). The wait belongs to `behaviour`: destroying its node calls the action off.
void Invoke(Behaviour& behaviour, std::function<void()> action, double delay);
Routine InvokeRoutine(std::function<void()> action, double delay);

}  // namespace kav::Extensions
