/*
 * Drives the name-change popup through its on-screen controls and compares three views of the
 * result: what the popup shows, what the local player holds and what the backend recorded. The
 * tests open the popup with a callback that counts in openerActions, so they can tell whether the
 * flow that asked for a name was allowed to go on. Confirming goes through two backend calls in
 * order, the display name update and then persistDisplayNameChoice, and faults are injected into
 * either one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "backend/Switch.h"
#include "core/GameFixture.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Node.h"

namespace kav::test {
namespace {

constexpr const char* kPopup = "Game/ChangeNamePopup";
const std::string kCard = std::string(kPopup) + "/Card/";

struct ChangeNameManagerTest : GameFixture, ::testing::Test {
    ChangeNameManagerTest() { startGame(); }

    void open() {
        game().showChangeNamePopup([this] { ++openerActions; });
        driver.frames(1);
    }
    // Types the name into the emptied field and confirms it, as a player does, then lets the replies land.
    void confirm(const std::string& name) {
        // The field is cleared first because one test confirms twice on the same popup, and the
        // second name must not be appended to the first.
        driver.find(kCard + "NameField")->get<InputField>()->setText("");
        // A failed ASSERT in this helper returns from confirm() alone; the calling test keeps
        // running with its own checks.
        ASSERT_EQ(driver.tap(kCard + "NameField"), TapResult::Tapped);
        ASSERT_TRUE(driver.type(name));
        ASSERT_EQ(driver.tap(kCard + "Confirm"), TapResult::Tapped);
        driver.landReplies();
        driver.frames(2);
    }
    Json record() { return *server().playerRecord(game().currentPlayer.id); }

    int openerActions = 0;
};

TEST_F(ChangeNameManagerTest, ATrimmedNameIsCheckedThenTakenByTheBackendBeforeTheOpenerGoesOn) {
    const std::string before = game().currentPlayer.displayName;
    open();
    // Six characters as typed but two after trimming. The limit is 3 to 15, so the error proves
    // that trimming comes before the length check, and the call count of 0 that the name never
    // left the client.
    confirm("  ab  ");
    EXPECT_TRUE(driver.visible(kPopup));
    EXPECT_EQ(driver.text(kCard + "Error"), "Number of characters must be between 3 and 15");
    EXPECT_FALSE(driver.visible(kCard + "Info"));
    EXPECT_EQ(server().callCount("UpdateUserTitleDisplayName"), 0);
    EXPECT_EQ(game().currentPlayer.displayName, before);

    confirm(" Robin_7 ");
    EXPECT_FALSE(driver.visible(kPopup));
    EXPECT_EQ(openerActions, 1);
    EXPECT_EQ(game().currentPlayer.displayName, "Robin_7");
    EXPECT_TRUE(game().currentPlayer.displayNameChosen);
    EXPECT_EQ(record()["DisplayName"], "Robin_7");
    EXPECT_EQ(record()["Record"]["displayNameChosen"], true);
}

TEST_F(ChangeNameManagerTest, AFailedStepLeavesTheChoiceOpenAndRecordsNothingAfterIt) {
    struct Case {
        const char* call;
        Switch fault;
        bool nameTaken;  // the backend took the display name: the record holds it
        int persisted;   // calls of "persistDisplayNameChoice"
    };
    // The first case breaks the name update, so the second call is never made. The second lets the
    // name through and refuses the record of the choice, so the name is already changed while
    // displayNameChosen stays false.
    const std::vector<Case> cases = {
        {"UpdateUserTitleDisplayName", {Switch::MalformedJson{}}, false, 0},
        {"persistDisplayNameChoice", {Switch::ScriptError{"refused"}}, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.call);
        const std::string before = game().currentPlayer.displayName;
        const int persistedBefore = server().callCount("persistDisplayNameChoice");
        server().setSwitch(c.call, c.fault);
        open();
        confirm("Harbour");
        EXPECT_TRUE(driver.visible(kPopup));
        EXPECT_TRUE(driver.visible("Game/ErrorPopup"));
        EXPECT_EQ(openerActions, 0);
        EXPECT_FALSE(game().currentPlayer.displayNameChosen);
        EXPECT_EQ(game().currentPlayer.displayName, c.nameTaken ? "Harbour" : before);
        // Compared as a difference, so calls made earlier in the same fixture don't count against
        // this case.
        EXPECT_EQ(server().callCount("persistDisplayNameChoice") - persistedBefore, c.persisted);
        ASSERT_EQ(driver.tap("Game/ErrorPopup/Card/Buttons/CloseButton"), TapResult::Tapped);
        game().currentPlayer.displayName = before;
    }
}

TEST_F(ChangeNameManagerTest, ClosingRunsNothingAndTheNextOpeningAsksAgain) {
    open();
    ASSERT_EQ(driver.tap(kCard + "Close"), TapResult::Tapped);
    driver.frames(1);
    EXPECT_FALSE(driver.visible(kPopup));
    EXPECT_EQ(openerActions, 0);
    EXPECT_FALSE(game().currentPlayer.displayNameChosen);
    // Closing must not count as a choice, so a second request has to show the popup again.
    open();
    EXPECT_TRUE(driver.visible(kPopup));
}

}  // namespace
}  // namespace kav::test
