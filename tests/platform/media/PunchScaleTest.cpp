/*
 * Runs punchScale through a UI fixture's frames and watches the scale of a node. The first test
 * records the extremes on the way and then expects the exact starting scale and an inactive
 * handle; the second starts a punch over a running one. Both hold the returned Tween for the whole
 * run, since dropping that handle would stop the motion.
 */
#include "platform/media/PunchScale.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/ui/UiFixture.h"

namespace kav {
namespace {

class PunchScale : public test::UiFixture {};

TEST_F(PunchScale, SwingsAndEndsExactlyAtTheRestScale) {
    Node& badge = scene.root().addChild("Badge");
    badge.rect.scale = {0.8f, 0.9f};
    Tween punch = punchScale(scheduler, badge, {0.3f, 0.3f}, 0.5, 6, 0.5f);
    float largest = 0.0f, smallest = 1.0f;
    for (int i = 0; i < 40; ++i) {
        frame();
        largest = std::max(largest, badge.rect.scale.x);
        smallest = std::min(smallest, badge.rect.scale.x);
    }
    EXPECT_GT(largest, 0.9f);
    EXPECT_LT(smallest, 0.8f);
    // With a rest of 0.8, a punch of 0.3 and elasticity 0.5, the floor is 0.65.
    EXPECT_GT(smallest, 0.8f - 0.3f * 0.5f);  // swings against the punch reach elasticity x punch at most
    EXPECT_EQ(badge.rect.scale, (Vec2{0.8f, 0.9f}));
    EXPECT_FALSE(punch.active());
}

TEST_F(PunchScale, APunchOverARunningOneKeepsTheFirstRest) {
    Node& button = scene.root().addChild("Button");
    Tween first = punchScale(scheduler, button, {0.5f, 0.5f}, 1.0);
    // Moves the button off its rest first; a second punch that took this displaced scale as its
    // rest would fail the last check.
    frame(0.03);
    ASSERT_NE(button.rect.scale, (Vec2{1.0f, 1.0f}));
    Tween second = punchScale(scheduler, button, {0.5f, 0.5f}, 1.0);
    EXPECT_FALSE(first.active());
    for (int i = 0; i < 70; ++i) frame();
    EXPECT_EQ(button.rect.scale, (Vec2{1.0f, 1.0f}));
}

}  // namespace
}  // namespace kav
