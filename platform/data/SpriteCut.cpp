#include "platform/data/SpriteCut.h"

#include <algorithm>
#include <utility>

namespace kav {
namespace {

// The overlap of [start, start + length) with [0, limit), as a start and a length of at least 0.
std::pair<int, int> clampSpan(int start, int length, int limit) {
    const long long first = std::clamp<long long>(start, 0, limit);
    const long long last = std::clamp<long long>(static_cast<long long>(start) + length, first, limit);
    return {static_cast<int>(first), static_cast<int>(last - first)};
}

}  // namespace

Sprite cutSprite(std::shared_ptr<const Picture> picture, Sprite::PixelRect rect, Vec2 pivot, std::string name) {
    if (picture) {
        std::tie(rect.x, rect.width) = clampSpan(rect.x, rect.width, picture->width);
        std::tie(rect.y, rect.height) = clampSpan(rect.y, rect.height, picture->height);
    }
    return Sprite{std::move(name), std::move(picture), rect, pivot};
}

Sprite::PixelRect fromBottomLeft(Sprite::PixelRect bottomLeftRect, int pictureHeight) {
    bottomLeftRect.y = pictureHeight - bottomLeftRect.y - bottomLeftRect.height;
    return bottomLeftRect;
}

Sprite cutSpriteFromBottomLeft(std::shared_ptr<const Picture> picture, Sprite::PixelRect bottomLeftRect, Vec2 pivot,
                               std::string name) {
    const Sprite::PixelRect rect = picture ? fromBottomLeft(bottomLeftRect, picture->height) : bottomLeftRect;
    return cutSprite(std::move(picture), rect, pivot, std::move(name));
}

}  // namespace kav
