#pragma once

#include <cstdint>
#include <vector>

namespace kav {

// Decoded pixels, 8-bit RGBA, rows top to bottom.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};

}  // namespace kav
