#include <SDL.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/render/Display.h"
#include "platform/render/FrameFingerprint.h"
#include "platform/render/Painter.h"
#include "platform/render/SdlLibraries.h"
#include "platform/render/SurfacePixels.h"
#include "platform/ui/Scene.h"

namespace kav {

namespace {

// The canvas is drawn at the window's pixel size when it opened, and scaled to the window, letterboxed, once it is
// resized, so the portrait aspect holds. Drawn at its own size, a frame costs no scaling and pictures are kept at
// the size they are seen.
class WindowDisplay final : public Display {
public:
    WindowDisplay(SdlLibraries libraries, SDL_Window* window, SDL_Renderer* renderer, Vec2 size)
        : libraries_(std::move(libraries)), window_(window), renderer_(renderer), size_(size), painter_(renderer) {}
    ~WindowDisplay() override {
        painter_.reset();
        SDL_DestroyRenderer(renderer_);
        SDL_DestroyWindow(window_);
    }

    Vec2 size() const override { return size_; }

    bool pollInput(Scene& scene) override {
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
            if (event.type == SDL_WINDOWEVENT) redrawNeeded_ = true;  // shown, exposed, resized: the pixels are gone
            if (!handle(scene, event)) return false;
        }
        return true;
    }

    // Draws only when the frame would look different from the one the window shows: a still screen costs
    // next to nothing.
    void present(const Scene& scene) override {
        const std::vector<DrawItem> items = buildDrawList(scene);
        std::string fingerprint = frameFingerprint(scene, items);
        if (!redrawNeeded_ && fingerprint == shown_) return;
        painter_->paint(scene, items);
        SDL_RenderPresent(renderer_);
        shown_ = std::move(fingerprint);
        redrawNeeded_ = false;
    }

    Picture capture() override {
        int width = 0, height = 0;
        SDL_GetRendererOutputSize(renderer_, &width, &height);
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
        if (!surface) return {};
        SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, surface->pixels, surface->pitch);
        Picture picture = surfacePixels(surface);
        SDL_FreeSurface(surface);
        return picture;
    }

private:
    static Vec2 canvasPoint(const Scene& scene, int x, int y) {
        return scene.canvas().toCanvas({static_cast<float>(x), static_cast<float>(y)});
    }

    static bool handle(Scene& scene, const SDL_Event& event) {
        EventSystem& events = scene.events();
        switch (event.type) {
            case SDL_QUIT: return false;
            case SDL_MOUSEBUTTONDOWN:
                if (event.button.button == SDL_BUTTON_LEFT)
                    events.pointerDown(canvasPoint(scene, event.button.x, event.button.y));
                break;
            case SDL_MOUSEMOTION:
                if (event.motion.state & SDL_BUTTON_LMASK)
                    events.pointerMove(canvasPoint(scene, event.motion.x, event.motion.y));
                break;
            case SDL_MOUSEBUTTONUP:
                if (event.button.button == SDL_BUTTON_LEFT)
                    events.pointerUp(canvasPoint(scene, event.button.x, event.button.y));
                break;
            case SDL_TEXTINPUT: events.typeText(event.text.text); break;
            case SDL_KEYDOWN:
                switch (event.key.keysym.sym) {
                    case SDLK_ESCAPE:
                    case SDLK_AC_BACK: scene.pressBack(); break;
                    case SDLK_BACKSPACE: events.backspace(); break;
                    case SDLK_RETURN:
                    case SDLK_KP_ENTER: events.submit(); break;
                    default: break;
                }
                break;
            case SDL_WINDOWEVENT:
                if (event.window.event == SDL_WINDOWEVENT_MINIMIZED) scene.broadcastPause(true);
                if (event.window.event == SDL_WINDOWEVENT_RESTORED) scene.broadcastPause(false);
                break;
            default: break;
        }
        return true;
    }

    SdlLibraries libraries_;
    SDL_Window* window_;
    SDL_Renderer* renderer_;
    Vec2 size_;
    std::optional<Painter> painter_;
    std::string shown_;  // the fingerprint of what the window shows
    bool redrawNeeded_ = true;
};

}  // namespace

std::expected<std::unique_ptr<Display>, std::string> openWindow(const std::string& title, int width, int height) {
    const bool driverChosen = SDL_getenv("SDL_VIDEODRIVER") != nullptr;
    if (!driverChosen && !SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY"))
        return std::unexpected(std::string("no display: neither DISPLAY nor WAYLAND_DISPLAY is set"));
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    auto libraries = SdlLibraries::acquire(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    if (!libraries) return std::unexpected(libraries.error());
    // Without a display server SDL falls back to drivers that show nothing; a window there helps nobody.
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if (!driverChosen && (driver == "offscreen" || driver == "dummy"))
        return std::unexpected("no display: only the " + driver + " video driver is available");
    SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) return std::unexpected(std::string(SDL_GetError()));
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // The software renderer, as headless, straight into the window's own pixels: an accelerated one (or SDL's
    // accelerated window surface) brings a GL stack that, without a GPU, renders on threads of its own and keeps
    // a copy of every texture, for twice the memory and the processor time.
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) {
        SDL_DestroyWindow(window);
        return std::unexpected(std::string(SDL_GetError()));
    }
    int pixelsWide = width, pixelsHigh = height;
    SDL_GetRendererOutputSize(renderer, &pixelsWide, &pixelsHigh);
    SDL_RenderSetLogicalSize(renderer, pixelsWide, pixelsHigh);
    return std::make_unique<WindowDisplay>(std::move(*libraries), window, renderer,
                                           Vec2{static_cast<float>(pixelsWide), static_cast<float>(pixelsHigh)});
}

}  // namespace kav
