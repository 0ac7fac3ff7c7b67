/*
 * Turns each series of a chart into triangles and draws them through SDL inside a clip that is put
 * back afterwards. paintChart converts the points to pixels once, then fillUnder and strokeLine
 * build quads from that same polyline. Both collect their quads in a Triangles batch of one
 * colour, which goes to the renderer in a single call. Series are drawn in the order the chart
 * gives them, so a later one covers an earlier one.
 */
#include "platform/render/ChartPainter.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/media/Chart.h"

namespace kav {

namespace {

SDL_Color tint(Color color, float alpha) {
    return {color.r, color.g, color.b, static_cast<Uint8>(std::lround(color.a * std::clamp(alpha, 0.0f, 1.0f)))};
}

class Triangles {
public:
    explicit Triangles(SDL_Color color) : color_(color) {}
    void quad(SDL_FPoint a, SDL_FPoint b, SDL_FPoint c, SDL_FPoint d) {
        // Corners are numbered from where this quad's vertices begin: the second quad starts at 4
        // and adds 4, 5, 6 and 4, 6, 7, two triangles sharing the diagonal a-c.
        const int first = static_cast<int>(vertices_.size());
        for (SDL_FPoint p : {a, b, c, d}) vertices_.push_back({p, color_, {0, 0}});
        for (int corner : {0, 1, 2, 0, 2, 3}) indices_.push_back(first + corner);
    }
    void draw(SDL_Renderer* renderer) const {
        if (indices_.empty() || color_.a == 0) return;
        SDL_RenderGeometry(renderer, nullptr, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                           static_cast<int>(indices_.size()));
    }

private:
    SDL_Color color_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
};

// The area between the line and the bottom edge of `area`.
void fillUnder(SDL_Renderer* renderer, const std::vector<SDL_FPoint>& line, float bottom, SDL_Color color) {
    Triangles under(color);
    for (std::size_t i = 1; i < line.size(); ++i)
        under.quad(line[i - 1], line[i], {line[i].x, bottom}, {line[i - 1].x, bottom});
    under.draw(renderer);
}

// Each segment as a band `width` pixels thick, with a square at each joint so that bends show no notch.
void strokeLine(SDL_Renderer* renderer, const std::vector<SDL_FPoint>& line, float width, SDL_Color color) {
    Triangles stroke(color);
    const float half = width / 2;
    for (std::size_t i = 1; i < line.size(); ++i) {
        const SDL_FPoint a = line[i - 1], b = line[i];
        const float dx = b.x - a.x, dy = b.y - a.y;
        const float length = std::hypot(dx, dy);
        // Two equal points have no direction, and the division below would be by zero.
        if (length <= 0) continue;
        // The segment's normal, half a width long: from (0, 0) to (10, 0) with width 2 it is (0,
        // 1), so the band spans y from -1 to 1.
        const float nx = -dy / length * half, ny = dx / length * half;
        stroke.quad({a.x + nx, a.y + ny}, {b.x + nx, b.y + ny}, {b.x - nx, b.y - ny}, {a.x - nx, a.y - ny});
    }
    // Inner points only; written as i + 1 so that an empty line does not wrap the unsigned size.
    for (std::size_t i = 1; i + 1 < line.size(); ++i) {
        const SDL_FPoint p = line[i];
        stroke.quad({p.x - half, p.y - half}, {p.x + half, p.y - half}, {p.x + half, p.y + half},
                    {p.x - half, p.y + half});
    }
    stroke.draw(renderer);
}

// The clip in force for the chart's node, narrowed to the chart's own area.
SDL_Rect clipTo(SDL_Renderer* renderer, const SDL_FRect& area) {
    SDL_Rect clip{static_cast<int>(std::floor(area.x)), static_cast<int>(std::floor(area.y)),
                  static_cast<int>(std::ceil(area.w)), static_cast<int>(std::ceil(area.h))};
    if (SDL_RenderIsClipEnabled(renderer)) {
        SDL_Rect outer;
        SDL_RenderGetClipRect(renderer, &outer);
        SDL_Rect both;
        // Without overlap the size is zero, which paintChart takes as nothing to draw.
        if (!SDL_IntersectRect(&outer, &clip, &both)) both = {clip.x, clip.y, 0, 0};
        clip = both;
    }
    return clip;
}

}  // namespace

void paintChart(SDL_Renderer* renderer, const Chart& chart, const SDL_FRect& area, float scale, float alpha) {
    if (area.w <= 0 || area.h <= 0) return;
    const bool clipped = SDL_RenderIsClipEnabled(renderer);
    SDL_Rect outer{};
    if (clipped) SDL_RenderGetClipRect(renderer, &outer);
    const SDL_Rect clip = clipTo(renderer, area);
    // Returns before the clip is changed, so there is nothing to restore.
    if (clip.w <= 0 || clip.h <= 0) return;
    SDL_RenderSetClipRect(renderer, &clip);
    // Geometry without a texture is blended by the renderer's draw mode, which an earlier fill may
    // have set to none.
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    for (const Chart::Drawn& series : chart.drawn()) {
        std::vector<SDL_FPoint> line;
        line.reserve(series.points.size());
        for (const ChartPoint& p : series.points) {
            const Vec2 world = chart.toWorld(p);
            line.push_back({world.x * scale, world.y * scale});
        }
        if (series.style.fill) fillUnder(renderer, line, area.y + area.h, tint(*series.style.fill, alpha));
        // A thickness of 2 at scale 0.25 would be half a pixel; it is drawn as 1.
        strokeLine(renderer, line, std::max(1.0f, series.style.thickness * scale), tint(series.style.line, alpha));
    }
    // Painter sets the clip once per item, so the node's remaining components still rely on it.
    SDL_RenderSetClipRect(renderer, clipped ? &outer : nullptr);
}

}  // namespace kav
