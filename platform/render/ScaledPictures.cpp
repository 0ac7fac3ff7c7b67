#include "platform/render/ScaledPictures.h"

#include "platform/render/PixelChecks.h"

namespace kav {
namespace {

constexpr int kWorthKeeping = 64 * 64;
constexpr std::uint64_t kKeepUnusedFrames = 120;

}  // namespace

ScaledPictures::~ScaledPictures() {
    for (auto& [key, entry] : entries_)
        if (entry.scaled.texture) SDL_DestroyTexture(entry.scaled.texture);
}

ScaledPictures::Found ScaledPictures::find(const std::shared_ptr<const Picture>& picture, const SDL_Rect& source,
                                           int width, int height) {
    if (width * height < kWorthKeeping || source.w * source.h < kWorthKeeping || !wholePicture(*picture)) return {};
    Entry& entry = entries_[Key{picture.get(), source.x, source.y, source.w, source.h}];
    // The address may belong to a newer picture once the old one is gone.
    const bool same = entry.picture.lock() == picture && entry.width == width && entry.height == height;
    if (!same) {
        if (entry.scaled.texture) SDL_DestroyTexture(entry.scaled.texture);
        entry = Entry{picture, width, height, scaled(*picture, source, width, height), frame_, frame_};
    }
    entry.lastUsed = frame_;
    return entry.scaled;
}

// Stretched straight into the texture's own pixels, with no surface in between.
ScaledPictures::Found ScaledPictures::scaled(const Picture& picture, const SDL_Rect& source, int width, int height) {
    SDL_Surface* whole =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(picture.rgba.data()), picture.width,
                                           picture.height, 32, picture.width * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_Texture* texture =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, width, height);
    SDL_Surface* part = nullptr;
    Found found;
    if (whole && texture && SDL_LockTextureToSurface(texture, nullptr, &part) == 0) {
        const bool stretched = SDL_SoftStretch(whole, &source, part, nullptr) == 0;
        if (stretched)
            found = {texture, opaquePixels(static_cast<const std::uint8_t*>(part->pixels), width, height, part->pitch)};
        SDL_UnlockTexture(texture);
    }
    SDL_FreeSurface(whole);
    if (!found.texture && texture) SDL_DestroyTexture(texture);
    return found;
}

void ScaledPictures::endFrame() {
    ++frame_;
    std::erase_if(entries_, [this](auto& item) {
        // A size asked for in one frame only (an animated one) goes once the next frame did not ask for it; a copy
        // of a picture nobody holds any more (the chapter that showed it was left) is never drawn again.
        const Entry& entry = item.second;
        const std::uint64_t keep = entry.lastUsed > entry.firstUsed ? kKeepUnusedFrames : 1;
        if (frame_ - entry.lastUsed <= keep && !entry.picture.expired()) return false;
        if (entry.scaled.texture) SDL_DestroyTexture(entry.scaled.texture);
        return true;
    });
}

}  // namespace kav
