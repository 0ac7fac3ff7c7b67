/*
 * Resizes and scrolls nodes in a UI scene and judges the result by canvas rectangles rather than
 * by the layout fields alone. The resize test runs one sequence of calls over several anchor and
 * pivot set-ups; the scroll test repeats at two view scales. Both remove their nodes and run a
 * frame before the next round.
 */
#include "core/utility/LayoutHelpers.h"

#include <gtest/gtest.h>

#include "platform/ui/ScrollView.h"
#include "platform/ui/UiFixture.h"

namespace kav::Utility {
namespace {

class LayoutHelpers : public test::UiFixture {};

// The pivot is a fraction of the rectangle: {0, 0} gives its minimum corner, {1, 1} the opposite
// one.
Vec2 pivotOnCanvas(const Node& node) {
    const Rect r = node.canvasRect();
    return r.min() + r.size() * node.rect.pivot;
}

TEST_F(LayoutHelpers, SetSizeGrowsAroundThePivot) {
    struct Case {
        const char* name;
        RectLayout layout;
    };
    const Case cases[] = {
        {"pivot top-left", RectLayout::at({0.5f, 0.5f}, {200, 100}, {10, 20}, {0, 0})},
        {"pivot centre", RectLayout::at({0.5f, 0.5f}, {200, 100}, {10, 20})},
        {"pivot bottom-right", RectLayout::at({0.2f, 0.7f}, {200, 100}, {-5, 0}, {1, 1})},
        {"stretched over the parent", RectLayout::fill(40, 30, 20, 10)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Node& panel = box(scene.root(), "Panel", {100, 100, 800, 600});
        Node& node = panel.addChild("Rect");
        node.rect = c.layout;
        // Taken before the first resize, as the fixed point the later checks compare with.
        const Vec2 pivot = pivotOnCanvas(node);
        SetSize(node, {300, 50});
        EXPECT_EQ(node.canvasRect().size(), (Vec2{300, 50}));
        EXPECT_EQ(pivotOnCanvas(node), pivot);
        // Changing one side must keep the other: the height stays 50 here, and the width stays 120
        // in the next step.
        SetWidth(node, 120);
        EXPECT_EQ(node.canvasRect().size(), (Vec2{120, 50}));
        SetHeight(node, 70);
        EXPECT_EQ(node.canvasRect().size(), (Vec2{120, 70}));
        EXPECT_EQ(pivotOnCanvas(node), pivot);
        panel.destroy();
        frame();
    }
}

TEST_F(LayoutHelpers, SnapToBringsTheTargetToTheViewOrigin) {
    for (const float scale : {1.0f, 2.0f}) {
        SCOPED_TRACE(scale);
        Node& view = box(scene.root(), "View", {0, 0, 500, 200});
        view.rect.scale = {scale, scale};
        Node& content = box(view, "Content", {0, 0, 3000, 200});
        // A starting offset shows that the old scroll position is replaced, and the 15 that a
        // horizontal snap leaves the vertical one alone.
        content.rect.position = {-250, 15};
        auto& scroll = view.add<ScrollView>(content, true, false);
        Node* items[3];
        for (int i = 0; i < 3; ++i) items[i] = &box(content, "Item" + std::to_string(i), {600.0f * i, 0, 300, 200});
        SnapTo(*items[2], scroll, content);
        EXPECT_FLOAT_EQ(items[2]->canvasRect().x, view.canvasRect().x);
        // Item 2 lies at 600 * 2 = 1200 inside the content, so the content moves to -1200. That is
        // in the view's own units, hence equal at both scales.
        EXPECT_EQ(content.rect.position, (Vec2{-1200, 15}));
        view.destroy();
        frame();
    }
}

}  // namespace
}  // namespace kav::Utility
