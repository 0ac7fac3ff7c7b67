#pragma once

#include <SDL.h>

#include "platform/data/Picture.h"

namespace kav {

// A copy of a surface's pixels as RGBA.
Picture surfacePixels(SDL_Surface* surface);

}  // namespace kav
