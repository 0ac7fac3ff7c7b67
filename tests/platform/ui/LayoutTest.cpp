/*
 * Checks where layouts end up: first RectLayout::resolve and the Canvas scale on plain values,
 * then whole node chains in a scene through canvasRect(). Coordinates grow to the right and
 * downwards, so anchor 0,0 is the parent's top left and 1,1 its bottom right. The last test also
 * compares the placement with what the hit-test finds.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "UiFixture.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectLayout.h"

namespace kav {
namespace {

void expectRect(const Rect& actual, const Rect& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.width, expected.width, 1e-3f);
    EXPECT_NEAR(actual.height, expected.height, 1e-3f);
}

// Builds a layout with two separate anchors. The size then is the anchored span plus `sizeDelta`,
// so a negative delta makes the node smaller than the span.
RectLayout stretched(Vec2 anchorMin, Vec2 anchorMax, Vec2 sizeDelta, Vec2 pivot, Vec2 position) {
    RectLayout layout;
    layout.anchorMin = anchorMin;
    layout.anchorMax = anchorMax;
    layout.sizeDelta = sizeDelta;
    layout.pivot = pivot;
    layout.position = position;
    return layout;
}

TEST(LayoutResolve, AnchorsPivotsAndMargins) {
    const Rect parent{100, 200, 400, 600};
    struct Case {
        const char* name;
        RectLayout layout;
        Rect expected;
    };
    // The anchor point plus the position gives the place of the pivot. For "bottom-right inset"
    // the parent's corner is 500,800, the pivot lands on 490,780, and taking off the full size
    // gives 390,730. With stretched anchors the pivot also picks the point within the span: for
    // "top bar" that is x 300, the width is 400 - 20 = 380, and the left edge is 300 - 190 = 110.
    const Case cases[] = {
        {"centred point", RectLayout::at({0.5f, 0.5f}, {100, 50}), {250, 475, 100, 50}},
        {"top-left pivot moved", RectLayout::at({0, 0}, {100, 50}, {10, 20}, {0, 0}), {110, 220, 100, 50}},
        {"bottom-right inset", RectLayout::at({1, 1}, {100, 50}, {-10, -20}, {1, 1}), {390, 730, 100, 50}},
        {"bottom-left pivot at centre", RectLayout::at({0.5f, 0.5f}, {100, 50}, {5, 5}, {0, 1}), {305, 455, 100, 50}},
        {"fill", RectLayout::fill(), parent},
        {"fill with margins", RectLayout::fill(10, 20, 30, 40), {110, 220, 360, 540}},
        {"top bar", stretched({0, 0}, {1, 0}, {-20, 80}, {0.5f, 0}, {0, 10}), {110, 210, 380, 80}},
        {"stretch, top-left pivot", stretched({0, 0}, {1, 1}, {-20, -20}, {0, 0}, {10, 10}), {110, 210, 380, 580}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        expectRect(c.layout.resolve(parent), c.expected);
    }
}

TEST(LayoutCanvas, ScaleFactorBlendsWidthAndHeight) {
    struct Case {
        Vec2 screen;
        float match;
        float scale;
        Vec2 size;
    };
    const float tall = 3200.0f / 1920.0f;
    // Match 0 goes by the width ratio and 1 by the height ratio. Between them the blend is
    // geometric: 1080/1440 = 0.75 and 1920/1920 = 1 give sqrt(0.75), about 0.866, where a plain
    // average would give 0.875. The canvas size is the screen divided by the scale.
    const Case cases[] = {
        {{1080, 1920}, 0.0f, 0.75f, {1440, 2560}},
        {{1080, 1920}, 1.0f, 1.0f, {1080, 1920}},
        {{1080, 1920}, 0.5f, std::sqrt(0.75f), {1080 / std::sqrt(0.75f), 1920 / std::sqrt(0.75f)}},
        {{2880, 3840}, 0.0f, 2.0f, {1440, 1920}},
        {{2880, 3840}, 0.5f, 2.0f, {1440, 1920}},
        {{1440, 3200}, 0.0f, 1.0f, {1440, 3200}},
        {{1440, 3200}, 1.0f, tall, {1440 / tall, 1920}},
        {{1440, 3200}, 0.5f, std::sqrt(tall), {1440 / std::sqrt(tall), 3200 / std::sqrt(tall)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.screen.x << "x" << c.screen.y << " match " << c.match);
        const Canvas canvas{{1440, 1920}, c.match, c.screen};
        EXPECT_NEAR(canvas.scaleFactor(), c.scale, 1e-4f);
        EXPECT_NEAR(canvas.size().x, c.size.x, 0.05f);
        EXPECT_NEAR(canvas.size().y, c.size.y, 0.05f);
    }
}

using LayoutScene = test::UiFixture;

TEST_F(LayoutScene, BottomAnchorFollowsTheCanvasOfATallScreen) {
    scene.canvas().screen = {1080, 2400};  // matching width: a 1440 x 3200 canvas
    Node& footer = scene.root().addChild("Footer");
    footer.rect = RectLayout::at({0.5f, 1}, {1440, 200}, {}, {0.5f, 1});
    // Anchor and pivot are both at the bottom, so the footer ends at 3200 and starts 200 above
    // that.
    expectRect(footer.canvasRect(), {0, 3000, 1440, 200});
}

TEST_F(LayoutScene, ParentScaleAboutItsPivotCarriesItsChildren) {
    Node& panel = scene.root().addChild("Panel");
    panel.rect = RectLayout::at({0.5f, 0.5f}, {400, 400});  // 520,760 .. 920,1160, pivot at 720,960
    panel.rect.scale = {2, 2};
    Node& inset = panel.addChild("Inset");
    inset.rect = RectLayout::fill(50, 50, 50, 50);
    Node& half = inset.addChild("Half");
    half.rect = RectLayout::fill();
    half.rect.scale = {0.5f, 0.5f};

    // Scaling by 2 about 720,960 doubles the distance to each edge from 200 to 400.
    expectRect(panel.canvasRect(), {320, 560, 800, 800});
    // The margins of 50 are scaled with the panel and become 100, so the inset starts at 320 + 100
    // and 560 + 100.
    expectRect(inset.canvasRect(), {420, 660, 600, 600});
    // Scales multiply down the tree: 2 * 0.5 = 1, so the 300 units keep their size, centred in the
    // inset.
    expectRect(half.canvasRect(), {570, 810, 300, 300});

    Node& corner = scene.root().addChild("Corner");
    corner.rect = RectLayout::at({0, 0}, {400, 400}, {100, 100}, {0, 0});
    corner.rect.scale = {2, 3};
    Node& cell = box(corner, "Cell", {10, 20, 50, 50});
    // The pivot is the corner at 100,100, and the axes scale separately: x is 100 + 2 * 10, y is
    // 100 + 3 * 20.
    expectRect(cell.canvasRect(), {120, 160, 100, 150});

    // The hit-test places nodes the same way: the scaled-up part of the inset takes the tap.
    inset.add<Image>();
    // Without the panel's scale the inset would begin at x 570, so 430 is a hit only because of
    // it. 410 is still on the panel, but the panel has no image to take the ray.
    EXPECT_EQ(scene.events().hitTest({430, 670}), &inset);
    EXPECT_EQ(scene.events().hitTest({410, 670}), nullptr);
}

}  // namespace
}  // namespace kav
