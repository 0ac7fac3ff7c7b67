#include "platform/sched/FrameLoop.h"

#include <gtest/gtest.h>

namespace kav {
namespace {

// Only unthrottled rates here: a throttled loop sleeps on the real clock.
TEST(FrameLoop, RunsFramesUntilOneReturnsFalse) {
    for (const int rate : {0, -1}) {
        SCOPED_TRACE(rate);
        FrameLoop loop(rate);
        int frames = 0;
        loop.run([&] { return ++frames < 5; });
        EXPECT_EQ(frames, 5);
    }
}

}  // namespace
}  // namespace kav
