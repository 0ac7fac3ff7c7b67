/*
 * Tests a chart component inside a real scene, where time moves only when frame() is called. The
 * fixture sets a fixed view and a line of points, runs one frame and then zeroes its redraw
 * counter, so each test counts its own redraws. Mapping, animation, batching and degenerate views
 * are then checked through the chart's answers, that counter and a fingerprint of the drawn frame.
 */
#include "platform/media/Chart.h"

#include <gtest/gtest.h>

#include "platform/render/FrameFingerprint.h"
#include "tests/platform/ui/UiFixture.h"

namespace kav::test {
namespace {

// A chart 1000 x 500 at (100, 200) that shows 10 of x and 0 to 100 of y.
class ChartTest : public UiFixture {
protected:
    ChartTest() {
        node = &box(scene.root(), "Chart", {100, 200, 1000, 500});
        chart = &node->add<Chart>();
        chart->setHorizontalViewSize(10);
        chart->setAutomaticVerticalView(false);
        chart->setVerticalView(0, 100);
        chart->addRedrawListener([this] { ++redraws; });
        // Eleven points on y = 10x, from (0, 0) to (10, 100), which fill the view from corner to
        // corner.
        for (int x = 0; x <= 10; ++x) chart->append("Stocks", {static_cast<double>(x), 10.0 * x});
        frame();
        redraws = 0;
    }

    std::string fingerprint() const { return frameFingerprint(scene, buildDrawList(scene)); }

    Node* node = nullptr;
    Chart* chart = nullptr;
    int redraws = 0;
};

TEST_F(ChartTest, MapsChartSpaceOntoItsRectAndBack) {
    // One unit of x is 100 pixels and one of y is 5. World y grows downwards, so chart y = 0 lies
    // on the bottom edge, 200 + 500 = 700.
    EXPECT_EQ(chart->toWorld({0, 0}), (Vec2{100, 700}));
    EXPECT_EQ(chart->toWorld({10, 100}), (Vec2{1100, 200}));
    const ChartPoint back = chart->toChart(chart->toWorld({2.5, 40}));
    EXPECT_NEAR(back.x, 2.5, 1e-4);
    EXPECT_NEAR(back.y, 40, 1e-4);

    // A band from x = -5 to 5 around y = 95: what lies outside the view goes; a band above the view is nothing.
    EXPECT_EQ(chart->trim({-5, 90, 10, 10}), (ChartRect{0, 90, 5, 10}));
    EXPECT_EQ(chart->trim({0, 120, 10, 5}), std::nullopt);

    Node& band = box(*node, "Band", {0, 0, 1, 1});
    chart->placeOver(band, {0, 90, 5, 10});
    // The band is 5 wide and 10 high in chart units, so it covers 500 by 50 pixels, and y = 100
    // puts its top at 200.
    EXPECT_EQ(band.canvasRect(), (Rect{100, 200, 500, 50}));
}

TEST_F(ChartTest, AnAnimatedPointIsLastAtOnceAndIsDrawnInFrameByFrameThenTheChartIsStill) {
    // The new point grows out of the last one. After 0.5 of 1 second it is halfway from (10, 100)
    // to (11, 50), at (10.5, 75), and a view 10 wide that ends there starts at 0.5.
    chart->appendAnimated("Stocks", {11, 50}, 1.0);
    EXPECT_EQ(chart->lastPoint("Stocks"), (ChartPoint{11, 50}));
    frame(0.5);
    const ChartPoint half = chart->drawn().front().points.back();
    EXPECT_NEAR(half.x, 10.5, 1e-9);
    EXPECT_NEAR(half.y, 75, 1e-9);
    EXPECT_NEAR(chart->horizontalViewOrigin(), 0.5, 1e-9) << "the view follows the point being drawn";

    const std::string moving = fingerprint();
    frame(0.25);
    EXPECT_TRUE(chart->animating());
    EXPECT_NE(fingerprint(), moving) << "a chart drawing in is a frame to draw";
    // Time reaches 1.25, past the end, and the point must stop exactly on its target instead of
    // overshooting.
    frame(0.5);
    EXPECT_FALSE(chart->animating());
    EXPECT_EQ(chart->drawn().front().points.back(), (ChartPoint{11, 50}));
    const std::string settled = fingerprint();
    const int heard = redraws;
    // One redraw for each of the three frames so far, including the one that finishes the
    // animation.
    EXPECT_EQ(heard, 3);
    frame();
    frame();
    EXPECT_EQ(redraws, heard) << "a still chart is not redrawn";
    EXPECT_EQ(fingerprint(), settled);
}

TEST_F(ChartTest, ABatchIsHeardOnceAfterItsEndAndAMovedNodeIsARedraw) {
    chart->beginBatch();
    chart->clear("Stocks");
    for (int x = 0; x < 30; ++x) chart->append("Stocks", {static_cast<double>(x), 1.0});
    // A frame inside the batch stays silent, although 31 changes are pending by now.
    frame();
    EXPECT_EQ(redraws, 0);
    chart->endBatch();
    frame();
    EXPECT_EQ(redraws, 1);
    EXPECT_EQ(chart->pointCount("Stocks"), 30u);
    // No data changes here; the new place on screen alone has to trigger the listener.
    node->rect.position.y += 10;
    frame();
    EXPECT_EQ(redraws, 2);
}

TEST_F(ChartTest, AnEmptyOrFlatSeriesStillHasAViewOfSomeExtent) {
    chart->setAutomaticVerticalView(true);
    chart->clear("Stocks");
    EXPECT_EQ(chart->lastPoint("Stocks"), std::nullopt);
    // With no points, or with all of them at 42, the range of y has no height, so the automatic
    // view falls back to a size of 1.
    EXPECT_EQ(chart->verticalViewSize(), 1);
    chart->append("Stocks", {0, 42});
    chart->append("Stocks", {1, 42});
    EXPECT_EQ(chart->verticalViewOrigin(), 42);
    EXPECT_EQ(chart->verticalViewSize(), 1);
    chart->setAutomaticVerticalView(false);
    chart->setVerticalView(5, 0);
    const Vec2 p = chart->toWorld({0, 5});
    EXPECT_EQ(p, (Vec2{100, 700})) << "a view of no size maps as one of a unit, never by a division by zero";
}

}  // namespace
}  // namespace kav::test
