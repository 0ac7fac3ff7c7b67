/*
 * Draws a skeleton's posed quads, choosing for each the cheapest way its shape allows.
 * paintSkeleton sets the clip, origin and opacity, then passes the quads in the view's order to
 * drawQuad, so later ones cover earlier ones. drawQuad tries a scaled copy, then a plain or
 * rotated copy of the page, and leaves sheared or pictureless quads to two triangles. Textures
 * come from the caller's two callbacks and are not destroyed here.
 */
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
            // Without an overlap an empty clip is set; passing null would lift clipping instead.
            if (!SDL_IntersectRect(&current, &mask, &mask)) mask = {0, 0, 0, 0};
        }
        SDL_RenderSetClipRect(renderer_, &mask);
    }
    // Null turns clipping off again when none was active before.
    ~MaskClip() { SDL_RenderSetClipRect(renderer_, previous_ ? &*previous_ : nullptr); }
    MaskClip(const MaskClip&) = delete;
    MaskClip& operator=(const MaskClip&) = delete;

private:
    SDL_Renderer* renderer_;
    std::optional<SDL_Rect> previous_;
};

struct ScreenQuad {
    std::array<SDL_FPoint, 4> corners;  // bottom-left, bottom-right, top-right, top-left of the region
};

// A quad that is a rectangle, turned and perhaps mirrored, as the renderer's rotated copy takes it.
struct TurnedRect {
    SDL_FRect target;
    double degrees = 0;
    SDL_RendererFlip flip = SDL_FLIP_NONE;
};

// Measures the sides leaving the bottom-left corner. Upright, a bottom side of (10, 0) and a left
// side of (0, -5) give a cross product of -50, so no flip; a left side of (0, 5) gives 50, and the
// copy is flipped vertically.
std::optional<TurnedRect> asTurnedRect(const ScreenQuad& quad) {
    const SDL_FPoint& p0 = quad.corners[0];
    const float ax = quad.corners[1].x - p0.x, ay = quad.corners[1].y - p0.y;
    const float bx = quad.corners[3].x - p0.x, by = quad.corners[3].y - p0.y;
    // The dot product divided by width * height is the cosine of the corner angle, so the 0.01
    // limit lets through about half a degree off square.
    const float width = std::hypot(ax, ay), height = std::hypot(bx, by);
    if (width < 0.5f || height < 0.5f) return std::nullopt;
    // Sheared quads (a skewed parent) need the triangle path.
    if (std::abs(ax * bx + ay * by) > 0.01f * width * height) return std::nullopt;
    // On screen, y grows downwards: the region's top edge lies against the turn of its bottom edge.
    const bool mirrored = ax * by - ay * bx > 0;
    // The rotated copy turns about the middle of its target, so the unturned rectangle is placed
    // around the quad's centre, halfway along its diagonal.
    const float cx = (p0.x + quad.corners[2].x) / 2, cy = (p0.y + quad.corners[2].y) / 2;
    return TurnedRect{{cx - width / 2, cy - height / 2, width, height},
                      std::atan2(ay, ax) * 180.0 / M_PI,
                      mirrored ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE};
}

// The textures a skeleton is drawn with.
struct QuadTextures {
    const PictureTextures& pictures;
    const ScaledTextures& scaled;
};

// The caller's textures are reused between draws, so tint and opacity are set afresh instead of
// inheriting the last values.
void setBlending(SDL_Texture* texture, std::uint8_t opacity) {
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, opacity);
}

void drawQuad(SDL_Renderer* renderer, const PoseQuad& quad, const TextureAtlas& atlas, SDL_FPoint origin, float scale,
              std::uint8_t opacity, const QuadTextures& textures) {
    const std::optional<Sprite> sprite = atlas.sprite(quad.region);
    const bool pictured = sprite && sprite->picture;
    ScreenQuad screen;
    // Skeleton y grows upwards and screen y downwards: with origin (100, 200) and scale 2, corner
    // (10, 30) lands at (120, 140).
    const std::array<Vec2, 4> corners = quad.corners();
    for (std::size_t i = 0; i < corners.size(); ++i)
        screen.corners[i] = {origin.x + corners[i].x * scale, origin.y - corners[i].y * scale};
    // The software renderer fills triangles pixel by pixel; a rectangle copies many times faster.
    const std::optional<TurnedRect> rect = pictured ? asTurnedRect(screen) : std::nullopt;
    if (rect) {
        const SDL_Rect source{sprite->pixels.x, sprite->pixels.y, sprite->pixels.width, sprite->pixels.height};
        const bool upright = std::abs(rect->degrees) < 0.05 && rect->flip == SDL_FLIP_NONE;
        // Rounded to whole pixels because the kept copy is requested at exactly this size and then
        // drawn without stretching.
        const SDL_Rect exact{
            static_cast<int>(std::lround(rect->target.x)), static_cast<int>(std::lround(rect->target.y)),
            static_cast<int>(std::lround(rect->target.w)), static_cast<int>(std::lround(rect->target.h))};
        // The whole page as a texture only where no scaled copy of the region serves: it is as large as the page.
        if (SDL_Texture* kept = upright ? textures.scaled(sprite->picture, source, exact.w, exact.h) : nullptr) {
            setBlending(kept, opacity);
            SDL_RenderCopy(renderer, kept, nullptr, &exact);
            return;
        }
        if (SDL_Texture* texture = textures.pictures(sprite->picture)) {
            setBlending(texture, opacity);
            if (upright)
                SDL_RenderCopyF(renderer, texture, &source, &rect->target);
            else
                SDL_RenderCopyExF(renderer, texture, &source, &rect->target, rect->degrees, nullptr, rect->flip);
            return;
        }
    }
    // When a rectangle's page texture could not be had above, it is not asked for again, and the
    // quad falls to the placeholder colour.
    SDL_Texture* texture = pictured && !rect ? textures.pictures(sprite->picture) : nullptr;
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
    if (texture) {
        const auto width = static_cast<float>(sprite->picture->width);
        const auto height = static_cast<float>(sprite->picture->height);
        // Texture coordinates are fractions of the page: a region at x 50, 100 wide, on a page of
        // 200 runs from 0.25 to 0.75.
        u0 = sprite->pixels.x / width;
        v0 = sprite->pixels.y / height;
        u1 = (sprite->pixels.x + sprite->pixels.width) / width;
        v1 = (sprite->pixels.y + sprite->pixels.height) / height;
    }
    SDL_Color color = texture ? SDL_Color{255, 255, 255, 255} : kPlaceholder;
    color.a = opacity;
    // Same order as the corners. The bottom ones take v1, since picture rows count from the top.
    const std::array<SDL_FPoint, 4> uv{SDL_FPoint{u0, v1}, {u1, v1}, {u1, v0}, {u0, v0}};
    std::array<SDL_Vertex, 4> vertices{};
    for (std::size_t i = 0; i < vertices.size(); ++i) vertices[i] = {screen.corners[i], color, uv[i]};
    // Both triangles share the diagonal from bottom-left to top-right.
    constexpr std::array<int, 6> kTriangles{0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer, texture, vertices.data(), static_cast<int>(vertices.size()), kTriangles.data(),
                       static_cast<int>(kTriangles.size()));
}

}  // namespace

void paintSkeleton(SDL_Renderer* renderer, const SkeletonView& view, const SDL_FRect& area, float scale, float alpha,
                   const PictureTextures& textures, const ScaledTextures& scaled) {
    std::optional<MaskClip> clip;
    // The clip lasts until this function returns, so it covers the whole loop below.
    if (view.mask) clip.emplace(renderer, area);
    // Quads without a texture blend by the renderer's draw mode, so placeholders need this to
    // fade.
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    // The skeleton's origin sits at the middle of the area's bottom edge.
    const SDL_FPoint origin{area.x + area.w / 2, area.y + area.h};
    // Alpha 0.5 gives 127.5, rounded to 128.
    const auto opacity = static_cast<std::uint8_t>(std::lround(std::clamp(alpha, 0.0f, 1.0f) * 255));
    const QuadTextures quadTextures{textures, scaled};
    for (const PoseQuad& quad : view.quads())
        drawQuad(renderer, quad, view.atlas(), origin, scale, opacity, quadTextures);
}

}  // namespace kav
