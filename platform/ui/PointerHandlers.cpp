/*
 * Selects the callback for a pointer phase and tells which phases the component takes.
 */
#include "platform/ui/PointerHandlers.h"

namespace kav {

bool PointerHandlers::handlesPointer(PointerPhase phase) const {
    switch (phase) {
        // A drag goes to one component from its beginning to its end.
        case PointerPhase::BeginDrag:
        case PointerPhase::Drag:
        // One drag callback claims all three phases; onPointer() skips those whose callback is
        // empty.
        case PointerPhase::EndDrag: return onBeginDrag || onDrag || onEndDrag;
        default: return static_cast<bool>(handler(phase));
    }
}

const PointerHandlers::Handler& PointerHandlers::handler(PointerPhase phase) const {
    switch (phase) {
        case PointerPhase::Press: return onPress;
        case PointerPhase::Release: return onRelease;
        case PointerPhase::Click: return onClick;
        case PointerPhase::BeginDrag: return onBeginDrag;
        case PointerPhase::Drag: return onDrag;
        case PointerPhase::EndDrag: return onEndDrag;
    }
    // Reached only by a value outside the enum, as the switch covers every phase.
    return onClick;
}

}  // namespace kav
