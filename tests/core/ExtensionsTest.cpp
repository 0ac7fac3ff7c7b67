/*
 * Checks on a manually driven clock that a delayed call runs once, not before its delay is over,
 * and not at all once the node of its owner is destroyed.
 */
#include "core/Extensions.h"

#include <gtest/gtest.h>

#include "platform/shell/ShellFixture.h"
#include "platform/ui/Behaviour.h"

namespace kav {
namespace {

struct ExtensionsTest : test::ShellFixture, ::testing::Test {
    Behaviour& owner() {
        Node& node = runtime.scene().root().addChild("Owner");
        return node.add<Behaviour>();
    }
};

TEST_F(ExtensionsTest, InvokeWithoutDelayRunsOnTheNextFrame) {
    int runs = 0;
    Extensions::Invoke(
        owner(), [&] { ++runs; }, 0.0);
    EXPECT_EQ(runs, 0);
    driver.frames(1);
    EXPECT_EQ(runs, 1);
    driver.frames(3);
    EXPECT_EQ(runs, 1);
}

TEST_F(ExtensionsTest, InvokeWaitsItsDelayOnTheGameClock) {
    int runs = 0;
    Extensions::Invoke(
        owner(), [&] { ++runs; }, 0.5);
    // 0.49 s falls just short of the 0.5 s delay; the next 0.02 s brings the clock to 0.51 s, past
    // it.
    driver.advance(0.49);
    EXPECT_EQ(runs, 0);
    driver.advance(0.02);
    EXPECT_EQ(runs, 1);
}

TEST_F(ExtensionsTest, DestroyingTheOwnerCallsTheActionOff) {
    int runs = 0;
    Behaviour& behaviour = owner();
    Extensions::Invoke(
        behaviour, [&] { ++runs; }, 0.5);
    behaviour.node().destroy();
    driver.advance(1.0);
    EXPECT_EQ(runs, 0);
}

}  // namespace
}  // namespace kav
