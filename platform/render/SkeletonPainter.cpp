#include "platform/render/SkeletonPainter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <optional>

#include "platform/media/SkeletonView.h"

namespace kav {

namespace {

constexpr SDL_Color kPlaceholder{190, 190, 200, 255};

// Keeps the renderer's clip inside `area` while it lives, then puts the previous clip back.
class MaskClip {
public:
    MaskClip(SDL_Renderer* renderer, const SDL_FRect& area) : renderer_(renderer) {
        SDL_Rect mask{static_cast<int>(std::floor(area.x)), static_cast<int>(std::floor(area.y)),
                      static_cast<int>(std::ceil(area.w)), static_cast<int>(std::ceil(area.h))};
        if (SDL_RenderIsClipEnabled(renderer_)) {
            SDL_Rect current;
            SDL_RenderGetClipRect(renderer_, &current);
            previous_ = current;
            if (!SDL_IntersectRect(&current, &mask, &mask)) mask = {0, 0, 0, 0};
        }
        SDL_RenderSetClipRect(renderer_, &mask);
    }
    ~MaskClip() { SDL_RenderSetClipRect(renderer_, previous_ ? &*previous_ : nullptr); }
    MaskClip(const MaskClip&) = delete;
    MaskClip& operator=(const MaskClip&) = delete;

private:
    SDL_Renderer* renderer_;
    std::optional<SDL_Rect> previous_;
};

void drawQuad(SDL_Renderer* renderer, const PoseQuad& quad, const TextureAtlas& atlas, SDL_FPoint origin, float scale,
              std::uint8_t opacity, const PictureTextures& textures) {
    const std::optional<Sprite> sprite = atlas.sprite(quad.region);
    SDL_Texture* texture = sprite && sprite->picture ? textures(sprite->picture) : nullptr;
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
    if (texture) {
        const auto width = static_cast<float>(sprite->picture->width);
        const auto height = static_cast<float>(sprite->picture->height);
        u0 = sprite->pixels.x / width;
        v0 = sprite->pixels.y / height;
        u1 = (sprite->pixels.x + sprite->pixels.width) / width;
        v1 = (sprite->pixels.y + sprite->pixels.height) / height;
    }
    SDL_Color color = texture ? SDL_Color{255, 255, 255, 255} : kPlaceholder;
    color.a = opacity;
    const std::array<Vec2, 4> corners = quad.corners();
    const std::array<SDL_FPoint, 4> uv{SDL_FPoint{u0, v1}, {u1, v1}, {u1, v0}, {u0, v0}};
    std::array<SDL_Vertex, 4> vertices{};
    for (std::size_t i = 0; i < vertices.size(); ++i)
        vertices[i] = {{origin.x + corners[i].x * scale, origin.y - corners[i].y * scale}, color, uv[i]};
    constexpr std::array<int, 6> kTriangles{0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer, texture, vertices.data(), static_cast<int>(vertices.size()), kTriangles.data(),
                       static_cast<int>(kTriangles.size()));
}

}  // namespace

void paintSkeleton(SDL_Renderer* renderer, const SkeletonView& view, const SDL_FRect& area, float scale, float alpha,
                   const PictureTextures& textures) {
    std::optional<MaskClip> clip;
    if (view.mask) clip.emplace(renderer, area);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    const SDL_FPoint origin{area.x + area.w / 2, area.y + area.h};
    const auto opacity = static_cast<std::uint8_t>(std::lround(std::clamp(alpha, 0.0f, 1.0f) * 255));
    for (const PoseQuad& quad : view.quads()) drawQuad(renderer, quad, view.atlas(), origin, scale, opacity, textures);
}

}  // namespace kav
