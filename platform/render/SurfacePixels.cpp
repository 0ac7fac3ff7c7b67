/*
 * Converts a surface of another pixel format into tightly packed RGBA rows in a newly allocated
 * picture; the surface stays the caller's to free.
 */
#include "platform/render/SurfacePixels.h"

namespace kav {

Picture surfacePixels(SDL_Surface* surface) {
    Picture picture{surface->w, surface->h,
                    std::vector<std::uint8_t>(static_cast<std::size_t>(surface->w) * surface->h * 4)};
    SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels, surface->pitch,
                      SDL_PIXELFORMAT_RGBA32, picture.rgba.data(), surface->w * 4);
    return picture;
}

}  // namespace kav
