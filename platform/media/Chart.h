#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/Behaviour.h"
#include "platform/ui/Geometry.h"

namespace kav {

class Node;

// A point of chart space: x to the right, y up, in the data's own units.
struct ChartPoint {
    double x = 0;
    double y = 0;
    friend bool operator==(const ChartPoint&, const ChartPoint&) = default;
};

// A rectangle of chart space from its lower-left corner.
struct ChartRect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
    friend bool operator==(const ChartRect&, const ChartRect&) = default;
};

// A real-time line chart drawn in its node's rect: named series of points, each joined by a line. A point may be
// appended at once or drawn in over an animation time, its segment growing from the point before. The view shows
// `horizontalViewSize` of x, ending at the newest drawn point (or starting at the first point while the data is
// narrower), and a vertical range set by the caller or fitted to the points. Listeners hear of every redraw:
// a frame on which what the chart shows, or where it lies on the canvas, changed.
class Chart : public Behaviour {
public:
    struct Style {
        Color line = Color::rgb(0x2EB032);
        float thickness = 6;                // canvas units
        std::optional<Color> fill;          // the area under the line, down to the view's bottom
    };

    // A series is made by its first use; its style can be set before or after.
    void setStyle(std::string_view series, Style style);
    void clear(std::string_view series);
    void append(std::string_view series, ChartPoint point);
    // Draws the segment to `point` in over `seconds`; the point is the series' last at once.
    void appendAnimated(std::string_view series, ChartPoint point, double seconds);
    std::optional<ChartPoint> lastPoint(std::string_view series) const;
    std::size_t pointCount(std::string_view series) const;

    // Changes between the two count as one: listeners hear of them once, after the end.
    void beginBatch();
    void endBatch();

    // Off: the vertical view is what setVerticalView() said. On: it spans the points' lowest to highest.
    void setAutomaticVerticalView(bool on);
    void setVerticalView(double origin, double size);
    double verticalViewOrigin() const;
    double verticalViewSize() const;
    void setHorizontalViewSize(double size);
    double horizontalViewSize() const { return horizontalSize_; }
    double horizontalViewOrigin() const;

    // Chart space to canvas units, as the node lies now, and back.
    Vec2 toWorld(ChartPoint point) const;
    ChartPoint toChart(Vec2 world) const;
    // The part of `rect` inside the view; nullopt when none is.
    std::optional<ChartRect> trim(const ChartRect& rect) const;
    // Lays `overlay`, a child of this chart's node, over `rect`.
    void placeOver(Node& overlay, const ChartRect& rect) const;

    void addRedrawListener(std::function<void()> listener);

    // What is drawn now: each series' points, the last one part way to its target while it animates.
    struct Drawn {
        std::string name;
        Style style;
        std::vector<ChartPoint> points;
    };
    std::vector<Drawn> drawn() const;
    // Whether a segment is still being drawn in.
    bool animating() const;

    void update() override;

private:
    struct Series {
        std::string name;
        Style style;
        std::vector<ChartPoint> points;
        // The last point's animation: from the point before it, over `duration`, `elapsed` of it gone.
        double duration = 0;
        double elapsed = 0;
        std::vector<ChartPoint> drawnPoints() const;
    };
    Series& series(std::string_view name);
    const Series* find(std::string_view name) const;
    void changed();
    // The points' lowest and highest y as drawn; nullopt with no point.
    std::optional<std::pair<double, double>> drawnRange() const;
    double newestDrawnX() const;
    double firstX() const;

    std::vector<Series> series_;
    std::vector<std::function<void()>> listeners_;
    bool automaticVertical_ = true;
    double verticalOrigin_ = 0;
    double verticalSize_ = 1;
    double horizontalSize_ = 10;
    int batchDepth_ = 0;
    bool dirty_ = true;
    std::optional<Rect> lastRect_;
};

}  // namespace kav
