/*
 * Drives a tab bar in a running scene and checks which page is shown, which background each tab
 * wears and in what order the callbacks fire. The fixture builds bar, tabs and pages, then runs a
 * frame so that the tabs enter their group. Tests select a tab directly or by a tap, then compare
 * the log in heard and the summary from looks(). The log keeps growing, so a test clears it before
 * the step it checks.
 */
#include "core/TabGroup.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/TabButton.h"
#include "platform/shell/ShellFixture.h"
#include "platform/ui/Image.h"

namespace kav {
namespace {

std::shared_ptr<const Sprite> sprite(std::string name) {
    auto made = std::make_shared<Sprite>();
    made->name = std::move(name);
    return made;
}

// A bar of three tabs over three pages; every tab action and the sound are written to `heard`.
struct TabGroupTest : test::ShellFixture, ::testing::Test {
    TabGroupTest() {
        Node& bar = runtime.scene().root().addChild("Bar");
        bar.rect = RectLayout::at({0.5f, 0.1f}, {1200, 200});
        group = &bar.add<TabGroup>();
        group->tabIdle = sprite("tab-idle");
        group->tabActive = sprite("tab-active");
        group->playChooseSound = [this] { heard.push_back("sound"); };
        for (int i = 0; i < 3; ++i) {
            const std::string index = std::to_string(i);
            Node& tab = bar.addChild("Tab" + index);
            // Centres the tabs at 1/6, 1/2 and 5/6 of the bar's width; at 300 wide in thirds of
            // 400 they do not overlap, so a tap reaches one tab.
            tab.rect = RectLayout::at({(i + 0.5f) / 3.0f, 0.5f}, {300, 150});
            tab.add<Image>("tab-idle");
            TabButton& button = tab.add<TabButton>();
            button.tabGroup = group;
            button.onTabSelected = [this, index] { heard.push_back("select " + index); };
            button.onTabDeselected = [this, index] { heard.push_back("deselect " + index); };
            tabs.push_back(&button);
            Node& page = runtime.scene().root().addChild("Page" + index);
            // Tab and page are matched by position, so pages are added in the order of the tabs.
            group->panelToShowList.push_back(&page);
        }
        driver.frames(1);
    }

    // Each page's active flag and each tab's background, "1:active" style.
    std::vector<std::string> looks() const {
        std::vector<std::string> seen;
        for (std::size_t i = 0; i < tabs.size(); ++i)
            seen.push_back(std::string(group->panelToShowList[i]->activeSelf() ? "shown " : "hidden ") +
                           tabs[i]->background->spriteName);
        return seen;
    }

    TabGroup* group = nullptr;
    std::vector<TabButton*> tabs;
    std::vector<std::string> heard;
};

TEST_F(TabGroupTest, TabsRegisterOnTheirFirstFrame) {
    ASSERT_EQ(group->tabButtons.size(), 3u);
    EXPECT_EQ(group->tabButtons[2], tabs[2]);
    EXPECT_EQ(group->selectedIndex, -1);
}

TEST_F(TabGroupTest, TheFirstTabOpensWithoutSoundAndHidesNoPage) {
    tabs[1]->showFirstElement();
    EXPECT_EQ(heard, std::vector<std::string>{"select 1"});
    EXPECT_EQ(group->selectedIndex, 1);
    // Nothing was selected before, so there is no tab to leave: no deselect is heard and pages 0
    // and 2 stay as they were built.
    EXPECT_EQ(looks(), (std::vector<std::string>{"shown tab-idle", "shown tab-active", "shown tab-idle"}));
}

TEST_F(TabGroupTest, ClickingATabLeavesTheSelectedOne) {
    tabs[0]->showFirstElement();
    heard.clear();
    ASSERT_EQ(driver.tap("Bar/Tab2"), TapResult::Tapped);
    EXPECT_EQ(heard, (std::vector<std::string>{"sound", "deselect 0", "select 2"}));
    // Only the page of the tab being left is hidden; page 1 was never selected and stays shown.
    EXPECT_EQ(looks(), (std::vector<std::string>{"hidden tab-idle", "shown tab-idle", "shown tab-active"}));

    heard.clear();
    // A tap on the selected tab runs the whole sequence again, and its page must still end up
    // shown.
    ASSERT_EQ(driver.tap("Bar/Tab2"), TapResult::Tapped);
    EXPECT_EQ(heard, (std::vector<std::string>{"sound", "deselect 2", "select 2"}));
    EXPECT_TRUE(group->panelToShowList[2]->activeSelf());
}

TEST_F(TabGroupTest, IconsShowTheSelection) {
    // The fixture gives no tab an icon, so this test adds one to tab 0 alone.
    Node& icon = tabs[0]->node().addChild("Icon");
    tabs[0]->icon = &icon.add<Image>("icon");
    tabs[0]->changeIconStatus(false);
    EXPECT_EQ(tabs[0]->icon->color, (Color{0xAE, 0xAE, 0xAE, 255}));
    EXPECT_EQ(icon.rect.scale, (Vec2{0.8f, 0.8f}));
    tabs[0]->changeIconStatus(true);
    EXPECT_EQ(tabs[0]->icon->color, (Color{255, 255, 255, 255}));
    EXPECT_EQ(icon.rect.scale, (Vec2{1.0f, 1.0f}));
    tabs[1]->changeIconStatus(false);  // a tab without an icon has nothing to change
}

}  // namespace
}  // namespace kav
