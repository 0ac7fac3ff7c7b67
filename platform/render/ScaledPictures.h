#pragma once

#include <SDL.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>

#include "platform/data/Picture.h"

namespace kav {

// Pictures drawn again and again at one size other than their own (a background, a character's arm) are kept
// scaled: the software renderer then copies or blends them pixel for pixel instead of stretching them each
// frame, and no texture of the whole picture at its own size is needed beside. A size asked for in one frame only
// goes after the next, so animated sizes never fill the cache.
class ScaledPictures {
public:
    explicit ScaledPictures(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~ScaledPictures();
    ScaledPictures(const ScaledPictures&) = delete;
    ScaledPictures& operator=(const ScaledPictures&) = delete;

    struct Found {
        SDL_Texture* texture = nullptr;
        bool opaque = false;  // every pixel has full alpha
    };
    // The `source` part of the picture (pixels, top-left origin) at `width` x `height`; no texture when the part is
    // too small to be worth keeping. The caller sets the texture's blending and tints.
    Found find(const std::shared_ptr<const Picture>& picture, const SDL_Rect& source, int width, int height);
    // Called once a frame: lets go of what the last frames did not use.
    void endFrame();

private:
    using Key = std::tuple<const Picture*, int, int, int, int>;  // picture, source x, y, width, height
    struct Entry {
        std::weak_ptr<const Picture> picture;
        int width = 0, height = 0;
        Found scaled;
        std::uint64_t firstUsed = 0;
        std::uint64_t lastUsed = 0;
    };

    Found scaled(const Picture& picture, const SDL_Rect& source, int width, int height);

    SDL_Renderer* renderer_;
    std::map<Key, Entry> entries_;
    std::uint64_t frame_ = 0;
};

}  // namespace kav
