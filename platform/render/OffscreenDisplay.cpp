/*
 * Renders a scene into a surface in memory and reads the pixels back from it. openOffscreen
 * creates the surface and a software renderer bound to it, then hands both to the display, which
 * owns them from there on. present paints into the surface, and capture copies out what it holds.
 */
#include <SDL.h>

#include <memory>
#include <optional>

#include "platform/render/Display.h"
#include "platform/render/Painter.h"
#include "platform/render/SdlLibraries.h"
#include "platform/render/SurfacePixels.h"
#include "platform/ui/Scene.h"

namespace kav {

namespace {

// Draws with SDL's software renderer into memory: no display server needed.
class OffscreenDisplay final : public Display {
public:
    OffscreenDisplay(SdlLibraries libraries, SDL_Surface* surface, SDL_Renderer* renderer)
        : libraries_(std::move(libraries)), surface_(surface), renderer_(renderer), painter_(renderer) {}
    ~OffscreenDisplay() override {
        // The order matters: the painter's textures belong to the renderer, and the renderer draws
        // into the surface.
        painter_.reset();
        SDL_DestroyRenderer(renderer_);
        SDL_FreeSurface(surface_);
    }

    Vec2 size() const override { return {static_cast<float>(surface_->w), static_cast<float>(surface_->h)}; }
    // There is no window to close, so the answer is always true.
    bool pollInput(Scene&) override { return true; }
    void present(const Scene& scene) override {
        painter_->paint(scene);
        SDL_RenderPresent(renderer_);
    }
    Picture capture() override { return surfacePixels(surface_); }

private:
    // Members are destroyed after the destructor's body, so the libraries are still held while the
    // SDL objects above are freed.
    SdlLibraries libraries_;
    SDL_Surface* surface_;
    SDL_Renderer* renderer_;
    std::optional<Painter> painter_;
};

}  // namespace

std::expected<std::unique_ptr<Display>, std::string> openOffscreen(int width, int height) {
    auto libraries = SdlLibraries::acquire(0);
    if (!libraries) return std::unexpected(libraries.error());
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return std::unexpected(std::string(SDL_GetError()));
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (!renderer) {
        SDL_FreeSurface(surface);
        return std::unexpected(std::string(SDL_GetError()));
    }
    return std::make_unique<OffscreenDisplay>(std::move(*libraries), surface, renderer);
}

}  // namespace kav
