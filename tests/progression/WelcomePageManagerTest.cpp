/*
 * Drives the questionnaire page from a new player's first start, through taps on the page and the
 * clock, and reads the outcome from three places: the screen, the backend's record and the
 * recorded analytics. The fixture brings the page up until its gender buttons can be tapped. A
 * test then picks or skips, and landAnswer moves time past the split test before the reply is
 * looked for. The later tests send an answer twice, after a backend error and after a restart.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "backend/Switch.h"
#include "core/GameFixture.h"
#include "platform/ui/Button.h"
#include "platform/ui/Node.h"
#include "platform/ui/RecyclingList.h"
#include "progression/AgeSelectorScroller.h"
#include "progression/WelcomePageManager.h"
#include "support/RecordingServices.h"

namespace kav::test {
namespace {

const std::string kPage = "Game/MainPanel/WelcomePagePanel/";

// From index 3 on the age is the index plus 10, so 11 holds 21 and 74 holds 84. The size follows:
// 2 empty cells, the zero, 72 ages from 13 to 84 and 2 empty cells make 77.
TEST(AgeWheel, HoldsTwoEmptyCellsZeroTheAgesAndTwoEmptyCells) {
    const std::vector<AgeInfoGroup> wheel = buildAgeWheel(13);
    ASSERT_EQ(wheel.size(), 77u);
    const std::vector<std::pair<std::size_t, const char*>> cells = {
        {0, ""}, {1, ""}, {2, "0"}, {3, "13"}, {11, "21"}, {74, "84"}, {75, ""}, {76, ""}};
    for (const auto& [index, value] : cells) EXPECT_EQ(wheel[index].value, value) << index;
}

// A new player's first start, on the questionnaire.
struct WelcomePageManagerTest : GameFixture, ::testing::Test {
    WelcomePageManagerTest() {
        backend->server().setNewPlayersStory("");
        // The server's story setting and the device state are put in place before the scene is
        // built, because the start sequence runs from the build onwards.
        onANewDevice();
        runtime.scene().build();
        driver.frames(1);
        // The reach call reports whether a tap would land without pressing the button: the first
        // test still finds no gender chosen after this wait.
        EXPECT_TRUE(driver.framesUntil([this] { return driver.reach(kPage + "Male") == TapResult::Tapped; }));
    }

    WelcomePageManager& page() { return *WelcomePageManager::Instance; }
    bool validateOn() { return page().validateBtn->interactable; }
    void tapPage(const char* control) {
        ASSERT_EQ(driver.tap(kPage + control), TapResult::Tapped) << control;
        driver.frames(1);
    }
    // The page asks once the split test has answered, 3 s after it showed.
    void landAnswer() {
        driver.advance(3.5);
        driver.landReplies();
        driver.frames(2);
    }
    // Fetched anew on each call, so a check sees the backend as it is at that moment. The player
    // must already have a record, since the result is dereferenced unchecked.
    Json record() { return (*server().playerRecord(game().currentPlayer.id))["Record"]; }
    // Returns the first event logged under the name, or null when there is none, which is why
    // callers assert on it before reading its parameters.
    const RecordingAnalytics::Event* event(const char* name) const {
        for (const auto& logged : analytics.events)
            if (logged.name == name) return &logged;
        return nullptr;
    }

    // As a member initialiser this runs after the base fixture has made the runtime and before the
    // constructor's body, so recording is on before the scene starts.
    RecordingAnalytics& analytics = recordAnalytics(runtime);
};

TEST_F(WelcomePageManagerTest, ValidateAnswersOnlyWithAGenderAndAnAgeUnderTheCircle) {
    EXPECT_EQ(page().ageScroller->ageSelcted, 21) << "the wheel starts on 21";
    EXPECT_FALSE(validateOn()) << "no gender yet";
    tapPage("Male");
    EXPECT_TRUE(validateOn());
    EXPECT_TRUE(driver.visible(kPage + "Male/Ring"));
    EXPECT_FALSE(driver.visible(kPage + "Female/Ring"));
    // The cell under the circle, two after the one the wheel snaps to its edge, is the age.
    AgeSelectorScroller& wheel = *page().ageScroller;
    // Snapping to 0 puts cell 2, the "0", under the circle; 20 puts cell 22 there, which is age
    // 32; 73 puts the empty cell 75 there. The first and last count as no age and turn the button
    // off although a gender is chosen.
    for (const auto& [snapped, age] : {std::pair{0, 0}, {20, 32}, {73, 0}}) {
        wheel.myScroller.onSnapped(snapped);
        EXPECT_EQ(wheel.ageSelcted, age) << snapped;
        EXPECT_EQ(validateOn(), age > 0) << snapped;
    }
    // At the very start the circle shows "0": no age.
    wheel.myScroller.onSnapped(20);
    // The loop ended without an age, so the snap to 20 first restores a valid one. The button
    // going off can then be put down to the wheel's position, which takes effect in the next frame
    // without a snap.
    wheel.myScroller.setPosition(0);
    driver.frames(1);
    EXPECT_FALSE(validateOn());
    EXPECT_EQ(server().callCount("completeFirstPlayerData"), 0);
}

TEST_F(WelcomePageManagerTest, SkippingSendsNoGenderAndTheGuideStillLeadsIntoTheFirstChapter) {
    tapPage("Skip");
    EXPECT_TRUE(driver.visible("Game/LoadingScreen"));
    // One second is still inside the split test's wait, so the loading screen is already up while
    // nothing has been sent.
    driver.advance(1);
    EXPECT_EQ(server().callCount("completeFirstPlayerData"), 0) << "it waits for the split test";
    landAnswer();
    EXPECT_EQ(record()["playerSex"], "skipped");
    EXPECT_EQ(game().currentPlayer.playerSex, "skipped");
    ASSERT_NE(event("onboarding_questionary"), nullptr);
    // The event says "unknown" where the player record says "skipped", and its status is false
    // because no answer was given.
    EXPECT_EQ(event("onboarding_questionary")->parameters["gender"], "unknown");
    EXPECT_EQ(event("onboarding_questionary")->parameters["status"], false);
    EXPECT_TRUE(driver.visible("Game/OnBoarding"));
    EXPECT_FALSE(game().onBoardingFinsihed) << "the chapter waits for the guide";
    answerQuestionnaireGuide();
    EXPECT_TRUE(driver.framesUntil([this] { return game().currentPrefabType == PrefabType::STORIES; }));
}

TEST_F(WelcomePageManagerTest, AFailedAnswerBringsThePageBackToAnswerAgain) {
    // The switch holds a single error, so the first call fails and the second one, after the popup
    // is closed, goes through.
    server().setSwitch("completeFirstPlayerData", {Switch::ScriptError{"down"}});
    tapPage("Female");
    tapPage("Validate");
    landAnswer();
    EXPECT_EQ(driver.text("Game/ErrorPopup/Card/Message/Text"), "UNKNOWN ERROR");
    EXPECT_FALSE(driver.visible("Game/LoadingScreen"));
    EXPECT_FALSE(driver.visible("Game/OnBoarding"));
    // The page must be back at full size with its gender and age kept, because the retry below
    // taps Validate alone and still records "female".
    EXPECT_EQ(page().node().rect.scale.x, 1.0f);
    EXPECT_TRUE(validateOn());
    ASSERT_EQ(driver.tap("Game/ErrorPopup/Card/Buttons/CloseButton"), TapResult::Tapped);
    tapPage("Validate");
    landAnswer();
    EXPECT_EQ(record()["playerSex"], "female");
    EXPECT_TRUE(driver.visible("Game/OnBoarding"));
}

TEST_F(WelcomePageManagerTest, APlayerWhoSkippedIsAskedOnceMoreAtTheNextStartAndGoesOn) {
    tapPage("Skip");
    landAnswer();
    ASSERT_TRUE(driver.visible("Game/OnBoarding"));
    // The reload starts the game again for the same player, whose stored "skipped" is what makes
    // the page appear a second time.
    game().reload();
    driver.frames(1);
    ASSERT_TRUE(driver.framesUntil([this] { return driver.reach(kPage + "Female") == TapResult::Tapped; }));
    tapPage("Female");
    // A gender is enough here, since the wheel already starts on an age.
    tapPage("Validate");
    landAnswer();
    EXPECT_EQ(record()["playerSex"], "female");
    // The second asking is logged under its own event name, so the two occasions can be told
    // apart; status is true because this time there was an answer.
    ASSERT_NE(event("ingame_questionary"), nullptr);
    EXPECT_EQ(event("ingame_questionary")->parameters["gender"], "female");
    EXPECT_EQ(event("ingame_questionary")->parameters["status"], true);
    EXPECT_FALSE(driver.visible("Game/OnBoarding")) << "no guide this time";
    // Still in the onboarding chapter's tutorial: the home routing leads back into it.
    EXPECT_TRUE(driver.framesUntil([this] { return game().currentPrefabType == PrefabType::STORIES; }));
    EXPECT_EQ(game().currentPlayer.playerSex, "female");
}

}  // namespace
}  // namespace kav::test
