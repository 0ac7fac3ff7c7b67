/*
 * Checks that an input field empties itself when it gains the focus but not on further clicks
 * while it is being edited. The fixture puts the field on a full-size panel and records its
 * callbacks in one list, so a test can compare both their order and their contents.
 */
#include "core/InputFieldKAV.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/shell/ShellFixture.h"
#include "platform/ui/Image.h"

namespace kav {
namespace {

struct InputFieldKAVTest : test::ShellFixture, ::testing::Test {
    InputFieldKAVTest() {
        Node& panel = runtime.scene().root().addChild("Panel");
        panel.rect = RectLayout::fill();
        panel.add<Image>();
        Node& node = panel.addChild("Field");
        node.rect = RectLayout::at({0.5f, 0.3f}, {800, 120});
        field = &node.add<InputFieldKAV>();
        // The text is copied into the record when the callback runs, which proves that selection
        // is reported before the old text is cleared.
        field->onSelect = [this] { heard.push_back("selected with \"" + field->text + "\""); };
        field->onValueChanged = [this](const std::string& text) { heard.push_back("now \"" + text + "\""); };
    }

    InputFieldKAV* field = nullptr;
    std::vector<std::string> heard;
};

TEST_F(InputFieldKAVTest, TakingTheFocusEmptiesTheField) {
    field->text = "old name";
    ASSERT_EQ(driver.tap("Panel/Field"), TapResult::Tapped);
    EXPECT_EQ(heard, (std::vector<std::string>{"selected with \"old name\"", "now \"\""}));
    EXPECT_TRUE(field->focused());
}

TEST_F(InputFieldKAVTest, AClickWhileEditingKeepsTheText) {
    ASSERT_EQ(driver.tap("Panel/Field"), TapResult::Tapped);
    ASSERT_TRUE(driver.type("Ada"));
    ASSERT_EQ(driver.tap("Panel/Field"), TapResult::Tapped);
    EXPECT_EQ(field->text, "Ada");

    // Tapping the bare panel takes the focus away, so the next tap on the field is a new selection
    // and "Ada" is cleared.
    ASSERT_EQ(driver.tap("Panel"), TapResult::Tapped);
    EXPECT_FALSE(field->focused());
    ASSERT_EQ(driver.tap("Panel/Field"), TapResult::Tapped);
    EXPECT_EQ(field->text, "");
}

}  // namespace
}  // namespace kav
