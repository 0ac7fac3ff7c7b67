#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "content/tool/Canvas.h"
#include "platform/data/Picture.h"

namespace kav {

// The chapter pictures, drawn from their names: the same name always gives the same picture.
inline constexpr int kBackgroundWidth = 1920;
inline constexpr int kBackgroundHeight = 2048;
inline constexpr int kSpeakerWidth = 754;
inline constexpr int kSpeakerHeight = 2275;

// A landscape: a sky in two colours, a sun or moon, rows of hills or a skyline, and water or ground in front.
Picture drawBackground(std::string_view name);
// A still speaker: a standing figure on a clear ground, its feet on the bottom edge.
Picture drawSpeaker(std::string_view name);
// A story cover of any size: the story's colours as a gradient with large circles and a band of the accent colour
// that carries the story's title.
Picture drawCover(std::string_view storyId, Colour coverColour, Colour accentColour, int width, int height,
                  const std::string& title);

}  // namespace kav
