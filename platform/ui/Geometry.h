/*
 * Plain value types for canvas rectangles and 8-bit colours, compared field by field.
 */
#pragma once

#include <algorithm>
#include <cstdint>

#include "platform/data/Vec2.h"

namespace kav {

// Canvas units, as Vec2.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    Vec2 min() const { return {x, y}; }
    Vec2 max() const { return {x + width, y + height}; }
    Vec2 size() const { return {width, height}; }
    Vec2 center() const { return {x + width / 2, y + height / 2}; }
    // The right and bottom edges are outside, so a point on the border of two adjoining rects
    // belongs to one of them.
    bool contains(Vec2 p) const { return p.x >= x && p.y >= y && p.x < x + width && p.y < y + height; }
    Rect intersect(const Rect& o) const {
        const float left = std::max(x, o.x), top = std::max(y, o.y);
        const float right = std::min(x + width, o.x + o.width), bottom = std::min(y + height, o.y + o.height);
        // Rects that do not overlap give a zero width or height, never a negative one, and
        // contains() is then false for every point.
        return {left, top, std::max(0.0f, right - left), std::max(0.0f, bottom - top)};
    }
    friend bool operator==(const Rect&, const Rect&) = default;
};

struct Color {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    static constexpr Color rgb(std::uint32_t hex, std::uint8_t alpha = 255) {
        // Each cast keeps the low eight bits: 0xFF8000 gives r 255, g 128, b 0.
        return {static_cast<std::uint8_t>(hex >> 16), static_cast<std::uint8_t>(hex >> 8),
                static_cast<std::uint8_t>(hex), alpha};
    }
    friend bool operator==(const Color&, const Color&) = default;
};

}  // namespace kav
