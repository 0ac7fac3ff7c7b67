/*
 * Plays named states of an Animator and checks when their start and end are reported. Time passes
 * only through frames(), and the onEnd hook collects finished states in `ended`, so a test can
 * compare the moment and the number of the reports.
 */
#include "platform/ui/Animator.h"

#include <gtest/gtest.h>

#include "UiFixture.h"

namespace kav::test {
namespace {

class AnimatorTest : public UiFixture {
protected:
    AnimatorTest() : animator(scene.root().addChild("Holder").add<Animator>()) {
        animator.addState("Enter_L", 0.5);
        animator.addState("Enter_R", 0.5);
        animator.onEnd = [this](const std::string& state) { ended.push_back(state); };
    }
    // A step of 0.125 is exact in binary: three frames give 0.375 and four give exactly 0.5, the
    // length of both states.
    void frames(int count) {
        for (int i = 0; i < count; ++i) frame(0.125);
    }

    Animator& animator;
    Lines ended;
};

TEST_F(AnimatorTest, EndsOnceAtItsLength) {
    ASSERT_TRUE(animator.play("Enter_L"));
    EXPECT_EQ(animator.state(), "Enter_L");
    frames(3);
    EXPECT_TRUE(ended.empty());
    EXPECT_TRUE(animator.playing());
    frames(1);
    EXPECT_EQ(ended, Lines{"Enter_L"});
    frames(8);
    EXPECT_EQ(ended, Lines{"Enter_L"});
    EXPECT_FALSE(animator.playing());
    EXPECT_EQ(animator.state(), "Enter_L");
}

TEST_F(AnimatorTest, ANewPlayReplacesTheStatePlaying) {
    ASSERT_TRUE(animator.play("Enter_L"));
    frames(2);
    ASSERT_TRUE(animator.play("Enter_R"));
    // Five frames, or 0.625, have now passed since the first play, but only 0.375 since the
    // second, so nothing has ended.
    frames(3);
    EXPECT_TRUE(ended.empty()) << "the first state never ends";
    frames(1);
    EXPECT_EQ(ended, Lines{"Enter_R"});
}

TEST_F(AnimatorTest, EachPlayIsHeardAtItsStart) {
    Lines started;
    // Joining the argument with state() shows that the animator has already switched when onPlay
    // is called.
    animator.onPlay = [&](const std::string& state) { started.push_back(state + "@" + animator.state()); };
    ASSERT_TRUE(animator.play("Enter_L"));
    ASSERT_TRUE(animator.play("Enter_L"));
    EXPECT_FALSE(animator.play("Missing"));
    EXPECT_EQ(started, (Lines{"Enter_L@Enter_L", "Enter_L@Enter_L"}));
}

TEST_F(AnimatorTest, AnUnknownStateChangesNothing) {
    ASSERT_TRUE(animator.play("Enter_L"));
    EXPECT_FALSE(animator.play("Missing"));
    EXPECT_EQ(animator.state(), "Enter_L");
    frames(4);
    EXPECT_EQ(ended, Lines{"Enter_L"});
}

}  // namespace
}  // namespace kav::test
