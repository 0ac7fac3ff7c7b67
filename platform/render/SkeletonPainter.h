#pragma once

#include <SDL.h>

#include <functional>
#include <memory>
#include <string>

#include "platform/data/Picture.h"

namespace kav {

class SkeletonView;

// The texture of a picture, kept by the caller; null when it cannot be made.
using PictureTextures = std::function<SDL_Texture*(const std::shared_ptr<const Picture>&)>;
// A part of a picture kept at a size, when the caller keeps it; null otherwise.
using ScaledTextures =
    std::function<SDL_Texture*(const std::shared_ptr<const Picture>&, const SDL_Rect& source, int width, int height)>;

// Draws the view's quads as textured triangles over `area`, its node rect in pixels, at `scale` pixels per
// canvas unit; a region whose page has no picture is drawn as a flat quad. A masked view stays inside `area`.
void paintSkeleton(SDL_Renderer* renderer, const SkeletonView& view, const SDL_FRect& area, float scale, float alpha,
                   const PictureTextures& textures, const ScaledTextures& scaled);

}  // namespace kav
