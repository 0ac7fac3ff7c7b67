/*
 * Sends taps and pointer events to the scene's event system and checks which node is hit and
 * whether a button's click handler runs. The button() helper builds targets that share one
 * `clicks` counter, so a test resets it or counts on from the earlier taps. The cases cover draw
 * order, sorting layers, clipping, hidden nodes, bubbling to a parent button, and presses released
 * elsewhere.
 */
#include <gtest/gtest.h>

#include <optional>

#include "UiFixture.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace kav {
namespace {

class HitTest : public test::UiFixture {
protected:
    // An image with a button that counts its clicks, at (100, 100) .. (500, 300).
    Node& button(Node& parent, const char* name = "Button", Rect r = {100, 100, 400, 200}) {
        Node& node = box(parent, name, r);
        node.add<Image>();
        node.add<Button>([this] { ++clicks; });
        return node;
    }

    int clicks = 0;
};

TEST_F(HitTest, TapOnAButtonClicksIt) {
    button(scene.root());
    scene.events().tap({300, 200});
    EXPECT_EQ(clicks, 1);
    // These two miss the button: 600 lies right of its edge at 500, and 301 just below its edge at
    // 300.
    scene.events().tap({600, 200});
    scene.events().tap({300, 301});
    EXPECT_EQ(clicks, 1);
}

TEST_F(HitTest, BlockersAndSortingOrders) {
    struct Case {
        const char* name;
        bool blockerAfterButton;  // in tree order
        std::optional<int> buttonOrder;
        std::optional<int> blockerOrder;
        bool blockerActive;
        bool blockerTakesRays;
        bool reachesButton;
    };
    // An unset order means the default layer, which lies above -1 and below 10. A higher layer
    // wins whatever the tree order; within one layer the later sibling is on top.
    const Case cases[] = {
        {"blocker drawn above", true, {}, {}, true, true, false},
        {"blocker drawn below", false, {}, {}, true, true, true},
        {"button lifted above the blocker", true, 10, {}, true, true, true},
        {"button lifted, blocker lifted higher", true, 10, 20, true, true, false},
        {"earlier blocker lifted above the button", false, {}, 10, true, true, false},
        {"same layer: tree order decides", true, 5, 5, true, true, false},
        {"blocker pushed below the default layer", true, {}, -1, true, true, true},
        {"inactive blocker", true, {}, {}, false, true, true},
        {"blocker that lets rays through", true, {}, {}, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Node& screen = scene.root().addChild("Screen");
        screen.rect = RectLayout::fill();
        Node& shade = screen.addChild("Blocker");
        shade.rect = RectLayout::fill();
        shade.add<Image>().raycastTarget = c.blockerTakesRays;
        shade.sortingOrder = c.blockerOrder;
        shade.setActive(c.blockerActive);
        Node& target = button(screen);
        target.sortingOrder = c.buttonOrder;
        // The button's icon goes wherever the button's layer goes.
        box(target, "Icon", {0, 0, 400, 200}).add<Image>();
        // The blocker was added first, at index 0. Moving it to 1 puts it after the button, so it
        // is drawn above.
        if (c.blockerAfterButton) shade.setSiblingIndex(1);

        clicks = 0;
        scene.events().tap({300, 200});
        EXPECT_EQ(clicks, c.reachesButton ? 1 : 0);
        // The next case builds another full-size screen under the same root, so this one has to be
        // gone by then.
        screen.destroy();
        frame();
    }
}

TEST_F(HitTest, InactiveAndClippedPartsAreNotHit) {
    Node& hidden = button(scene.root(), "Hidden", {100, 1000, 400, 200});
    hidden.setActive(false);
    scene.events().tap({300, 1100});
    EXPECT_EQ(clicks, 0);

    // Only the part of the row inside both clipping ancestors takes taps: x 200..400, y 100..150.
    Node& outer = box(scene.root(), "Outer", {0, 0, 400, 400});
    outer.clipsChildren = true;
    Node& inner = box(outer, "Inner", {200, 0, 400, 150});
    inner.clipsChildren = true;
    // Inner starts at x 200, so the row spans x 100..500 and y 100..300 on the canvas.
    button(inner, "Row", {-100, 100, 400, 200});
    struct Probe {
        Vec2 point;
        int clicks;
    };
    // The misses all lie on the row itself: 150 is left of Inner, y 200 is below Inner's edge at
    // 150, and x 450 is inside Inner but past Outer's edge at 400.
    const Probe probes[] = {{{300, 120}, 1}, {{150, 120}, 0}, {{300, 200}, 0}, {{450, 120}, 0}};
    for (const Probe& p : probes) {
        clicks = 0;
        scene.events().tap(p.point);
        EXPECT_EQ(clicks, p.clicks) << p.point.x << "," << p.point.y;
    }
}

TEST_F(HitTest, ClicksBubbleUpFromWhatIsOnTheButton) {
    Node& target = button(scene.root());
    box(target, "Label", {0, 0, 400, 200}).add<Text>("Play");
    box(box(target, "Frame", {0, 0, 100, 100}), "Icon", {0, 0, 50, 50}).add<Image>();

    EXPECT_EQ(scene.events().hitTest({300, 200}), &target);  // the label lets the ray through
    scene.events().tap({300, 200});
    // The icon covers 100..150 both ways and is the node hit, but it has no click handler. The
    // click passes up through Frame to the button.
    EXPECT_EQ(scene.events().hitTest({120, 120})->name, "Icon");
    scene.events().tap({120, 120});
    EXPECT_EQ(clicks, 2);
}

TEST_F(HitTest, ANonInteractableButtonSwallowsTheTap) {
    button(scene.root(), "Under");
    Node& over = box(scene.root(), "Over", {100, 100, 400, 200});
    over.add<Image>();
    bool overCalled = false;
    // The button still takes the ray, so the tap doesn't fall through to the one below it.
    over.add<Button>([&] { overCalled = true; }).interactable = false;

    scene.events().tap({300, 200});
    EXPECT_FALSE(overCalled);
    EXPECT_EQ(clicks, 0);
}

TEST_F(HitTest, PressOnOneButtonAndReleaseOnAnotherClicksNeither) {
    button(scene.root(), "Left", {0, 0, 400, 200});
    button(scene.root(), "Right", {400, 0, 400, 200});
    EventSystem& events = scene.events();
    // The two buttons meet at x 400, so 390 is on Left and 410 on Right.
    events.pointerDown({390, 100});
    events.pointerUp({410, 100});
    events.pointerDown({410, 100});
    events.pointerUp({390, 100});
    EXPECT_EQ(clicks, 0);

    events.pointerDown({390, 100});
    // Leaving the button while pressed doesn't cancel the click; what counts is where the pointer
    // is released. The node has no PointerHandlers, so the move of 20 isn't taken as a drag.
    events.pointerMove({410, 100});
    events.pointerUp({395, 100});  // back on the pressed button
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace kav
