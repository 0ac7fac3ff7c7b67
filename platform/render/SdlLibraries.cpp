/*
 * Pairs the start-up of SDL and SDL_ttf with their shutdown in a movable holder.
 */
#include "platform/render/SdlLibraries.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <utility>

namespace kav {

std::expected<SdlLibraries, std::string> SdlLibraries::acquire(std::uint32_t subsystems) {
    if (SDL_InitSubSystem(subsystems) != 0) return std::unexpected(std::string(SDL_GetError()));
    if (TTF_Init() != 0) {
        // Undoes the first step, since no holder exists yet to do it.
        SDL_QuitSubSystem(subsystems);
        return std::unexpected(std::string(TTF_GetError()));
    }
    return SdlLibraries(subsystems);
}

// The moved-from holder gives up its claim, so shutdown runs once per acquire.
SdlLibraries::SdlLibraries(SdlLibraries&& other) noexcept
    : subsystems_(other.subsystems_), held_(std::exchange(other.held_, false)) {}

SdlLibraries::~SdlLibraries() {
    if (!held_) return;
    // Shuts down in the reverse order of acquire.
    TTF_Quit();
    SDL_QuitSubSystem(subsystems_);
}

std::string fontFile(bool bold) {
    return std::string(KAV_FONT_DIR) + (bold ? "/DejaVuSans-Bold.ttf" : "/DejaVuSans.ttf");
}

}  // namespace kav
