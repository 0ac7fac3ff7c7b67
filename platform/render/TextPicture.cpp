/*
 * Opens the font for the asked weight, has SDL_ttf draw the wrapped, centred text onto a surface,
 * and turns that surface into a Picture. Font and surface live for one call, and a step that fails
 * returns an error string instead of a picture.
 */
#include "platform/render/TextPicture.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include "platform/render/SdlLibraries.h"
#include "platform/render/SurfacePixels.h"

namespace kav {

std::expected<Picture, std::string> renderTextPicture(const std::string& text, int pixelSize, bool bold,
                                                      Color color, int wrapWidth) {
    auto libraries = SdlLibraries::acquire(0);
    if (!libraries) return std::unexpected(libraries.error());
    TTF_Font* font = TTF_OpenFont(fontFile(bold).c_str(), pixelSize);
    if (font == nullptr) return std::unexpected(std::string(TTF_GetError()));
    TTF_SetFontWrappedAlign(font, TTF_WRAPPED_ALIGN_CENTER);
    SDL_Surface* surface =
        TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), SDL_Color{color.r, color.g, color.b, color.a},
                                       static_cast<std::uint32_t>(wrapWidth));
    // The finished surface no longer needs the font, and closing it before the null check covers
    // the failing path too.
    TTF_CloseFont(font);
    if (surface == nullptr) return std::unexpected(std::string(TTF_GetError()));
    Picture picture = surfacePixels(surface);
    SDL_FreeSurface(surface);
    return picture;
}

}  // namespace kav
