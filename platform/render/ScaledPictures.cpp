#include "platform/render/ScaledPictures.h"

namespace kav {
namespace {

constexpr int kWorthKeeping = 64 * 64;
constexpr std::uint64_t kKeepUnusedFrames = 120;

}  // namespace

ScaledPictures::~ScaledPictures() {
    for (auto& [key, entry] : entries_)
        if (entry.texture) SDL_DestroyTexture(entry.texture);
}

SDL_Texture* ScaledPictures::find(const std::shared_ptr<const Picture>& picture, const SDL_Rect& source, int width,
                                  int height) {
    if (width * height < kWorthKeeping || source.w * source.h < kWorthKeeping) return nullptr;
    Entry& entry = entries_[Key{picture.get(), source.x, source.y, source.w, source.h}];
    // The address may belong to a newer picture once the old one is gone.
    const bool same = entry.picture.lock() == picture && entry.width == width && entry.height == height;
    const bool askedLastFrame = same && entry.lastUsed + 1 >= frame_;
    if (!same) {
        if (entry.texture) SDL_DestroyTexture(entry.texture);
        entry = Entry{picture, width, height, nullptr, frame_};
        return nullptr;
    }
    entry.lastUsed = frame_;
    if (!entry.texture && askedLastFrame) entry.texture = scaled(*picture, source, width, height);
    return entry.texture;
}

SDL_Texture* ScaledPictures::scaled(const Picture& picture, const SDL_Rect& source, int width, int height) {
    SDL_Surface* whole =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(picture.rgba.data()), picture.width,
                                           picture.height, 32, picture.width * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_Surface* part = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Texture* texture = nullptr;
    if (whole && part && SDL_SoftStretch(whole, &source, part, nullptr) == 0)
        texture = SDL_CreateTextureFromSurface(renderer_, part);
    SDL_FreeSurface(part);
    SDL_FreeSurface(whole);
    return texture;
}

void ScaledPictures::endFrame() {
    ++frame_;
    std::erase_if(entries_, [this](auto& item) {
        if (frame_ - item.second.lastUsed <= kKeepUnusedFrames) return false;
        if (item.second.texture) SDL_DestroyTexture(item.second.texture);
        return true;
    });
}

}  // namespace kav
