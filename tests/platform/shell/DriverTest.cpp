/*
 * Checks the driver that plays the game in tests: tapping by node path, typing, advancing time and
 * dumping the scene. The fixture builds one panel whose buttons are reachable, inactive, off the
 * canvas or covered, and their clicks are collected in a string. The tests compare the driver's
 * own answer with what really happened to the scene, the frame counter and the clock.
 */
#include <gtest/gtest.h>

#include "platform/shell/ShellFixture.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"

namespace kav::test {
namespace {

// A panel with controls in each state a tap can meet.
struct DriverTest : ShellFixture, ::testing::Test {
    DriverTest() {
        Node& panel = runtime.scene().root().addChild("Panel");
        panel.rect = RectLayout::fill();
        panel.add<Image>(Color::rgb(0xFFFFFF));
        addButton(panel, "Open", {0.5f, 0.2f});
        addButton(panel, "Hidden", {0.5f, 0.3f}).setActive(false);
        // An anchor of 2.0 lies a full canvas width beyond the right edge, so the node is active
        // but cannot be seen.
        addButton(panel, "OffCanvas", {2.0f, 0.3f});
        addButton(panel, "Covered", {0.5f, 0.8f});
        // The label has no button of its own, so a tap on it has to reach the parent.
        Node& label = panel.find("Open")->addChild("Label");
        label.add<Text>("Open");

        Node& field = panel.addChild("Name");
        field.rect = RectLayout::at({0.5f, 0.5f}, {600, 100});
        field.add<InputField>().placeholder = "Your name";

        // Another layer drawn over the lower part of the screen.
        Node& overlay = runtime.scene().root().addChild("Overlay");
        // Starts 1600 units down. On a canvas 2560 high, "Covered" sits at 0.8 * 2560 = 2048 and
        // is under it, while the name field at 1280 stays free.
        overlay.rect = RectLayout::fill(0, 1600, 0, 0);
        // Half transparent, yet it still blocks the tap: being visible through a layer does not
        // make a button reachable.
        overlay.add<Image>(Color{0, 0, 0, 128});
    }

    Node& addButton(Node& parent, const std::string& name, Vec2 anchor) {
        Node& node = parent.addChild(name);
        node.rect = RectLayout::at(anchor, {400, 120});
        node.add<Image>("button");
        // The name is captured by value because the click comes long after the parameter has gone.
        node.add<Button>([this, name] { clicked += name + ";"; });
        return node;
    }

    std::string clicked;
};

TEST_F(DriverTest, TapReportsWhatAFingerWouldMeet) {
    struct Case {
        const char* path;
        TapResult expected;
    };
    for (const Case& c : {Case{"Panel/Open", TapResult::Tapped}, Case{"Panel/Open/Label", TapResult::Tapped},
                          Case{"Panel/Missing", TapResult::NotFound}, Case{"Panel/Hidden", TapResult::Hidden},
                          Case{"Panel/OffCanvas", TapResult::Hidden}, Case{"Panel/Covered", TapResult::Blocked}}) {
        EXPECT_EQ(driver.tap(c.path), c.expected) << c.path;
    }
    // Two entries, from the button and from its label; the refused taps must not have clicked
    // anything.
    EXPECT_EQ(clicked, "Open;Open;");
}

TEST_F(DriverTest, TapRunsAFrameAfterTheClick) {
    const auto frame = runtime.scheduler().frame();
    ASSERT_EQ(driver.tap("Panel/Open"), TapResult::Tapped);
    EXPECT_EQ(runtime.scheduler().frame(), frame + 1);
}

TEST_F(DriverTest, TypingNeedsAFocusedField) {
    EXPECT_FALSE(driver.type("Ada"));
    ASSERT_EQ(driver.tap("Panel/Name"), TapResult::Tapped);
    EXPECT_TRUE(driver.type("Ada"));
    EXPECT_EQ(driver.text("Panel/Name"), "Ada");
    EXPECT_EQ(driver.text("Panel/Open/Label"), "Open");
    // The text belongs to the child label, and text() does not search below the node it is given.
    EXPECT_EQ(driver.text("Panel/Open"), std::nullopt);
}

TEST_F(DriverTest, AdvanceStepsWholeFramesAndEndsOnTheTime) {
    const auto frame = runtime.scheduler().frame();
    driver.advance(1.0);
    EXPECT_EQ(runtime.scheduler().frame(), frame + 60);
    // 0.01 s is less than a frame of 1/60 s, so one shorter frame runs and the clock ends at 1.01
    // rather than about 1.017.
    driver.advance(0.01);
    EXPECT_EQ(runtime.scheduler().frame(), frame + 61);
    EXPECT_NEAR(clock->now(), 1.01, 1e-9);
}

TEST_F(DriverTest, DumpListsEveryNodeWithPathActiveFlagRectAndText) {
    const Json nodes = driver.dump();
    // These point into `nodes`, which therefore has to stay alive and unchanged until the last
    // check.
    const Json* hidden = nullptr;
    const Json* label = nullptr;
    for (const Json& node : nodes) {
        if (node["path"] == "Panel/Hidden") hidden = &node;
        if (node["path"] == "Panel/Open/Label") label = &node;
    }
    ASSERT_TRUE(hidden && label);
    EXPECT_EQ((*hidden)["active"], false);
    EXPECT_EQ((*label)["active"], true);
    EXPECT_EQ((*label)["text"], "Open");
    EXPECT_EQ((*label)["rect"].size(), 4u);
    // A parent is listed before its children, and the scene's root is not listed ahead of the
    // panel.
    EXPECT_EQ(nodes.front()["path"], "Panel");
}

}  // namespace
}  // namespace kav::test
