#pragma once

#include "platform/ui/Text.h"

namespace kav {

// Where a block `size` long starts inside `room` starting at `start`, aligned as `align` says.
inline float alignedStart(TextAlign align, float start, float room, float size) {
    switch (align) {
        case TextAlign::Start: return start;
        case TextAlign::Center: return start + (room - size) / 2;
        case TextAlign::End: return start + room - size;
    }
    return start;
}

}  // namespace kav
