#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/Geometry.h"

namespace kav {

// One stretch of marked-up text with a single style, or one inline sprite (then `text` is empty).
struct RichRun {
    std::string text;
    bool bold = false;
    bool italic = false;
    std::optional<Color> color;      // none: the component's own colour
    std::optional<Color> mark;       // a highlight drawn behind the run
    std::optional<float> monospace;  // advance of every character, in canvas units
    std::string sprite;              // <sprite name="x">
    std::optional<int> spriteIndex;  // <sprite index=N>

    bool isSprite() const { return !sprite.empty() || spriteIndex.has_value(); }
    bool operator==(const RichRun&) const = default;
};

// Splits mark-up (<b>, <i>, <color=#RRGGBB[AA]>, <mark=#RRGGBBAA>, <mspace=N>, <sprite name="x"> or
// <sprite index=N>) into styled runs. A tag that is unknown, malformed or closes nothing stays as text;
// <noparse>..</noparse> shows its content as it is.
std::vector<RichRun> parseRichText(std::string_view markup);

// Wraps text typed by a player so that none of it reads as mark-up.
std::string escapeRichText(std::string_view text);

}  // namespace kav
