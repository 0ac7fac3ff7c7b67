#pragma once

#include "platform/ui/Geometry.h"

namespace kav {

enum class PointerPhase { Press, Release, Click, BeginDrag, Drag, EndDrag };

struct PointerEvent {
    PointerPhase phase = PointerPhase::Click;
    Vec2 position;  // canvas units
    Vec2 delta;     // since the previous drag event; for BeginDrag, since the press
};

}  // namespace kav
