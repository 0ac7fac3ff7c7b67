/*
 * Checks how the driver reconciles game time, which moves by frames, with HTTP replies that take
 * real time. A loopback server answers after 150 real milliseconds, and the fixture notes the game
 * time at which the reply and the tap arrive. The tests then cover waiting for replies, calls that
 * are held on purpose, and script steps that wait for input.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <sstream>
#include <thread>

#include "platform/shell/ScriptRunner.h"
#include "platform/shell/ShellFixture.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "support/Loopback.h"

namespace kav::test {
namespace {

// Declared before the runtime, whose connections must close first.
struct SlowServer {
    LoopbackServer server{[](httplib::Server& routes) {
        routes.Get("/slow", [](const httplib::Request&, httplib::Response& response) {
            std::this_thread::sleep_for(std::chrono::milliseconds(150));
            response.set_content("late", "text/plain");
        });
    }};
};

// A button to tap, and a reply that takes real time to come.
struct DriverWaitsTest : SlowServer, ShellFixture, ::testing::Test {
    DriverWaitsTest() {
        Node& go = runtime.scene().root().addChild("Go");
        go.rect = RectLayout::at({0.5f, 0.5f}, {400, 120});
        go.add<Image>("button");
        go.add<Button>([this] { tappedAt = clock->now(); });
    }

    void ask() {
        call = runtime.http().send({.method = "GET", .url = server.url("/slow")},
                                   [this](HttpResult) { answeredAt = clock->now(); });
    }

    // Returns zero when every step went through. Messages collect in `errors` over all runs of a
    // test.
    int run(const std::string& script) {
        std::istringstream in(script);
        return runScript(driver, in, errors);
    }

    HttpCall call;
    // Game time never goes below zero, so -1 means that it has not happened yet.
    double answeredAt = -1;
    double tappedAt = -1;
    std::ostringstream errors;
};

TEST_F(DriverWaitsTest, AReplyLandsOnTheFirstFrameAfterItWasAskedForHoweverLongItTakes) {
    ask();
    driver.frames(1);
    // About 0.0167 s of game time passes while the server takes 150 real milliseconds, so the
    // driver waited before the frame and not by running more frames.
    EXPECT_DOUBLE_EQ(answeredAt, Driver::frameSeconds) << "game time did not move while the reply was on its way";
}

TEST_F(DriverWaitsTest, ACallHeldOnPurposeDoesNotHoldTheFramesBack) {
    std::size_t held = 1;
    // The count is read through a reference, so setting `held` to 0 later makes the same call one
    // to wait for.
    driver.setHeldCalls([&] { return held; });
    ask();
    driver.frames(1);
    EXPECT_EQ(answeredAt, -1) << "not waited for";
    held = 0;
    driver.landReplies();
    EXPECT_GT(answeredAt, 0);
}

TEST_F(DriverWaitsTest, ATapStepWaitsWhileInputIsHeldAndTheWaitStepLandsReplies) {
    InputHolds::Hold hold = runtime.inputHolds().hold();
    // Lifts the hold after half a second of game time, so the tap step has to keep running frames
    // to get past it.
    TaskHandle lift = runtime.scheduler().after(0.5, [&] { hold.release(); });
    ASSERT_EQ(run("tap Go\n"), 0) << errors.str();
    EXPECT_GE(tappedAt, 0.5) << "dropped taps are waited out";

    ask();
    // Asks for no game time at all, so only the landing of replies can make the next check pass.
    ASSERT_EQ(run("wait 0\n"), 0) << errors.str();
    EXPECT_GT(answeredAt, 0) << "the reply landed before the step ended";

    // Nothing lifts this second hold, so the step must give up at the limit of 0.05 s passed
    // below.
    hold = runtime.inputHolds().hold();
    std::istringstream script("tap Go\n");
    EXPECT_EQ(runScript(driver, script, errors, 0.05), 1);
    EXPECT_EQ(errors.str(), "line 1: tap Go: the game did not take input within 0.05 s\n");
}

}  // namespace
}  // namespace kav::test
