/*
 * Scrolls content inside a clipped view by simulated drags and by setting the normalized position,
 * then reads back where the content stands on the canvas. In most tests the view is 600 x 800 and
 * the content 2000 high, which leaves 1200 of vertical travel; moving the content up raises the
 * position from 0 to 1. The change callback records the vertical position, so a test can also tell
 * that nothing was reported.
 */
#include "platform/ui/ScrollView.h"

#include <gtest/gtest.h>

#include <vector>

#include "UiFixture.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace kav {
namespace {

class ScrollViewDrag : public test::UiFixture {
protected:
    // A 600 x 800 view at (100, 200) of `parent` over content of `contentSize`, resting at the view's top-left.
    ScrollView& makeView(Node& parent, Vec2 contentSize, bool horizontal = false) {
        Node& view = box(parent, "View", {100, 200, 600, 800});
        view.clipsChildren = true;
        view.add<Image>();
        Node& content = box(view, "Content", {0, 0, contentSize.x, contentSize.y});
        auto& scroll = view.add<ScrollView>(content, horizontal, true);
        scroll.onValueChanged = [this](Vec2 p) { reported.push_back(p.y); };
        return scroll;
    }

    // Press, one move half way, release.
    void drag(Vec2 from, Vec2 to) {
        scene.events().pointerDown(from);
        scene.events().pointerMove((from + to) * 0.5f);
        scene.events().pointerUp(to);
    }

    std::vector<float> reported;
};

TEST_F(ScrollViewDrag, ContentFollowsTheFingerAndStopsAtBothEnds) {
    ScrollView& scroll = makeView(scene.root(), {600, 2000});
    const Node& content = scroll.content();

    drag({400, 900}, {400, 600});
    EXPECT_FLOAT_EQ(content.canvasRect().y, -100);
    // The half-way move scrolls 150 of 1200, which is 0.125, and the release brings it to 300,
    // which is 0.25.
    EXPECT_EQ(reported, (std::vector<float>{0.125f, 0.25f}));

    // The pointer ends far outside the view and still drives the drag; the content stops when its
    // bottom edge meets the view's, at 200 + 800 = 1000.
    drag({400, 900}, {400, -2000});  // far past the bottom end
    EXPECT_FLOAT_EQ(content.canvasRect().max().y, 1000);
    EXPECT_FLOAT_EQ(scroll.normalizedPosition().y, 1);

    drag({400, 300}, {400, 900});
    // Starting from the bottom end, 600 of the 1200 travel is taken back.
    EXPECT_FLOAT_EQ(scroll.normalizedPosition().y, 0.5f);
    drag({400, 300}, {400, 3000});  // far past the top end
    EXPECT_FLOAT_EQ(content.canvasRect().y, 200);
    EXPECT_FLOAT_EQ(scroll.normalizedPosition().y, 0);
    EXPECT_FLOAT_EQ(content.canvasRect().x, 100);  // a vertical view does not move sideways
}

TEST_F(ScrollViewDrag, NormalizedPositionRoundTrips) {
    ScrollView& scroll = makeView(scene.root(), {1200, 2000}, true);  // travel 600 x 1200
    const Node& content = scroll.content();
    struct Case {
        Vec2 set;
        Vec2 read;
    };
    // Values outside 0 to 1 are clamped on each axis: -1 reads back as 0 and 2 as 1. The last row
    // returns both axes to 0, which the check after the loop starts from.
    const Case cases[] = {{{0.25f, 0.75f}, {0.25f, 0.75f}},
                          {{1, 1}, {1, 1}},
                          {{0.5f, 0}, {0.5f, 0}},
                          {{-1, 2}, {0, 1}},
                          {{0, 0}, {0, 0}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.set.x << "," << c.set.y);
        scroll.setNormalizedPosition(c.set);
        EXPECT_FLOAT_EQ(scroll.normalizedPosition().x, c.read.x);
        EXPECT_FLOAT_EQ(scroll.normalizedPosition().y, c.read.y);
        EXPECT_FLOAT_EQ(content.canvasRect().x, 100 - 600 * c.read.x);
        EXPECT_FLOAT_EQ(content.canvasRect().y, 200 - 1200 * c.read.y);
    }

    scroll.horizontal = false;
    scroll.setNormalizedPosition({1, 1});
    // With horizontal scrolling off, x stays at 0 while y still follows the value set.
    EXPECT_EQ(scroll.normalizedPosition(), (Vec2{0, 1}));
}

// Content of 500 in a view of 800 has no travel, so neither direction moves it or triggers a
// report.
TEST_F(ScrollViewDrag, ContentSmallerThanTheViewStaysPut) {
    ScrollView& scroll = makeView(scene.root(), {600, 500});
    drag({400, 900}, {400, 300});
    drag({400, 300}, {400, 900});
    EXPECT_FLOAT_EQ(scroll.content().canvasRect().y, 200);
    EXPECT_EQ(scroll.normalizedPosition(), (Vec2{0, 0}));
    EXPECT_TRUE(reported.empty());
}

TEST_F(ScrollViewDrag, FollowsTheFingerInsideAScaledPanel) {
    for (const float scale : {1.0f, 1.5f, 0.5f}) {
        SCOPED_TRACE(scale);
        Node& popup = box(scene.root(), "Popup", {0, 0, 1440, 1920});
        popup.rect.scale = {scale, scale};
        ScrollView& scroll = makeView(popup, {600, 2000});
        // Read back from the canvas because the scaled panel changes both the place and the size
        // of the view. Finger movement is in canvas units, so the travel is scaled as well: at 1.5
        // it is 1800, and a drag of 450 gives 0.25.
        const Rect view = scroll.node().canvasRect();
        const float travel = 1200 * scale;

        const Vec2 middle = view.center();
        drag(middle, middle - Vec2{0, travel / 4});
        EXPECT_NEAR(scroll.content().canvasRect().y, view.y - travel / 4, 1e-3f);
        EXPECT_NEAR(scroll.normalizedPosition().y, 0.25f, 1e-5f);

        drag(middle, middle - Vec2{0, 3 * travel});
        EXPECT_NEAR(scroll.content().canvasRect().max().y, view.max().y, 1e-3f);
        EXPECT_NEAR(scroll.normalizedPosition().y, 1.0f, 1e-5f);
        popup.destroy();
        // Flushes the destroyed panel, so the next scale starts without the old one in the scene.
        frame();
    }
}

TEST_F(ScrollViewDrag, RowsTakeTapsOnlyWhereTheyShowAndDragsScrollInsteadOfClicking) {
    ScrollView& scroll = makeView(scene.root(), {600, 2000});
    int clicks = 0;
    Node& row = box(scroll.content(), "Row", {0, 900, 600, 100});  // on the canvas at y 1100, under the view
    row.add<Image>();
    row.add<Button>([&] { ++clicks; });

    // The point lies inside the row's own rect but below the view's bottom edge at 1000, so
    // clipping has to keep the tap from it.
    scene.events().tap({400, 1150});
    EXPECT_EQ(clicks, 0);

    drag({400, 900}, {400, 600});  // the row now shows at y 800 .. 900
    scene.events().tap({400, 850});
    EXPECT_EQ(clicks, 1);

    // Press and release both fall within the scroll view and the press is on the row, yet the
    // movement turns it into a scroll. The content goes from -100 to -200 and no click is added.
    drag({400, 850}, {400, 750});
    EXPECT_EQ(clicks, 1);
    EXPECT_FLOAT_EQ(scroll.content().canvasRect().y, -200);
}

}  // namespace
}  // namespace kav
