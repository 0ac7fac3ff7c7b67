/*
 * Checks the quit, update and existing-account popups and the first screen, all built under the
 * overlay fixture's root. Handlers append a word to a shared log, which shows which one a button
 * ran and how often. Taps on the Play button behind them check that an open overlay blocks what it
 * covers.
 */
#include "core/LifecyclePopups.h"

#include <functional>
#include <string>
#include <vector>

#include "core/FirstScreenPanel.h"
#include "core/OverlayFixture.h"

namespace kav::test {
namespace {

struct LifecyclePopupsTest : OverlayFixture {
    std::function<void()> note(std::string what) {
        // The word is captured by value because the handler runs long after this call has
        // returned.
        return [this, what] { log += what + ";"; };
    }
    std::string log;
};

TEST_F(LifecyclePopupsTest, ButtonsCallTheirHandlersAndNothingBehindIsReachable) {
    struct Press {
        const char* button;
        const char* handler;
    };
    struct Case {
        const char* name;
        std::function<Node&()> build;
        // A null message skips the text check.
        const char* message;
        std::vector<Press> presses;
    };
    const Case cases[] = {
        {"QuitPopup",
         [&]() -> Node& { return buildQuitPopup(root(), note("confirm"), note("cancel")); },
         "Do you want to quit the game?",
         {{"QuitButton", "confirm"}, {"StayButton", "cancel"}}},
        {"UpdatePopup",
         [&]() -> Node& { return buildUpdatePopup(root(), note("update")); },
         "A new version is available",
         {{"UpdateButton", "update"}}},
        {"ExistingAccountPopup",
         [&]() -> Node& { return buildExistingAccountPopup(root(), note("restore"), note("keep")); },
         nullptr,
         {{"RestoreButton", "restore"}, {"KeepButton", "keep"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Node& popup = c.build();
        const std::string path = c.name;
        // A popup is built hidden and shows after setActive(true).
        EXPECT_FALSE(driver.visible(path));
        popup.setActive(true);
        if (c.message) {
            EXPECT_EQ(driver.text(path + "/Card/Message/Text"), c.message);
        }
        EXPECT_EQ(driver.tap("Home/Play"), TapResult::Blocked);
        for (const Press& press : c.presses) {
            // Clearing before each tap makes the log hold this press alone, so a second or wrong
            // handler would show up.
            log.clear();
            EXPECT_EQ(driver.tap(path + "/Card/Buttons/" + press.button), TapResult::Tapped) << press.button;
            EXPECT_EQ(log, std::string(press.handler) + ";");
        }
        // The popup is removed, and a frame run, before the next one is built under the same root.
        popup.destroy();
        driver.frames(1);
    }
    EXPECT_EQ(playPresses, 0);
}

TEST_F(LifecyclePopupsTest, ShowFirstScreenRevealsThePanelAndItsStartHint) {
    Node& panel = buildFirstScreenPanel(root());
    EXPECT_FALSE(driver.visible("FirstScreen"));
    showFirstScreen(panel);
    EXPECT_TRUE(driver.visible("FirstScreen/Content/Title"));
    EXPECT_TRUE(driver.visible("FirstScreen/Content/StartHint"));
    // Pins the child order: the hint must stay the second child of the panel's second child, and a
    // reordering breaks this even if the names stay.
    EXPECT_EQ(panel.child(1)->child(1), driver.find("FirstScreen/Content/StartHint"));
    EXPECT_EQ(driver.tap("Home/Play"), TapResult::Blocked);
}

}  // namespace
}  // namespace kav::test
