/*
 * Writes a picture to a PNG file through a temporary SDL surface, returning failures as text.
 */
#include <SDL.h>
#include <SDL_image.h>

#include "platform/render/Display.h"

namespace kav {

std::expected<void, std::string> savePng(const Picture& picture, const std::filesystem::path& file) {
    if (picture.width <= 0 || picture.height <= 0) return std::unexpected(std::string("empty picture"));
    // The surface borrows the picture's pixels without copying them, so the picture must outlive
    // it; freeing the surface leaves the pixels alone.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(picture.rgba.data()), picture.width,
                                           picture.height, 32, picture.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return std::unexpected(std::string(SDL_GetError()));
    const int status = IMG_SavePNG(surface, file.c_str());
    SDL_FreeSurface(surface);
    if (status != 0) return std::unexpected("cannot write " + file.string() + ": " + IMG_GetError());
    return {};
}

}  // namespace kav
