#pragma once

#include <cstdint>

namespace kav {

// How a carousel lays out its cards: the gap between two cards (added to the scaled card width), the scale of
// the centred card and of the others, and how long a change of scale takes.
struct ScrollLayoutInfo {
    std::int32_t spacing = 280;
    float zoomScale = 1.0f;
    float normalScale = 0.8f;
    float scallingSpeed = 0.7f;  // seconds
};

}  // namespace kav
