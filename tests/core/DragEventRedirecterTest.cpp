/*
 * Checks that a drag on an item inside two nested scroll views moves only the view along the
 * drag's direction. The fixture builds the views and connects the redirecter to both; tests send
 * pointer events, then compare the scrolled distances, the messages received and dragType, which
 * returns to 0 after the release.
 */
#include "core/DragEventRedirecter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/shell/ShellFixture.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollView.h"

namespace kav {
namespace {

// A row that scrolls sideways inside a list that scrolls up and down; the drags start on an item of the row.
struct DragEventRedirecterTest : test::ShellFixture, ::testing::Test {
    DragEventRedirecterTest() {
        // Both contents are larger than their views, 3000 in 1000 down and 4000 in 1440 sideways,
        // so there is room to scroll along either axis.
        Node& list = placed(runtime.scene().root(), "List", {0, 0, 1440, 1000});
        Node& listContent = placed(list, "Content", {0, 0, 1440, 3000});
        vertical = &list.add<ScrollView>(listContent);
        Node& row = placed(listContent, "Row", {0, 0, 1440, 400});
        Node& rowContent = placed(row, "Content", {0, 0, 4000, 400});
        horizontal = &row.add<ScrollView>(rowContent, true, false);
        Node& item = placed(rowContent, "Item", {0, 0, 400, 400});
        item.add<Image>();
        redirecter = &item.add<DragEventRedirecter>();
        redirecter->HorizontalScrollRect = horizontal;
        redirecter->VerticalScrollRect = vertical;
        redirecter->DragMessageReceiver = [this](std::string_view message) { messages.emplace_back(message); };
    }

    static Node& placed(Node& parent, const char* name, Rect r) {
        Node& node = parent.addChild(name);
        node.rect = RectLayout::at({0, 0}, r.size(), r.min(), {0, 0});
        return node;
    }

    // How far each view has scrolled, in canvas units: {sideways, down}.
    Vec2 scrolled() const {
        // Scrolling moves the content against its view, so the view's corner minus the content's
        // gives a positive distance: content shifted 120 to the left reads as 120.
        return {horizontal->node().canvasRect().x - horizontal->content().canvasRect().x,
                vertical->node().canvasRect().y - vertical->content().canvasRect().y};
    }

    // Needs at least one point. Only the points between first and last become moves, so the
    // two-point 45 degree case sends none and its release alone must carry the 30 units.
    void gesture(const std::vector<Vec2>& points) {
        EventSystem& events = runtime.scene().events();
        events.pointerDown(points.front());
        for (std::size_t i = 1; i + 1 < points.size(); ++i) events.pointerMove(points[i]);
        events.pointerUp(points.back());
    }

    ScrollView* vertical = nullptr;
    ScrollView* horizontal = nullptr;
    DragEventRedirecter* redirecter = nullptr;
    std::vector<std::string> messages;
};

TEST_F(DragEventRedirecterTest, EachDragGoesToTheViewAlongIt) {
    struct Case {
        const char* name;
        std::vector<Vec2> points;  // press, moves, release
        Vec2 scrolled;
    };
    // In the fourth case the first step, 60 to the left, settles the direction. The 100 upwards
    // are dropped, and the last 60 to the left bring the total to 120.
    const Case cases[] = {
        {"sideways", {{300, 200}, {240, 205}, {180, 210}}, {120, 0}},
        {"upwards", {{300, 300}, {305, 240}, {310, 180}}, {0, 120}},
        {"45 degrees counts as vertical", {{300, 300}, {270, 270}}, {0, 30}},
        {"upward steps of a sideways drag are dropped", {{300, 300}, {240, 300}, {240, 200}, {180, 200}}, {120, 0}},
        {"sideways steps of an upward drag are dropped", {{300, 300}, {300, 240}, {200, 240}, {200, 180}}, {0, 120}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The views keep their positions between cases, so each case starts again from zero.
        horizontal->setNormalizedPosition({0, 0});
        vertical->setNormalizedPosition({0, 0});
        messages.clear();
        gesture(c.points);
        EXPECT_EQ(scrolled(), c.scrolled);
        // With both views set a gesture reports its beginning twice; with one view missing, as in
        // the next test, only once.
        EXPECT_EQ(messages, (std::vector<std::string>{"OnDragBegin", "OnDragBegin", "OnDragEnd"}));
        EXPECT_EQ(redirecter->dragType, 0);
    }
}

TEST_F(DragEventRedirecterTest, TheDragTypeHoldsForTheGesture) {
    redirecter->HorizontalScrollRect = nullptr;
    EventSystem& events = runtime.scene().events();
    events.pointerDown({300, 300});
    events.pointerMove({300, 250});
    EXPECT_EQ(redirecter->dragType, 1);
    // This move is purely sideways, yet the type chosen at the first move stays, so the final
    // distance is still 50 down and 0 sideways.
    events.pointerMove({100, 250});
    EXPECT_EQ(redirecter->dragType, 1);
    events.pointerUp({100, 250});
    EXPECT_EQ(redirecter->dragType, 0);
    EXPECT_EQ(messages, (std::vector<std::string>{"OnDragBegin", "OnDragEnd"}));
    EXPECT_EQ(scrolled(), (Vec2{0, 50}));
}

}  // namespace
}  // namespace kav
