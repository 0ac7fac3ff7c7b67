/*
 * Keeps named series of points and works out the view, the coordinates and the drawn lines from
 * them on each request, caching none of these. Edits only set a dirty flag through changed();
 * update() advances the animations, looks for a moved or resized rect and then calls the listeners
 * at most once. The view's right end and its fitted height follow drawnPoints(), so they move
 * smoothly while a segment grows, whereas lastPoint() gives the target at once.
 */
#include "platform/media/Chart.h"

#include <algorithm>

#include "platform/sched/Scheduler.h"
#include "platform/ui/Node.h"
#include "platform/ui/Scene.h"

namespace kav {

namespace {

// A view of no extent would divide by zero: it is taken as one unit.
double extent(double size) { return size > 0 ? size : 1.0; }

}  // namespace

// Works on a copy, so the stored target stays intact. With points (0, 10) and (4, 20) and 0.5 s of
// 2 s gone, t is 0.25 and the last drawn point is (1, 12.5). A point added without animation has
// both times at 0 and skips the division.
std::vector<ChartPoint> Chart::Series::drawnPoints() const {
    std::vector<ChartPoint> shown = points;
    if (shown.size() >= 2 && elapsed < duration) {
        const double t = elapsed / duration;
        const ChartPoint from = shown[shown.size() - 2];
        ChartPoint& to = shown.back();
        to = {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t};
    }
    return shown;
}

// Adds the series when the name is new, so even clear() creates one; the read-only queries use
// find(), which does not. The reference holds only until another series is added, since the vector
// may move its elements.
Chart::Series& Chart::series(std::string_view name) {
    for (Series& s : series_)
        if (s.name == name) return s;
    series_.push_back({std::string(name), {}, {}});
    return series_.back();
}

const Chart::Series* Chart::find(std::string_view name) const {
    for (const Series& s : series_)
        if (s.name == name) return &s;
    return nullptr;
}

void Chart::changed() { dirty_ = true; }

void Chart::setStyle(std::string_view name, Style style) {
    series(name).style = style;
    changed();
}

void Chart::clear(std::string_view name) {
    Series& s = series(name);
    s.points.clear();
    s.duration = s.elapsed = 0;
    changed();
}

void Chart::append(std::string_view name, ChartPoint point) { appendAnimated(name, point, 0); }

void Chart::appendAnimated(std::string_view name, ChartPoint point, double seconds) {
    Series& s = series(name);
    // A segment still being drawn in ends where it was going: the new one starts from there.
    s.points.push_back(point);
    // A series' first point has no segment to grow, so it appears at once whatever `seconds` says;
    // a negative time counts as 0.
    s.duration = s.points.size() >= 2 ? std::max(0.0, seconds) : 0;
    s.elapsed = 0;
    changed();
}

std::optional<ChartPoint> Chart::lastPoint(std::string_view name) const {
    const Series* s = find(name);
    if (s == nullptr || s->points.empty()) return std::nullopt;
    return s->points.back();
}

std::size_t Chart::pointCount(std::string_view name) const {
    const Series* s = find(name);
    return s ? s->points.size() : 0;
}

void Chart::beginBatch() { ++batchDepth_; }

// Batches nest: listeners wait until the outermost one ends. An end without a begin leaves the
// depth at 0, and even a batch without edits leads to a redraw.
void Chart::endBatch() {
    if (batchDepth_ > 0) --batchDepth_;
    changed();
}

void Chart::setAutomaticVerticalView(bool on) {
    automaticVertical_ = on;
    changed();
}

void Chart::setVerticalView(double origin, double size) {
    verticalOrigin_ = origin;
    verticalSize_ = size;
    changed();
}

// Covers all drawn points, including those that have scrolled out of the view on the left.
std::optional<std::pair<double, double>> Chart::drawnRange() const {
    std::optional<std::pair<double, double>> range;
    for (const Series& s : series_)
        for (const ChartPoint& p : s.drawnPoints()) {
            if (!range) range = {p.y, p.y};
            range->first = std::min(range->first, p.y);
            range->second = std::max(range->second, p.y);
        }
    return range;
}

double Chart::verticalViewOrigin() const {
    if (!automaticVertical_) return verticalOrigin_;
    const auto range = drawnRange();
    return range ? range->first : 0;
}

double Chart::verticalViewSize() const {
    if (!automaticVertical_) return extent(verticalSize_);
    const auto range = drawnRange();
    // Points all at one height give a range of 0, which extent() turns into 1: a flat line at 5 is
    // shown in a view from 5 to 6.
    return range ? extent(range->second - range->first) : 1;
}

void Chart::setHorizontalViewSize(double size) {
    horizontalSize_ = size;
    changed();
}

double Chart::firstX() const {
    std::optional<double> first;
    // Only the front point of each series is looked at, so points are expected in order of rising
    // x.
    for (const Series& s : series_)
        if (!s.points.empty()) first = std::min(first.value_or(s.points.front().x), s.points.front().x);
    return first.value_or(0);
}

double Chart::newestDrawnX() const {
    std::optional<double> newest;
    for (const Series& s : series_) {
        const auto shown = s.drawnPoints();
        if (!shown.empty()) newest = std::max(newest.value_or(shown.back().x), shown.back().x);
    }
    return newest.value_or(0);
}

// With a width of 10 and the first point at 0, a newest x of 4 gives max(0, -6) = 0, and a newest
// x of 25 gives 15, a view from 15 to 25.
double Chart::horizontalViewOrigin() const {
    return std::max(firstX(), newestDrawnX() - extent(horizontalSize_));
}

// Canvas y grows downwards, so the height is taken off the bottom edge: in an area with y 100 and
// height 200, v = 0.25 lands at 300 - 50 = 250. Points outside the view are not clamped and land
// outside the area.
Vec2 Chart::toWorld(ChartPoint point) const {
    const Rect area = node().canvasRect();
    const double u = (point.x - horizontalViewOrigin()) / extent(horizontalSize_);
    const double v = (point.y - verticalViewOrigin()) / verticalViewSize();
    return {area.x + static_cast<float>(u * area.width), area.y + area.height - static_cast<float>(v * area.height)};
}

ChartPoint Chart::toChart(Vec2 world) const {
    const Rect area = node().canvasRect();
    // An area without width or height maps to the view's origin on that axis instead of dividing
    // by zero.
    const double u = area.width > 0 ? (world.x - area.x) / area.width : 0;
    const double v = area.height > 0 ? (area.y + area.height - world.y) / area.height : 0;
    return {horizontalViewOrigin() + u * extent(horizontalSize_), verticalViewOrigin() + v * verticalViewSize()};
}

std::optional<ChartRect> Chart::trim(const ChartRect& rect) const {
    const double left = std::max(rect.x, horizontalViewOrigin());
    const double right = std::min(rect.x + rect.width, horizontalViewOrigin() + extent(horizontalSize_));
    const double bottom = std::max(rect.y, verticalViewOrigin());
    const double top = std::min(rect.y + rect.height, verticalViewOrigin() + verticalViewSize());
    // A rectangle that merely touches the view's edge has no part inside. In a view of x from 15
    // to 25, one from 10 to 18 is cut to 15 to 18.
    if (right <= left || top <= bottom) return std::nullopt;
    return ChartRect{left, bottom, right - left, top - bottom};
}

void Chart::placeOver(Node& overlay, const ChartRect& rect) const {
    const Vec2 lowerLeft = toWorld({rect.x, rect.y});
    const Vec2 upperRight = toWorld({rect.x + rect.width, rect.y + rect.height});
    const Placement placed = node().placement();
    const Rect area = placed.canvasRect();
    // toWorld() gives canvas units, while the overlay's rect is scaled along with this node, so
    // distances are divided by the scale: 60 canvas units at scale 2 become 30. A scale of 0
    // counts as 1.
    const Vec2 scale{placed.scale.x != 0 ? placed.scale.x : 1, placed.scale.y != 0 ? placed.scale.y : 1};
    overlay.rect.anchorMin = overlay.rect.anchorMax = overlay.rect.pivot = {0, 0};
    // The corner with the smaller canvas y is upperRight's, so the offset runs from the area's
    // top-left, where anchors and pivot were just put.
    overlay.rect.position = {(lowerLeft.x - area.x) / scale.x, (upperRight.y - area.y) / scale.y};
    overlay.rect.sizeDelta = {(upperRight.x - lowerLeft.x) / scale.x, (lowerLeft.y - upperRight.y) / scale.y};
}

void Chart::addRedrawListener(std::function<void()> listener) { listeners_.push_back(std::move(listener)); }

std::vector<Chart::Drawn> Chart::drawn() const {
    std::vector<Drawn> shown;
    shown.reserve(series_.size());
    for (const Series& s : series_) shown.push_back({s.name, s.style, s.drawnPoints()});
    return shown;
}

bool Chart::animating() const {
    return std::any_of(series_.begin(), series_.end(), [](const Series& s) { return s.elapsed < s.duration; });
}

void Chart::update() {
    const double step = scene().scheduler().deltaTime();
    for (Series& s : series_)
        if (s.elapsed < s.duration) {
            // Capping at the duration ends the segment exactly on its point and stops this branch
            // on later frames.
            s.elapsed = std::min(s.duration, s.elapsed + step);
            changed();
        }
    const Rect area = node().canvasRect();
    // lastRect_ starts empty, so the first update always counts as a change.
    if (lastRect_ != area) {
        lastRect_ = area;
        changed();
    }
    // During a batch the flag stays set and animations go on; the redraw comes with the first
    // update after the end.
    if (!dirty_ || batchDepth_ > 0) return;
    // Cleared before the calls, so a change made by a listener is kept for the next update.
    dirty_ = false;
    // A listener may add its own listener: those heard of this redraw are the ones there were before it.
    const std::size_t count = listeners_.size();
    for (std::size_t i = 0; i < count; ++i) listeners_[i]();
}

}  // namespace kav
